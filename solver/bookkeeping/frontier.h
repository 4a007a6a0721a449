#pragma once

#include <cstddef>

#include "solver/bookkeeping/preorder.h"

// P and Q of a frontier: the chosen nodes below a node, the node itself
// excluded, with no chosen node in between.
struct FrontierSums {
    double prob = 0;         // P: their probabilities, summed in walk order
    double oddsQuotient = 0; // Q: the node's odds ÷ their odds, summed in walk order

    // Adds the next member in walk order: the member's probability, and the
    // owner's odds over the member's. Every frontier sum the program makes,
    // in the search and in the report, goes through here, so that both give
    // the same bits.
    void add(double ownerOdds, const PreorderLayout& layout, std::size_t member) {
        prob += layout.prob(member);
        oddsQuotient += ownerOdds / layout.odds(member);
    }
};

// The sums over `members`, a frontier of the node at `owner` given in walk order.
template <typename Members>
FrontierSums sumOfMembers(const PreorderLayout& layout, std::size_t owner, const Members& members) {
    const double ownerOdds = layout.odds(owner);
    FrontierSums sums;
    for (const std::size_t member : members)
        sums.add(ownerOdds, layout, member);
    return sums;
}
