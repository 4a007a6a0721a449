#pragma once

#include <cstddef>
#include <vector>

#include "solver/bookkeeping/position_set.h"
#include "solver/bookkeeping/preorder.h"

// The frontier of a node: the chosen nodes below it, the node itself
// excluded, with no chosen node in between.
struct FrontierSums {
    double prob = 0;         // P: their probabilities, summed in walk order
    double oddsQuotient = 0; // Q: the node's odds ÷ their odds, summed in walk order

    // Adds the next member in walk order. Every frontier sum the program
    // makes, in the search and in the report, goes through here, so that
    // both give the same bits.
    void add(double ownerOdds, double memberProb, double memberOdds) {
        prob += memberProb;
        oddsQuotient += ownerOdds / memberOdds;
    }
};

// Calls `visit` with each member of the frontier of the node at `position`,
// in preorder, which is the walk order of the procedure: the walk never goes
// below a chosen node, so the next chosen position after a member's subtree
// is the next member.
template <typename Visit>
void forEachFrontierMember(const PreorderLayout& layout, const PositionSet& chosen, std::size_t position,
                           Visit&& visit) {
    const std::size_t end = layout.end(position);
    for (std::size_t next = chosen.nextFrom(position + 1); next != PositionSet::kNone && next < end;
         next = chosen.nextFrom(layout.end(next)))
        visit(next);
}

// The sums over `members`, a frontier of the node at `owner` given in walk order.
template <typename Members>
FrontierSums sumFrontier(const PreorderLayout& layout, std::size_t owner, const Members& members) {
    const double ownerOdds = layout.odds(owner);
    FrontierSums sums;
    for (const std::size_t member : members)
        sums.add(ownerOdds, layout.prob(member), layout.odds(member));
    return sums;
}
