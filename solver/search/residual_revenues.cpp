#include "solver/search/residual_revenues.h"

#include <cassert>

#include "solver/search/quantities.h"

void ResidualRevenues::reset() {
    const PreorderLayout& layout = chosen_.layout();
    // With nothing chosen every frontier is empty.
    candidates_.reset(layout.size(), [&](std::size_t position) {
        return residualRevenue(layout.prob(position), layout.odds(position), 0.0, 0.0, layout.node(position));
    });
    candidates_.remove(0); // the root is never a candidate
    passedOver_.reset(layout.size());
}

// Every change of a pass lies in one subtree of the root, and `bestIn` asks
// about one such subtree at a time: the index's blocks.
void ResidualRevenues::refreshBlockOf(std::size_t position) {
    const PreorderLayout& layout = chosen_.layout();
    const std::size_t top = layout.top(position);
    candidates_.refreshWithin(top, layout.end(top));
}

// The exact residual revenue from the walk-order sums of the node's own
// frontier.
void ResidualRevenues::setResidualRevenue(std::size_t position, const FrontierSums& sums) {
    const PreorderLayout& layout = chosen_.layout();
    const double revenue = residualRevenue(layout.prob(position), layout.odds(position), sums.prob, sums.oddsQuotient,
                                           layout.node(position));
    stageCandidate(position, revenue, true);
}

// The exact residual revenue of a node the candidate index holds a bound for.
void ResidualRevenues::settleRevenue(std::size_t position) {
    ++counts_.settled;
    setResidualRevenue(position, frontiers_.sum(position));
    refreshBlockOf(position);
}

// The residual revenue of the node at `position`, whose frontier is large, as
// the index holds it: an upper bound from the running sums of its frontier,
// kept from now on if they were not, while they tell; else, when they cannot
// tell even whether the denominator is zero, the exact revenue.
void ResidualRevenues::recomputeLargeFrontier(std::size_t position) {
    const PreorderLayout& layout = chosen_.layout();
    const RunningSums& sums = frontiers_.keep(position);
    const double odds = layout.odds(position);
    const Bounded bounds =
        residualRevenue(layout.prob(position), odds, sums.prob(), sums.oddsQuotient(odds), layout.node(position));
    if (!bounds.tells()) {
        settleRevenue(position);
        return;
    }
    ++counts_.bounded;
    stageCandidate(position, bounds.high, false);
}

// Residual revenues over small frontiers, of ancestors given top down, each
// inside the one before with nothing chosen between them: each one's frontier
// is the part of the highest one's inside its subtree, so going down, the
// members before it and those after its subtree drop off.
void ResidualRevenues::recomputeSmallFrontiers(std::span<const std::size_t> topDown) {
    std::vector<std::size_t>& enclosing = enclosingFrontier_;
    enclosing.clear();
    chosen_.forEachFrontierMember(topDown.front(), [&](std::size_t member) { enclosing.push_back(member); });
    std::size_t first = 0;
    std::size_t last = enclosing.size();
    for (const std::size_t ancestor : topDown) {
        while (first < last && enclosing[first] < ancestor)
            ++first;
        while (last > first && enclosing[last - 1] >= chosen_.layout().end(ancestor))
            --last;
        setResidualRevenue(ancestor,
                           sumOfMembers(chosen_.layout(), ancestor, std::span(enclosing).subspan(first, last - first)));
        ++counts_.addedUp;
    }
}

// The residual revenues of `ancestors`, top down as a preorder walk meets
// them. A chosen ancestor's revenue is no longer used, but it is computed all
// the same: the procedure computes it, and fails there on a zero denominator.
void ResidualRevenues::recomputeAfterChoosing(std::size_t chosen, std::span<const std::size_t> ancestors) {
    candidates_.stageRemoval(chosen); // refreshed with the revenues it changes
    // Frontiers only grow going up, so the large ones come first.
    auto small = ancestors.begin();
    for (; small != ancestors.end() && frontiers_.size(*small) > exactFrontierLimit_; ++small)
        recomputeLargeFrontier(*small);
    if (small != ancestors.end())
        recomputeSmallFrontiers(std::span(small, ancestors.end()));
    refreshBlockOf(chosen);
}

void ResidualRevenues::passOver(std::size_t position) {
    ++counts_.passedOver;
    passedOver_.insert(position);
    candidates_.stageRemoval(position);
    refreshBlockOf(position);
}

std::optional<ResidualRevenues::Candidate> ResidualRevenues::bestIn(std::size_t top) {
    const std::size_t end = chosen_.layout().end(top);
    CandidateIndex::Entry best = candidates_.best(top, end);
    // A winner held only as a bound is made exact, which may let another
    // win. What is no candidate holds nothing in the index (`stageCandidate`,
    // the removals at a choice and a pass-over), so it never wins.
    while (best.value > 0 && !best.exact) {
        assert(isCandidate(best.position));
        settleRevenue(best.position);
        best = candidates_.best(top, end);
    }
    assert(!(best.value > 0) || isCandidate(best.position));
    if (best.value > 0)
        return Candidate{best.value, best.position};

    // Nothing above zero: the search starts from max 0 with ≥ for the top node
    // alone, so it wins with a revenue of exactly zero.
    if (!isCandidate(top))
        return std::nullopt;
    if (!candidates_.isExact(top))
        settleRevenue(top);
    const CandidateIndex::Entry& own = candidates_.at(top);
    if (!(own.value >= 0)) // not-a-number is held as the lowest double
        return std::nullopt;
    return Candidate{own.value, top};
}
