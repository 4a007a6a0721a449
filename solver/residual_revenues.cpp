#include "solver/residual_revenues.h"

#include <algorithm>

#include "solver/frontier.h"
#include "solver/zero_denominator_error.h"

void ResidualRevenues::reset(OptionTree& tree) {
    exactFrontierLimit_ = exactFrontierLimitSetting_;
    layout_.layOut(tree);
    for (std::size_t position = 0; position < layout_.size(); ++position) {
        Node* node = layout_.node(position);
        node->chosen = false;
        node->amount = 0;
    }
    candidates_.reset(layout_.size(),
                      [&](std::size_t position) { return layout_.prob(position) * layout_.odds(position); });
    candidates_.remove(0); // the root is never a candidate
    chosen_.reset(layout_.size());
    passedOver_.reset(layout_.size());
    frontiers_.reset(layout_.size());
    chosenAncestors_.reset(layout_.size());
    lastChosen_ = 0;
    c_ = Reserve::integerOne();
    reserveBounds_.reset();
    counts_ = {};
}

// ---- The reserve ----------------------------------------------------------

// The reserve from the frontier of the root, added up in walk order.
Reserve ResidualRevenues::addUpReserve() {
    ++counts_.reservesAddedUp;
    const FrontierSums sums = sumFrontierOf(layout_, chosen_, 0);
    return Reserve::fromDouble(divideOrThrow(layout_.prob(0) - sums.prob, 1 - sums.oddsQuotient, "rezerva"));
}

void ResidualRevenues::makeReserveExact() {
    c_ = addUpReserve();
    reserveBounds_.reset();
}

void ResidualRevenues::settleReserve() {
    if (reserveBounds_)
        makeReserveExact();
}

// A pass that fails keeps the reserve of the pass before it, made exact: the
// frontier of the root without the node at `chosen`. Its bounds excluded a
// zero denominator, so adding it up cannot fail.
void ResidualRevenues::restoreReserveBefore(std::size_t chosen) {
    if (!reserveBounds_)
        return;
    chosen_.erase(chosen); // the frontier is walked over the chosen positions
    makeReserveExact();
    chosen_.insert(chosen);
}

void ResidualRevenues::recomputeC(bool exact) {
    const auto bounds = frontiers_.bounds(0)->reserve(*layout_.node(0));
    if (bounds && !exact) {
        c_ = Reserve::fromDouble(c_.value); // no longer the integer 1
        reserveBounds_ = bounds;
        return;
    }
    try {
        makeReserveExact();
    } catch (const ZeroDenominatorError&) {
        restoreReserveBefore(lastChosen_);
        throw;
    }
}

// ---- Residual revenues ----------------------------------------------------

// The running sums of the frontier of the node at `position`, made from its
// members in walk order.
FrontierBounds ResidualRevenues::runningSumsOf(std::size_t position) const {
    FrontierBounds sums;
    forEachFrontierMember(layout_, chosen_, position,
                          [&](std::size_t member) { sums.join(*layout_.node(member), {}); });
    return sums;
}

// ((prob − P) × odds) ÷ (1 − Q) from the sums of the node's own frontier.
void ResidualRevenues::setResidualRevenue(std::size_t position, const FrontierSums& sums) {
    const double revenue =
        divideOrThrow((layout_.prob(position) - sums.prob) * layout_.odds(position), 1 - sums.oddsQuotient,
                      "zbytkový výnos možnosti", &layout_.node(position)->name);
    stageCandidate(position, revenue, true);
}

// The exact residual revenue of a node the candidate index holds a bound for.
void ResidualRevenues::settleRevenue(std::size_t position) {
    ++counts_.revenuesSettled;
    setResidualRevenue(position, sumFrontierOf(layout_, chosen_, position));
    candidates_.refresh();
}

// Bounds the residual revenue of the node at `position` from the running sums
// of its frontier, kept from now on if they were not. Returns false when they
// cannot tell, not even whether the denominator is zero.
bool ResidualRevenues::boundRevenue(std::size_t position) {
    if (frontiers_.bounds(position) == nullptr)
        frontiers_.keep(position, runningSumsOf(position));
    const auto bounds = frontiers_.bounds(position)->revenue(*layout_.node(position));
    if (!bounds)
        return false;
    ++counts_.revenuesBounded;
    stageCandidate(position, bounds->high, false);
    return true;
}

