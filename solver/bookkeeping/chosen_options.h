#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "model/option_tree.h"
#include "solver/bookkeeping/chosen_ancestors.h"
#include "solver/bookkeeping/position_set.h"
#include "solver/bookkeeping/preorder.h"
#include "solver/bookkeeping/search_counts.h"

// The tree laid out in preorder and the options chosen in this search.
//
// "Chosen" is recorded in three places, all written by `reset` (the nodes'
// flags through the layout it makes) and `markChosen` alone: the node's
// `chosen` flag (read by the report and the tests), the chosen positions
// (frontiers are walked over them), and the index of chosen ancestors.
class ChosenOptions {
public:
    static constexpr std::size_t kNone = PositionSet::kNone;

    // Counts every frontier member its walks visit into `counts`.
    explicit ChosenOptions(SearchCounts& counts)
        : counts_(counts) {}

    // Lays the tree out anew, with nothing chosen.
    void reset(OptionTree& tree);

    const PreorderLayout& layout() const { return layout_; }
    bool isChosen(std::size_t position) const { return chosen_.contains(position); }

    // What choosing one node changed.
    struct Marked {
        // Its ancestors from its nearest chosen one (or the child of the root)
        // down to its parent, the root left out: it took the place of its own
        // frontier in the frontier of each, and only their residual revenues
        // change. Valid until the next `markChosen`.
        std::span<const std::size_t> ancestors;
        // Whether it has no chosen ancestor, so that it joined the root's
        // frontier as well.
        bool joinsRootFrontier;
    };
    Marked markChosen(std::size_t position);

    // The nearest chosen ancestor of the node at `position`, the root left
    // out: 0 for none. O(log n), however deep the tree. Not const: the index
    // it reads is made on first use, as many searches never need it and it
    // is as large as the tree.
    std::size_t nearestChosenAncestor(std::size_t position);

    // Calls `visit` with each member of the frontier of the node at
    // `position` (the chosen nodes below it with no chosen node in between),
    // in preorder, which is the procedure's walk order: the walk never goes
    // below a chosen node, so the next chosen position after a member's
    // subtree is the next member.
    template <typename Visit>
    void forEachFrontierMember(std::size_t position, Visit&& visit) const {
        const std::size_t end = layout_.end(position);
        for (std::size_t next = chosen_.nextFrom(position + 1); next != kNone && next < end;
             next = chosen_.nextFrom(layout_.end(next))) {
            ++counts_.frontierSteps;
            visit(next);
        }
    }

private:
    static constexpr std::size_t kStepsUpBeforeTheIndex = 4;
    std::size_t stepsUpBeforeTheIndex_ = kStepsUpBeforeTheIndex; // for the search under way

    PreorderLayout layout_;
    PositionSet chosen_;
    ChosenAncestors chosenAncestors_;
    bool chosenAncestorsMade_ = false;
    std::vector<std::size_t> ancestors_; // of the node last chosen, its memory reused
    SearchCounts& counts_;
};
