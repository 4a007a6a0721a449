#include "solver/bookkeeping/chosen_options.h"

#include <algorithm>
#include <bit>

void ChosenOptions::reset(OptionTree& tree) {
    layout_.layOut(tree); // every mark cleared
    chosen_.reset(layout_.size());
    chosenAncestorsMade_ = false;
    // The index takes O(log n) fetches to answer and climbs at every choice
    // once made; a tree no deeper than that is cheaper to walk up alone.
    const auto indexHeight = static_cast<std::size_t>(std::bit_width(layout_.size()));
    stepsUpBeforeTheIndex_ = layout_.depth() <= indexHeight ? layout_.depth() : kStepsUpBeforeTheIndex;
}

ChosenOptions::Marked ChosenOptions::markChosen(std::size_t position) {
    // The path up to the nearest chosen ancestor is walked, not looked up:
    // each node on it has its residual revenue recomputed anyway.
    ancestors_.clear();
    for (std::size_t ancestor = layout_.parent(position); ancestor != 0; ancestor = layout_.parent(ancestor)) {
        ancestors_.push_back(ancestor);
        if (chosen_.contains(ancestor))
            break;
    }
    std::reverse(ancestors_.begin(), ancestors_.end());
    const bool joinsRootFrontier = ancestors_.empty() || !chosen_.contains(ancestors_.front());

    layout_.node(position)->chosen = true;
    chosen_.insert(position);
    if (chosenAncestorsMade_)
        chosenAncestors_.insert(position, layout_.end(position));
    return {ancestors_, joinsRootFrontier};
}

std::size_t ChosenOptions::nearestChosenAncestor(std::size_t position) {
    // Every ancestor but the root lies in [top, position): with nothing
    // chosen there, there is none.
    const std::size_t top = layout_.top(position);
    if (chosen_.nextFrom(top) >= position)
        return 0;
    // Where most options are chosen, the nearest chosen ancestor is the parent
    // or one just above it: a few steps up find it, and only a longer way up
    // is left to the index. On a shallow tree the steps reach the root.
    std::size_t ancestor = layout_.parent(position);
    for (std::size_t step = 0; step < stepsUpBeforeTheIndex_ && ancestor != 0; ++step) {
        if (chosen_.contains(ancestor))
            return ancestor;
        ancestor = layout_.parent(ancestor);
    }
    if (ancestor == 0)
        return 0;
    if (!chosenAncestorsMade_) {
        chosenAncestors_.reset(layout_.size());
        for (std::size_t chosen = chosen_.nextFrom(0); chosen != kNone; chosen = chosen_.nextFrom(chosen + 1))
            chosenAncestors_.insert(chosen, layout_.end(chosen));
        chosenAncestorsMade_ = true;
    }
    return chosenAncestors_.nearestAbove(position, top);
}
