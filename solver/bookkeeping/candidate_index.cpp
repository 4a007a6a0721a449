#include "solver/bookkeeping/candidate_index.h"

#include <algorithm>

namespace {

constexpr std::size_t kGroup = CandidateIndex::kGroupSize;

std::size_t roundUp(std::size_t index) { return (index + kGroup - 1) / kGroup * kGroup; }
std::size_t roundDown(std::size_t index) { return index / kGroup * kGroup; }
std::size_t groupsFor(std::size_t values) { return roundUp(values) / kGroup; }

// How many levels above the groups' own values hold a value whose groups all
// lie in [first, last): as many as there are aligned ranges of 8, 64, …
// groups that fit inside it.
std::size_t levelsWithin(std::size_t first, std::size_t last) {
    std::size_t levels = 0;
    for (std::size_t width = kGroup; (first + width - 1) / width * width + width <= last; width *= kGroup)
        ++levels;
    return levels;
}

} // namespace

void CandidateIndex::layOutLevels(std::size_t count) {
    // The positions, then levels of a value per group below, up to a level
    // of one value.
    positions_ = count;
    levelStart_.assign(1, 0);
    std::size_t groups = groupsFor(count);
    std::size_t values = count;
    do {
        values = groupsFor(values);
        levelStart_.push_back(groups);
        groups += groupsFor(values);
    } while (values > 1);
    groups_.assign(groups, Group{});
    highestSlot_.assign(levelStart_[1], 0);
    exact_.assign(groupsFor(count), kAllExact);
}

void CandidateIndex::refreshWithin(std::size_t first, std::size_t last) {
    // The staged groups' own values first, then the levels above them that
    // hold a value inside the block. A value pulled below them that reaches
    // past it is never read, and a group reaching past it is read only
    // through its positions. The search stages a pass's positions in
    // preorder, already sorted.
    const auto byFirst = [](const Run& a, const Run& b) { return a.first < b.first; };
    if (!std::is_sorted(pending_.begin(), pending_.end(), byFirst))
        std::sort(pending_.begin(), pending_.end(), byFirst);
    assert(first < last && last <= positions_);
    assert(pending_.empty()
           || (pending_.front().first >= first / kGroupSize && pending_.back().last <= (last - 1) / kGroupSize));
    for (const Run& run : pending_) {
        for (std::size_t group = run.first; group <= run.last; ++group)
            pull(1, group);
    }
    const std::size_t firstWhole = roundUp(first) / kGroupSize;
    const std::size_t lastWhole = roundDown(last) / kGroupSize;
    climb(firstWhole < lastWhole ? levelsWithin(firstWhole, lastWhole) : 0);
    pending_.clear();
}

void CandidateIndex::climb(std::size_t levels) {
    // Level by level, each parent once: runs sorted by their first index have
    // parent runs sorted likewise, which merge where they meet.
    for (std::size_t level = 2; level <= levels + 1 && level < levelStart_.size(); ++level) {
        std::size_t kept = 0;
        for (const Run run : pending_) { // a copy: the loop writes over the runs behind it
            const Run parents{run.first / kGroupSize, run.last / kGroupSize};
            if (kept > 0 && pending_[kept - 1].last + 1 >= parents.first)
                pending_[kept - 1].last = std::max(pending_[kept - 1].last, parents.last);
            else
                pending_[kept++] = parents;
        }
        pending_.resize(kept);
        for (const Run& run : pending_) {
            for (std::size_t index = run.first; index <= run.last; ++index)
                pull(level, index);
        }
    }
}

// Pairwise, so that the comparisons do not wait on each other, each keeping
// the earlier slot of two equal values.
CandidateIndex::Held CandidateIndex::highestIn(const Group& group) {
    const auto held = [&](unsigned slot) { return Held{group.values[slot], slot}; };
    const auto higher = [](Held earlier, Held later) {
        const auto laterIsHigher = static_cast<unsigned>(laterWins(earlier.value, later.value));
        return Held{later.value > earlier.value ? later.value : earlier.value,
                    earlier.slot + (later.slot - earlier.slot) * laterIsHigher};
    };
    return higher(higher(higher(held(0), held(1)), higher(held(2), held(3))),
                  higher(higher(held(4), held(5)), higher(held(6), held(7))));
}

