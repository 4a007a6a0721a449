#include "solver/search/pass_over.h"

#include "solver/bookkeeping/bounded.h"
#include "solver/search/quantities.h"

namespace {

// The rule, over the owner's Q′ with the candidate chosen: 1 − Q′ lies below
// zero. Zero itself, or not a number, is not below zero.
constexpr auto overdraws = [](auto oddsQuotient) { return isLess(denominatorOf(oddsQuotient), 0.0); };

// Bounds on Q′ from the owner's running sums, with the candidate joined in
// place of its own frontier; none when the sums are not kept.
Bounded oddsQuotientBounds(const PreorderLayout& layout, const Frontiers& frontiers, std::size_t owner,
                           std::size_t position) {
    const RunningSums* kept = frontiers.kept(owner);
    if (kept == nullptr)
        return Bounded::unknown();
    RunningSums joined = *kept;
    joined.join(layout.prob(position), layout.odds(position), frontiers.runningSumsOf(position));
    return joined.oddsQuotient(layout.odds(owner));
}

// Q′ added up in walk order: the owner's members before the candidate, the
// candidate, and those after its subtree; the ones inside it make way for it.
double oddsQuotientWith(const ChosenOptions& chosen, std::size_t owner, std::size_t position) {
    const PreorderLayout& layout = chosen.layout();
    const double ownerOdds = layout.odds(owner);
    const std::size_t ownEnd = layout.end(position);
    FrontierSums sums;
    bool joined = false;
    const auto joinCandidate = [&] {
        sums.add(ownerOdds, layout, position);
        joined = true;
    };
    chosen.forEachFrontierMember(owner, [&](std::size_t member) {
        if (!joined && member > position)
            joinCandidate();
        if (member < position || member >= ownEnd)
            sums.add(ownerOdds, layout, member);
    });
    if (!joined)
        joinCandidate();
    return sums.oddsQuotient;
}

} // namespace

// One check costs O(log n) to find the nearest chosen ancestor V, then
//  - when V's frontier is large, its running sums are kept: a copy of them
//    joined with the candidate's own (kept too, or made from a small
//    frontier), and only when these bounds cannot tell, a walk of V's frontier;
//  - when V's frontier is small, a walk of it.
// Neither walks the candidate's subtree or the path up to V.
bool wouldOverdrawChosenAncestor(ChosenOptions& chosen, const Frontiers& frontiers, std::size_t position) {
    const std::size_t owner = chosen.nearestChosenAncestor(position);
    if (owner == 0)
        return false;
    return decide(overdraws, oddsQuotientBounds(chosen.layout(), frontiers, owner, position),
                  [&] { return oddsQuotientWith(chosen, owner, position); });
}