// Residual revenues over small frontiers, of ancestors given top down, each
// inside the one before with nothing chosen between them: each one's frontier
// is the part of the highest one's inside its subtree, so going down, the
// members before it and those after its subtree drop off.
void ResidualRevenues::recomputeSmallFrontiers(std::span<const std::size_t> topDown) {
    std::vector<std::size_t>& enclosing = enclosingFrontier_;
    enclosing.clear();
    forEachFrontierMember(layout_, chosen_, topDown.front(), [&](std::size_t member) { enclosing.push_back(member); });
    std::size_t first = 0;
    std::size_t last = enclosing.size();
    for (const std::size_t ancestor : topDown) {
        while (first < last && enclosing[first] < ancestor)
            ++first;
        while (last > first && enclosing[last - 1] >= layout_.end(ancestor))
            --last;
        setResidualRevenue(ancestor, sumFrontier(layout_, ancestor, std::span(enclosing).subspan(first, last - first)));
        ++counts_.revenuesAddedUp;
    }
}

// ---- Choosing ---------------------------------------------------------------

// The ancestors of the node at `position` whose frontier it joins when
// chosen, top down: from its nearest chosen ancestor, or from the child of
// the root when there is none, down to its parent; the root left out. Walked
// only for a node being chosen, whose choice recomputes each of them anyway.
void ResidualRevenues::collectAncestorsUpToChosen(std::size_t position) {
    ancestors_.clear();
    for (std::size_t ancestor = layout_.parent(position); ancestor != 0; ancestor = layout_.parent(ancestor)) {
        ancestors_.push_back(ancestor);
        if (chosen_.contains(ancestor))
            break;
    }
    std::reverse(ancestors_.begin(), ancestors_.end());
}

// The node at `chosen` takes the place of its own frontier in the frontier of
// each of `ancestors`, and in the root's when nothing chosen is above it.
void ResidualRevenues::joinFrontiers(std::size_t chosen, std::span<const std::size_t> ancestors) {
    const Node& chosenNode = *layout_.node(chosen);
    std::optional<FrontierBounds> own;
    const auto ownSums = [&]() -> const FrontierBounds& {
        if (!own) {
            const FrontierBounds* kept = frontiers_.bounds(chosen);
            own = kept != nullptr ? *kept : runningSumsOf(chosen);
        }
        return *own;
    };
    const std::size_t ownSize = frontiers_.size(chosen);
    for (const std::size_t ancestor : ancestors)
        frontiers_.join(ancestor, chosenNode, ownSize, ownSums);
    if (ancestors.empty() || !chosen_.contains(ancestors.front()))
        frontiers_.join(0, chosenNode, ownSize, ownSums);
}

// The residual revenues of `ancestors`, top down as a preorder walk meets
// them. A chosen ancestor's revenue is no longer used, but it is computed all
// the same: the procedure computes it, and fails there on a zero denominator.
void ResidualRevenues::recomputeRevenue(std::span<const std::size_t> ancestors) {
    // Frontiers only grow going up, so the large ones come first.
    auto small = ancestors.begin();
    for (; small != ancestors.end() && frontiers_.size(*small) > exactFrontierLimit_; ++small) {
        if (!boundRevenue(*small))
            settleRevenue(*small);
    }
    if (small != ancestors.end())
        recomputeSmallFrontiers(std::span(small, ancestors.end()));
    candidates_.refresh();
}

bool ResidualRevenues::markChosen(std::size_t position) {
    collectAncestorsUpToChosen(position);
    const bool hasChosenAncestor = !ancestors_.empty() && chosen_.contains(ancestors_.front());
    layout_.node(position)->chosen = true;
    chosen_.insert(position);
    chosenAncestors_.insert(position, layout_.end(position));
    candidates_.stageRemoval(position); // refreshed with the revenues it changes
    lastChosen_ = position;

    joinFrontiers(position, ancestors_);
    try {
        recomputeRevenue(ancestors_);
    } catch (const ZeroDenominatorError&) {
        restoreReserveBefore(position);
        throw;
    }
    return hasChosenAncestor;
}