void CandidateIndex::pull(std::size_t level, std::size_t index) {
    // Only the level over the positions keeps the slot; a query reads the
    // levels above it, which stay cached, value by value. Where it is not
    // kept, finding it costs nothing: the compiler leaves it out.
    const Held highest = highestIn(below(level, index));
    value(level, index) = highest.value;
    if (level == 1)
        highestSlot_[index] = static_cast<std::uint8_t>(highest.slot);
}

CandidateIndex::Found CandidateIndex::scan(std::size_t level, std::size_t first, std::size_t last, Found best) const {
    // The highest value of the part with no branch per value, the others
    // masked with the lowest double: which of its positions holds it is
    // found only for the winner of the whole query.
    if (first == last)
        return best;
    const double* values = groupAt(level, first / kGroupSize).values;
    const std::size_t from = first % kGroupSize;
    const std::size_t to = from + (last - first);
    double highest = kAbsent;
    for (std::size_t slot = 0; slot < kGroupSize; ++slot) {
        const double value = slot >= from && slot < to ? values[slot] : kAbsent;
        highest = value > highest ? value : highest;
    }
    return laterWins(best.value, highest) ? Found{highest, level, first} : best;
}

CandidateIndex::Found CandidateIndex::scanNeighbours(std::size_t level, std::size_t first, std::size_t last,
                                                     Found best) const {
    const std::size_t split = std::min(roundUp(first + 1), last);
    return scan(level, split, last, scan(level, first, split, best));
}

std::size_t CandidateIndex::firstPositionOf(const Found& winner) const {
    // The first slot of a group, from `from` on, holding the winner's value.
    const auto firstHolding = [&](const Group& group, std::size_t from) {
        std::size_t slot = from;
        while (slot + 1 < kGroupSize && group.values[slot] != winner.value)
            ++slot;
        assert(group.values[slot] == winner.value && "a value above the positions is out of date");
        return slot;
    };
    std::size_t index = winner.index;
    index = roundDown(index) + firstHolding(groupAt(winner.level, index / kGroupSize), index % kGroupSize);
    for (std::size_t level = winner.level; level > 1; --level)
        index = index * kGroupSize + firstHolding(below(level, index), 0);
    if (winner.level > 0)
        index = index * kGroupSize + highestSlot_[index];
    assert(value(0, index) == winner.value && "a value above the positions is out of date");
    return index;
}

CandidateIndex::Entry CandidateIndex::entryOf(const Found& winner, std::size_t first) const {
    if (winner.level == kNoLevel)
        return {kAbsent, static_cast<Position>(first), true};
    const std::size_t position = firstPositionOf(winner);
    // The winner's value equals the position's own (a zero's sign aside), and is
    // taken as it stands, not read again from a line far from the rest.
    return {winner.value, static_cast<Position>(position), isExact(position)};
}

CandidateIndex::Entry CandidateIndex::bestAcrossGroups(std::size_t first, std::size_t last) const {
    // Level by level: the partial group at each end, then up to the whole
    // groups between them. Values met from the left are earlier in preorder
    // than all met from the right, which are collected and added last, right
    // to left.
    Found fromLeft = kNothing;
    Found fromRight = kNothing;
    std::size_t low = first;
    std::size_t high = last;
    for (std::size_t level = 0;; ++level) {
        const std::size_t lowWhole = roundUp(low);
        const std::size_t highWhole = roundDown(high);
        if (lowWhole >= highWhole) {
            fromLeft = scanNeighbours(level, low, high, fromLeft);
            break;
        }
        fromLeft = scan(level, low, lowWhole, fromLeft);
        fromRight = better(scan(level, highWhole, high, kNothing), fromRight);
        low = lowWhole / kGroupSize;
        high = highWhole / kGroupSize;
    }
    return entryOf(better(fromLeft, fromRight), first);
}
