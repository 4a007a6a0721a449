#include "solver/bookkeeping/position_set.h"

#include <bit>

namespace {

constexpr std::size_t kWordBits = PositionSet::kWordBits;

std::uint64_t bit(std::size_t index) { return std::uint64_t{1} << (index % kWordBits); }

} // namespace

void PositionSet::reset(std::size_t size) {
    levels_.clear();
    do {
        size = (size + kWordBits - 1) / kWordBits;
        levels_.emplace_back(size, 0);
    } while (size > 1);
}

void PositionSet::insert(std::size_t position) {
    for (auto& words : levels_) {
        std::uint64_t& word = words[position / kWordBits];
        const bool wasEmpty = word == 0;
        word |= bit(position);
        if (!wasEmpty)
            return;
        position /= kWordBits;
    }
}

std::size_t PositionSet::nextFromAbove(std::size_t position) const {
    // The rest of the word holds nothing: up while the rest of the word above
    // holds nothing either, then down to the lowest member below the first
    // word found.
    std::size_t level = 0;
    std::size_t found = kNone;
    while (found == kNone) {
        if (++level == levels_.size())
            return kNone;
        position = position / kWordBits + 1;
        found = firstInItsWord(levels_[level], position);
    }
    position = found;
    while (level-- > 0)
        position = position * kWordBits + static_cast<std::size_t>(std::countr_zero(levels_[level][position]));
    return position;
}
