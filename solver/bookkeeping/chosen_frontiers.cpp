#include "solver/bookkeeping/chosen_frontiers.h"

#include <algorithm>
#include <optional>

void ChosenFrontiers::reset(OptionTree& tree) {
    layout_.layOut(tree);
    for (std::size_t position = 0; position < layout_.size(); ++position) {
        Node* node = layout_.node(position);
        node->chosen = false;
        node->amount = 0;
    }
    chosen_.reset(layout_.size());
    chosenAncestorsMade_ = false;
    sizes_.assign(layout_.size(), 0);
    slots_.assign(layout_.size(), kNoSlot);
    kept_.clear();
    keepRunningSums(0); // the root's, for the reserve
    rootFrontierChanges_ = 0;
}

std::span<const std::size_t> ChosenFrontiers::markChosen(std::size_t position) {
    // The path up to the nearest chosen ancestor is walked, not looked up:
    // each node on it has its residual revenue recomputed anyway.
    ancestors_.clear();
    for (std::size_t ancestor = layout_.parent(position); ancestor != 0; ancestor = layout_.parent(ancestor)) {
        ancestors_.push_back(ancestor);
        if (chosen_.contains(ancestor))
            break;
    }
    std::reverse(ancestors_.begin(), ancestors_.end());

    layout_.node(position)->chosen = true;
    chosen_.insert(position);
    if (chosenAncestorsMade_)
        chosenAncestors_.insert(position, layout_.end(position));
    joinFrontiers(position);
    return ancestors_;
}

std::size_t ChosenFrontiers::nearestChosenAncestor(std::size_t position) const {
    // Every ancestor but the root lies in [top, position): with nothing
    // chosen there, there is none.
    const std::size_t top = layout_.top(position);
    if (chosen_.nextFrom(top) >= position)
        return 0;
    if (!chosenAncestorsMade_) {
        chosenAncestors_.reset(layout_.size());
        for (std::size_t chosen = chosen_.nextFrom(0); chosen != PositionSet::kNone;
             chosen = chosen_.nextFrom(chosen + 1))
            chosenAncestors_.insert(chosen, layout_.end(chosen));
        chosenAncestorsMade_ = true;
    }
    return chosenAncestors_.nearestAbove(position, top);
}

// The node at `chosen` takes the place of its own frontier in the frontier of
// each of `ancestors_`, and in the root's when nothing chosen is above it.
// Frontiers nest, so no size goes below zero.
void ChosenFrontiers::joinFrontiers(std::size_t chosen) {
    const Node& chosenNode = *layout_.node(chosen);
    const std::uint32_t ownSize = sizes_[chosen];
    std::optional<RunningSums> own; // made only where running sums are kept
    const auto join = [&](std::size_t position) {
        sizes_[position] = sizes_[position] + 1 - ownSize;
        if (slots_[position] == kNoSlot)
            return;
        if (!own)
            own = runningSums(chosen) != nullptr ? *runningSums(chosen) : runningSumsOf(chosen);
        kept_[slots_[position]].join(chosenNode, *own);
    };
    for (const std::size_t ancestor : ancestors_)
        join(ancestor);
    if (ancestors_.empty() || !chosen_.contains(ancestors_.front())) {
        join(0);
        ++rootFrontierChanges_;
    }
}

FrontierSums ChosenFrontiers::sumFrontierOf(std::size_t position, std::size_t leftOut) const {
    const double ownerOdds = layout_.odds(position);
    FrontierSums sums;
    const auto add = [&](std::size_t member) { sums.add(ownerOdds, layout_.prob(member), layout_.odds(member)); };
    forEachFrontierMember(position, [&](std::size_t member) {
        if (member == leftOut)
            forEachFrontierMember(member, add); // in preorder, right where it stood
        else
            add(member);
    });
    return sums;
}

const RunningSums& ChosenFrontiers::keepRunningSums(std::size_t position) {
    if (slots_[position] == kNoSlot) {
        slots_[position] = static_cast<std::uint32_t>(kept_.size());
        kept_.push_back(runningSumsOf(position));
    }
    return kept_[slots_[position]];
}

RunningSums ChosenFrontiers::runningSumsOf(std::size_t position) const {
    RunningSums sums;
    forEachFrontierMember(position, [&](std::size_t member) { sums.join(*layout_.node(member), {}); });
    return sums;
}
