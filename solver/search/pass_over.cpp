#include "solver/search/pass_over.h"

#include <optional>

namespace {

// The sign of 1 − Q′ from the owner's running sums, with the candidate
// joined in place of its own frontier: true when below zero, false when not,
// nothing when the sums are not kept or their bounds cannot tell.
std::optional<bool> overdrawFromBounds(const PreorderLayout& layout, const Frontiers& frontiers, std::size_t owner,
                                       std::size_t position) {
    const RunningSums* kept = frontiers.kept(owner);
    if (kept == nullptr)
        return std::nullopt;
    RunningSums joined = *kept;
    joined.join(*layout.node(position), frontiers.runningSumsOf(position));
    const auto denominator = joined.denominator(*layout.node(owner));
    if (denominator && denominator->high < 0)
        return true;
    if (denominator && denominator->low >= 0)
        return false;
    return std::nullopt;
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
    if (const auto decided = overdrawFromBounds(chosen.layout(), frontiers, owner, position))
        return *decided;
    return 1 - oddsQuotientWith(chosen, owner, position) < 0;
}
