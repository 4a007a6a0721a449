#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "solver/bookkeeping/position.h"

// The best candidate of any subtree in O(log n): the revenue of every
// candidate, or an upper bound on it where the search knows no more, in
// preorder, and a tournament tree above them. Removed positions and
// not-a-number revenues hold the lowest double, below every revenue the
// search can queue. Each tournament entry keeps the first position, in
// preorder, of the highest value below it.
//
// The values lie in groups of eight, one cache line each, and the tournament
// starts at the groups, not at single positions: a change reads and writes
// one line at the bottom, and the tree above is an eighth of the size, small
// enough to stay in the caches on large trees. A query reads the partial
// groups at its ends directly.
//
// A caller whose queries never cross the bounds of its blocks (ranges of
// positions that do not overlap) may refresh a block alone: the entries that
// reach past it are left out of date, and no query inside a block reads them.
// The search's blocks are the subtrees of the root's children, so on a wide
// tree a change costs a few entries, not a climb to the top.
class CandidateIndex {
public:
    // Every position in [0, count) a candidate, each revenue exact.
    template <typename RevenueOf>
    void reset(std::size_t count, RevenueOf&& revenueOf) {
        const std::size_t groups = (count + kGroupSize - 1) / kGroupSize;
        groupLeaves_ = 1;
        while (groupLeaves_ < groups)
            groupLeaves_ *= 2;
        groups_.assign(groupLeaves_, Group{});
        exact_.assign(groupLeaves_, kAllExact);
        for (std::size_t position = 0; position < count; ++position)
            value(position) = valueOf(revenueOf(position));
        tree_.resize(2 * groupLeaves_);
        for (std::size_t group = 0; group < groupLeaves_; ++group)
            pullGroup(group);
        for (std::size_t entry = groupLeaves_; entry-- > 1;)
            pull(entry);
        pending_.clear();
    }
    // Takes the position out at once.
    void remove(std::size_t position) {
        stageRemoval(position);
        refresh();
    }
    // Many changes at once: each sets only its own value, to the exact
    // revenue or to an upper bound on it, and `refresh` then brings every
    // entry above them up to date once, so that a run of k neighbouring
    // positions costs O(k + log n), not O(k log n).
    void stage(std::size_t position, double value, bool exact) {
        const std::size_t group = position / kGroupSize;
        this->value(position) = valueOf(value);
        const auto bit = static_cast<std::uint8_t>(1U << (position % kGroupSize));
        exact_[group] = static_cast<std::uint8_t>(exact ? exact_[group] | bit : exact_[group] & ~bit);
        const std::size_t entry = groupLeaves_ + group;
        if (!pending_.empty() && (entry == pending_.back().last || entry == pending_.back().last + 1))
            pending_.back().last = entry;
        else
            pending_.push_back({entry, entry});
    }
    void stageRemoval(std::size_t position) { stage(position, kAbsent, true); }
    // Brings every entry up to date.
    void refresh() { refreshWithin(0, groupLeaves_ * kGroupSize); }
    // Brings up to date the entries whose positions all lie in the block
    // [first, last), which holds every staged position; from then on `best`
    // answers only ranges inside one block.
    void refreshWithin(std::size_t first, std::size_t last);

    // A position's value, or the winner below a tournament entry.
    struct Entry {
        double value; // the revenue, or an upper bound on it
        Position position;
        bool exact; // whether `value` is the revenue itself, not a bound
    };
    // What the index holds for one position.
    Entry at(std::size_t position) const {
        return {value(position), static_cast<Position>(position), isExact(position)};
    }
    bool isExact(std::size_t position) const {
        return (exact_[position / kGroupSize] >> (position % kGroupSize) & 1U) != 0;
    }
    // The highest value in [first, last) and the first position holding it;
    // when that is exact, no revenue in the range beats it, and none before it
    // in preorder equals it. Nothing may be staged.
    Entry best(std::size_t first, std::size_t last) const;

private:
    static constexpr double kAbsent = std::numeric_limits<double>::lowest();
    static constexpr std::size_t kGroupSize = 8;
    static constexpr std::uint8_t kAllExact = 0xFF;
    struct alignas(64) Group {
        double values[kGroupSize] = {kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent};
    };
    static_assert(sizeof(Group) == 64, "a group is one cache line");

    static double valueOf(double revenue) { return std::isnan(revenue) ? kAbsent : revenue; }
    double& value(std::size_t position) { return groups_[position / kGroupSize].values[position % kGroupSize]; }
    double value(std::size_t position) const { return groups_[position / kGroupSize].values[position % kGroupSize]; }

    // The tie rule: a later value wins only when strictly higher, so that of
    // equal values the first in preorder wins.
    static bool laterWins(double earlier, double later) { return later > earlier; }
    static Entry better(const Entry& earlier, const Entry& later) {
        return laterWins(earlier.value, later.value) ? later : earlier;
    }
    // The winner of `best` and the positions [first, last) after it, read one by one.
    Entry scan(std::size_t first, std::size_t last, Entry best) const;
    void pullGroup(std::size_t group);
    void pull(std::size_t entry);
    // Pulls the parents of the staged runs, `levels` levels up.
    void climb(std::size_t levels);

    struct Run {
        std::size_t first; // entries first to last, both included
        std::size_t last;
    };

    std::size_t groupLeaves_ = 1;
    std::vector<Group> groups_;       // the values in preorder, eight to a group
    std::vector<std::uint8_t> exact_; // a bit per position, a byte per group
    std::vector<Entry> tree_;         // 1-based heap order; a leaf per group at [groupLeaves_, 2 * groupLeaves_)
    std::vector<Run> pending_;        // staged groups' leaves, whose entries wait for `refresh`
};
