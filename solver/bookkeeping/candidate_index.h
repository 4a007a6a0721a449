#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "solver/bookkeeping/huge_pages.h"
#include "solver/bookkeeping/position.h"

// The best candidate of any subtree in O(log n): the revenue of every
// candidate, or an upper bound on it where the search knows no more, in
// preorder, and the highest of them at every level of an eight-way tree
// above. Removed positions and not-a-number revenues hold the lowest double,
// below every revenue the search can queue.
//
// Every level is kept in groups of eight values, one cache line each, and a
// value above the positions is the highest of one group of the level below.
// So bringing a value up to date reads one line, a change climbs a third as
// many levels as in a binary tree, and the levels above the positions take
// a seventh of their memory, small enough to stay in the caches on large
// trees; the positions are not. So beside each value of the level above
// them, a byte says which slot of its group of positions first holds it. A
// query reads the partial groups at its ends at each level, then finds the
// first position holding the winning value by going down from it, through
// the groups to the level above the positions and from there through the
// byte, not the positions' own line.
//
// A caller whose queries never cross the bounds of its blocks (ranges of
// positions that do not overlap) may refresh a block alone: the values that
// reach past it are left out of date, and no query inside a block reads them.
// The search's blocks are the subtrees of the root's children, so on a wide
// tree a change costs a few values, not a climb to the top.
class CandidateIndex {
public:
    static constexpr std::size_t kGroupSize = 8; // values to a group, at every level

    // Every position in [0, count) a candidate, each revenue exact.
    template <typename RevenueOf>
    void reset(std::size_t count, RevenueOf&& revenueOf) {
        layOutLevels(count);
        for (std::size_t position = 0; position < count; ++position)
            value(0, position) = valueOf(revenueOf(position));
        for (std::size_t level = 1; level < levelStart_.size(); ++level) {
            const std::size_t values = levelStart_[level] - levelStart_[level - 1]; // a value per group below
            for (std::size_t index = 0; index < values; ++index)
                pull(level, index);
        }
        pending_.clear();
    }
    // Takes the position out at once.
    void remove(std::size_t position) {
        stageRemoval(position);
        refresh();
    }
    // Many changes at once: each sets only its own value, to the exact
    // revenue or to an upper bound on it, and `refresh` then brings every
    // value above them up to date once, so that a run of k neighbouring
    // positions costs O(k + log n), not O(k log n).
    void stage(std::size_t position, double value, bool exact) {
        const std::size_t group = position / kGroupSize;
        this->value(0, position) = valueOf(value);
        const auto bit = static_cast<std::uint8_t>(1U << (position % kGroupSize));
        exact_[group] = static_cast<std::uint8_t>(exact ? exact_[group] | bit : exact_[group] & ~bit);
        if (!pending_.empty() && (group == pending_.back().last || group == pending_.back().last + 1))
            pending_.back().last = group;
        else
            pending_.push_back({group, group});
    }
    void stageRemoval(std::size_t position) { stage(position, kAbsent, true); }
    // Brings every value up to date.
    void refresh() { refreshWithin(0, positions_); }
    // Brings up to date the values whose positions all lie in the block
    // [first, last), which holds every staged position; from then on `best`
    // answers only ranges inside one block.
    void refreshWithin(std::size_t first, std::size_t last);

    // A position's value.
    struct Entry {
        double value; // the revenue, or an upper bound on it
        Position position;
        bool exact; // whether `value` is the revenue itself, not a bound
    };
    // What the index holds for one position.
    Entry at(std::size_t position) const {
        return {value(0, position), static_cast<Position>(position), isExact(position)};
    }
    bool isExact(std::size_t position) const {
        return (exact_[position / kGroupSize] >> (position % kGroupSize) & 1U) != 0;
    }
    // The highest value in [first, last) and the first position holding it;
    // when that is exact, no revenue in the range beats it, and none before it
    // in preorder equals it. Nothing may be staged.
    Entry best(std::size_t first, std::size_t last) const {
        assert(pending_.empty() && "staged values above the positions are out of date");
        return last - first <= kGroupSize ? bestAmongFew(first, last) : bestAcrossGroups(first, last);
    }

private:
    static constexpr double kAbsent = std::numeric_limits<double>::lowest();
    static constexpr std::uint8_t kAllExact = 0xFF;
    struct alignas(64) Group {
        double values[kGroupSize] = {kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent};
    };
    static_assert(sizeof(Group) == 64, "a group is one cache line");

