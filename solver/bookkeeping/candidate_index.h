#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "solver/bookkeeping/position.h"

// The best candidate of any subtree in O(log n): a tournament tree over the
// preorder positions holding the revenue of every candidate, or an upper
// bound on it where the search knows no more. Removed positions and
// not-a-number revenues hold the lowest double, below every revenue the
// search can queue. Each inner entry keeps the first position, in preorder,
// of the highest value below it.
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
        leaves_ = 1;
        while (leaves_ < count)
            leaves_ *= 2;
        tree_.resize(2 * leaves_);
        for (std::size_t position = 0; position < leaves_; ++position) {
            const double revenue = position < count ? revenueOf(position) : kAbsent;
            tree_[leaves_ + position] = {std::isnan(revenue) ? kAbsent : revenue, static_cast<Position>(position),
                                         true};
        }
        for (std::size_t entry = leaves_; entry-- > 1;)
            pull(entry);
        pending_.clear();
    }
    // Takes the position out at once.
    void remove(std::size_t position) {
        stageRemoval(position);
        refresh();
    }
    // Many changes at once: each sets only its leaf, to the exact revenue or
    // to an upper bound on it, and `refresh` then brings every entry above
    // them up to date once, so that a run of k neighbouring positions costs
    // O(k + log n), not O(k log n).
    void stage(std::size_t position, double value, bool exact) {
        const std::size_t entry = leaves_ + position;
        tree_[entry].value = std::isnan(value) ? kAbsent : value;
        tree_[entry].exact = exact;
        if (!pending_.empty() && pending_.back().last + 1 == entry)
            pending_.back().last = entry;
        else
            pending_.push_back({entry, entry});
    }
    void stageRemoval(std::size_t position) { stage(position, kAbsent, true); }
    // Brings every entry up to date.
    void refresh() { refreshWithin(0, leaves_); }
    // Brings up to date the entries whose positions all lie in the block
    // [first, last), which holds every staged position; from then on `best`
    // answers only ranges inside one block.
    void refreshWithin(std::size_t first, std::size_t last);

    // Every entry of the tournament tree: a leaf's own value, or the winner below an inner entry.
    struct Entry {
        double value; // the revenue, or an upper bound on it
        Position position;
        bool exact; // whether `value` is the revenue itself, not a bound
    };
    // What the index holds for one position.
    const Entry& at(std::size_t position) const { return tree_[leaves_ + position]; }
    bool isExact(std::size_t position) const { return at(position).exact; }
    // The highest value in [first, last) and the first position holding it;
    // when that is exact, no revenue in the range beats it, and none before it
    // in preorder equals it. Nothing may be staged.
    Entry best(std::size_t first, std::size_t last) const;

private:
    static constexpr double kAbsent = std::numeric_limits<double>::lowest();
    // The tie rule: a later entry wins only when strictly higher, so that of
    // equal values the first in preorder wins.
    static bool laterWins(const Entry& earlier, const Entry& later) { return later.value > earlier.value; }
    static Entry better(const Entry& earlier, const Entry& later) {
        return laterWins(earlier, later) ? later : earlier;
    }
    void pull(std::size_t entry);

    std::size_t leaves_ = 1;
    struct Run {
        std::size_t first; // entries first to last, both included
        std::size_t last;
    };

    std::vector<Entry> tree_;  // 1-based heap order; leaves at [leaves_, 2 * leaves_)
    std::vector<Run> pending_; // staged entries whose parents wait for `refresh`
};
