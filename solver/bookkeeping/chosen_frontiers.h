#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/option_tree.h"
#include "solver/bookkeeping/chosen_ancestors.h"
#include "solver/bookkeeping/frontier.h"
#include "solver/bookkeeping/position_set.h"
#include "solver/bookkeeping/preorder.h"
#include "solver/bookkeeping/running_sums.h"

// What every part of the search reads: the tree laid out in preorder, the
// chosen options, and the frontier of every option by its size and, for the
// root and each frontier that has grown large, by running sums. A small
// frontier costs less to add up than to track; the running sums of a large
// one are made once, when it is first asked for, and kept up to date from
// then on.
//
// "Chosen" is recorded in three places, all written by `reset` and
// `markChosen` alone: the node's `chosen` flag (read by the report and the
// windows), the chosen positions (frontiers are walked over them), and the
// index of chosen ancestors.
class ChosenFrontiers {
public:
    // Lays the tree out anew; nothing chosen, every stake 0.
    void reset(OptionTree& tree);

    const PreorderLayout& layout() const { return layout_; }
    bool isChosen(std::size_t position) const { return chosen_.contains(position); }
    // The nearest chosen ancestor of the node at `position`, the root left
    // out: 0 for none. O(log n), however deep the tree.
    std::size_t nearestChosenAncestor(std::size_t position) const;

    // Marks the node at `position` chosen: it takes the place of its own
    // frontier in the frontier of each ancestor up to its nearest chosen one,
    // and in the root's when it has none. Returns those ancestors top down,
    // from the nearest chosen one (or the child of the root) to the parent,
    // the root left out; only their residual revenues change. The span lasts
    // until the next `markChosen`.
    std::span<const std::size_t> markChosen(std::size_t position);

    // How many choices so far changed the root's frontier: those with no
    // chosen ancestor.
    std::size_t rootFrontierChanges() const { return rootFrontierChanges_; }

    // Frontiers, each in walk order.
    std::size_t frontierSize(std::size_t position) const { return sizes_[position]; }
    template <typename Visit>
    void forEachFrontierMember(std::size_t position, Visit&& visit) const {
        ::forEachFrontierMember(layout_, chosen_, position, visit);
    }
    // P and Q of the frontier of the node at `position`. With `leftOut`, as
    // they were before that node was chosen: its own frontier in its place.
    FrontierSums sumFrontierOf(std::size_t position, std::size_t leftOut = kNone) const;

    // The running sums of the frontier at `position`, or null when not kept.
    const RunningSums* runningSums(std::size_t position) const {
        return slots_[position] == kNoSlot ? nullptr : &kept_[slots_[position]];
    }
    // The same, made from the frontier's members and kept from now on if
    // they were not.
    const RunningSums& keepRunningSums(std::size_t position);
    // Running sums made afresh from the frontier's members.
    RunningSums runningSumsOf(std::size_t position) const;

    static constexpr std::size_t kNone = PositionSet::kNone;

private:
    void joinFrontiers(std::size_t chosen);

    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    PreorderLayout layout_;
    PositionSet chosen_;
    // Made from the chosen positions when first needed, then kept up to date:
    // many searches never need it, and it is as large as the tree.
    mutable ChosenAncestors chosenAncestors_;
    mutable bool chosenAncestorsMade_ = false;
    std::vector<std::uint32_t> sizes_;
    std::vector<std::uint32_t> slots_; // into `kept_`, or kNoSlot
    std::vector<RunningSums> kept_;
    std::vector<std::size_t> ancestors_; // of the node last chosen, its memory reused
    std::size_t rootFrontierChanges_ = 0;
};
