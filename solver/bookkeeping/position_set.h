#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// A set of positions in [0, n) as a bit per position, with a summary bit per
// word above it, level upon level: finding the next member from a position
// costs O(log₆₄ n), and inserting one the same. A search only ever adds to
// its sets.
class PositionSet {
public:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kWordBits = 64;

    void reset(std::size_t size); // empty, for positions below `size`
    void insert(std::size_t position);
    bool contains(std::size_t position) const {
        return (levels_[0][position / kWordBits] >> (position % kWordBits) & 1) != 0;
    }
    // The first member at `position` or after it, or kNone. Most often it
    // lies in the same word, which is looked at here, without a call.
    std::size_t nextFrom(std::size_t position) const {
        const std::size_t inWord = firstInItsWord(levels_[0], position);
        return inWord != kNone ? inWord : nextFromAbove(position);
    }

private:
    // The first set bit of `words` at `position` or after it within its
    // word, or kNone.
    static std::size_t firstInItsWord(const std::vector<std::uint64_t>& words, std::size_t position) {
        const std::size_t index = position / kWordBits;
        if (index >= words.size())
            return kNone;
        const std::uint64_t rest = words[index] & (~std::uint64_t{0} << (position % kWordBits));
        return rest == 0 ? kNone : index * kWordBits + static_cast<std::size_t>(std::countr_zero(rest));
    }
    std::size_t nextFromAbove(std::size_t position) const;

    // levels_[0] has a bit per position; each higher level a bit per word below it.
    std::vector<std::vector<std::uint64_t>> levels_;
};
