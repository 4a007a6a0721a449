#include "solver/bookkeeping/frontiers.h"

#include <optional>

void Frontiers::reset() {
    const std::size_t positions = chosen_.layout().size();
    sizes_.assign(positions, 0);
    slots_.assign(positions, kNoSlot);
    kept_.clear();
    keep(0);
    rootFrontierChanges_ = 0;
    runningSumJoins_ = 0;
}

// Frontiers nest, so no size goes below zero.
void Frontiers::join(std::size_t position, const ChosenOptions::Marked& marked) {
    const PreorderLayout& layout = chosen_.layout();
    const Position ownSize = sizes_[position];
    std::optional<RunningSums> own; // made only where running sums are kept
    const auto joinOne = [&](std::size_t owner) {
        sizes_[owner] = sizes_[owner] + 1 - ownSize;
        if (slots_[owner] == kNoSlot)
            return;
        if (!own)
            own = runningSumsOf(position);
        kept_[slots_[owner]].join(layout.prob(position), layout.odds(position), *own);
        ++runningSumJoins_;
    };
    for (const std::size_t ancestor : marked.ancestors)
        joinOne(ancestor);
    if (marked.joinsRootFrontier) {
        joinOne(0);
        ++rootFrontierChanges_;
    }
}

FrontierSums Frontiers::sum(std::size_t position, std::size_t leftOut) const {
    const PreorderLayout& layout = chosen_.layout();
    const double ownerOdds = layout.odds(position);
    FrontierSums sums;
    const auto add = [&](std::size_t member) { sums.add(ownerOdds, layout, member); };
    chosen_.forEachFrontierMember(position, [&](std::size_t member) {
        if (member == leftOut)
            chosen_.forEachFrontierMember(member, add); // in preorder, right where it stood
        else
            add(member);
    });
    return sums;
}

const RunningSums& Frontiers::keep(std::size_t position) {
    if (slots_[position] == kNoSlot) {
        kept_.push_back(runningSumsOf(position));
        slots_[position] = static_cast<Position>(kept_.size() - 1);
    }
    return kept_[slots_[position]];
}

RunningSums Frontiers::runningSumsOf(std::size_t position) const {
    if (const RunningSums* sums = kept(position))
        return *sums;
    RunningSums sums;
    const PreorderLayout& layout = chosen_.layout();
    chosen_.forEachFrontierMember(position,
                                  [&](std::size_t member) { sums.join(layout.prob(member), layout.odds(member), {}); });
    return sums;
}