// ---- The best candidate -----------------------------------------------------

std::optional<ResidualRevenues::Candidate> ResidualRevenues::bestIn(std::size_t top) {
    const std::size_t end = layout_.end(top);
    CandidateIndex::Entry best = candidates_.best(top, end);
    // A winner that is no candidate drops out for good; one held only as a
    // bound is made exact, which may let another win.
    while (best.revenue > 0 && !(best.exact && isCandidate(best.position))) {
        if (isCandidate(best.position))
            settleRevenue(best.position);
        else
            candidates_.remove(best.position);
        best = candidates_.best(top, end);
    }
    if (best.revenue > 0)
        return Candidate{best.revenue, best.position};

    // Nothing above zero: the search starts from max 0 with ≥ for the top node
    // alone, so it wins with a revenue of exactly zero.
    if (!isCandidate(top))
        return std::nullopt;
    if (!candidates_.isExact(top))
        settleRevenue(top);
    const CandidateIndex::Entry& own = candidates_.at(top);
    if (!(own.revenue >= 0)) // not-a-number is held as the lowest double
        return std::nullopt;
    return Candidate{own.revenue, top};
}

// ---- Passing over a candidate that would overdraw --------------------------

// The sign of 1 − Q′ from the owner's running sums, with the candidate
// joined in place of its own frontier: true when below zero, false when not,
// nothing when the sums are not kept or their bounds cannot tell.
std::optional<bool> ResidualRevenues::overdrawFromBounds(std::size_t owner, std::size_t position) const {
    const FrontierBounds* kept = frontiers_.bounds(owner);
    if (kept == nullptr)
        return std::nullopt;
    FrontierBounds joined = *kept;
    const FrontierBounds* own = frontiers_.bounds(position);
    joined.join(*layout_.node(position), own != nullptr ? *own : runningSumsOf(position));
    const auto denominator = joined.denominator(*layout_.node(owner));
    if (denominator && denominator->high < 0)
        return true;
    if (denominator && denominator->low >= 0)
        return false;
    return std::nullopt;
}

// Q′ added up in walk order: the owner's members before the candidate, the
// candidate, and those after its subtree; the ones inside it make way for it.
double ResidualRevenues::oddsQuotientWith(std::size_t owner, std::size_t position) const {
    const double ownerOdds = layout_.odds(owner);
    const std::size_t ownEnd = layout_.end(position);
    FrontierSums sums;
    bool joined = false;
    const auto joinCandidate = [&] {
        sums.add(ownerOdds, layout_.prob(position), layout_.odds(position));
        joined = true;
    };
    forEachFrontierMember(layout_, chosen_, owner, [&](std::size_t member) {
        if (!joined && member > position)
            joinCandidate();
        if (member < position || member >= ownEnd)
            sums.add(ownerOdds, layout_.prob(member), layout_.odds(member));
    });
    if (!joined)
        joinCandidate();
    return sums.oddsQuotient;
}

// One check costs O(log n) to find the nearest chosen ancestor V, then
//  - when V's running sums are kept: a copy of them joined with the
//    candidate's own (kept, or added up from a frontier of at most the
//    exact-frontier limit), O(limit · log n) at most; only when these bounds
//    cannot tell is V's frontier walked;
//  - when they are not, a walk of V's frontier, of at most limit members.
// Neither walks the candidate's subtree or the path up to V.
bool ResidualRevenues::wouldOverdrawChosenAncestor(std::size_t position) {
    const std::size_t owner = chosenAncestors_.nearestAbove(position, layout_.top(position));
    if (owner == 0)
        return false;
    if (const auto decided = overdrawFromBounds(owner, position))
        return *decided;
    return 1 - oddsQuotientWith(owner, position) < 0;
}

void ResidualRevenues::passOver(std::size_t position) {
    ++counts_.passedOver;
    passedOver_.insert(position);
    candidates_.remove(position);
}