    static double valueOf(double revenue) { return std::isnan(revenue) ? kAbsent : revenue; }
    // Level 0 holds the positions; the value at `index` of a level above is
    // the highest of the group at `index` of the level below.
    Group& groupAt(std::size_t level, std::size_t group) { return groups_[levelStart_[level] + group]; }
    const Group& groupAt(std::size_t level, std::size_t group) const { return groups_[levelStart_[level] + group]; }
    double& value(std::size_t level, std::size_t index) {
        return groupAt(level, index / kGroupSize).values[index % kGroupSize];
    }
    double value(std::size_t level, std::size_t index) const {
        return groupAt(level, index / kGroupSize).values[index % kGroupSize];
    }
    const Group& below(std::size_t level, std::size_t index) const { return groupAt(level - 1, index); }

    // A winner while a query climbs: its value, and where it was met.
    struct Found {
        double value;
        std::size_t level;
        std::size_t index;
    };
    static constexpr std::size_t kNoLevel = std::numeric_limits<std::size_t>::max();
    static constexpr Found kNothing{kAbsent, kNoLevel, 0};
    // The tie rule: a later value wins only when strictly higher, so that of
    // equal values the first in preorder wins.
    static bool laterWins(double earlier, double later) { return later > earlier; }
    static Found better(const Found& earlier, const Found& later) {
        return laterWins(earlier.value, later.value) ? later : earlier;
    }
    // The winner of `best` and the values [first, last) of a level after it,
    // all in one group; a winner among them is held by where they begin.
    Found scan(std::size_t level, std::size_t first, std::size_t last, Found best) const;
    // The same for [first, last) in one group or two neighbouring ones.
    Found scanNeighbours(std::size_t level, std::size_t first, std::size_t last, Found best) const;
    // The first position below a winner holding its value.
    std::size_t firstPositionOf(const Found& winner) const;
    Entry entryOf(const Found& winner, std::size_t first) const;
    // Most subtrees: a few positions, read one by one.
    Entry bestAmongFew(std::size_t first, std::size_t last) const {
        Entry best{kAbsent, static_cast<Position>(first), true};
        for (std::size_t position = first; position < last; ++position) {
            if (laterWins(best.value, value(0, position)))
                best = at(position);
        }
        return best;
    }
    Entry bestAcrossGroups(std::size_t first, std::size_t last) const;

    // The highest value of a group, and the first slot holding it.
    struct Held {
        double value;
        unsigned slot;
    };
    static Held highestIn(const Group& group);

    void layOutLevels(std::size_t count);
    void pull(std::size_t level, std::size_t index);
    // Pulls the parents of the staged runs, `levels` levels above the groups' own values.
    void climb(std::size_t levels);

    struct Run {
        std::size_t first; // indices first to last, both included, at the level being pulled
        std::size_t last;
    };

    HugePageVector<Group> groups_;             // every level, the positions first, eight values to a group
    std::vector<std::size_t> levelStart_;      // a level's first group; the positions and at least one level above
    HugePageVector<std::uint8_t> highestSlot_; // per group of positions, its first slot holding its highest
    std::size_t positions_ = 0;
    HugePageVector<std::uint8_t> exact_; // a bit per position, a byte per group
    std::vector<Run> pending_;           // staged groups, whose values above wait for `refresh`
};
