#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "solver/search_state.h"

// The frontier of a node: the chosen nodes below it, the node itself
// excluded, with no chosen node in between.
struct FrontierSums {
    double prob;         // P: their probabilities, summed in walk order
    double oddsQuotient; // Q: the node's odds ÷ their odds, summed in walk order
};

// The frontier of the node at `position` of the layout, as positions in
// preorder (the walk order of `computeChosen`).
std::vector<std::size_t> frontierOf(const SearchState& state, std::size_t position);

// Sets P and Q to 0, then adds up the frontier of the node at `position`
// into them in walk order (`computeChosen`). Leaves the sums in `state` and
// returns them. `frontier`, when given, is that frontier, already found.
FrontierSums sumFrontier(SearchState& state, std::size_t position);
inline FrontierSums sumFrontier(SearchState& state, std::size_t position, std::span<const std::size_t> frontier) {
    const PreorderLayout& layout = state.layout;
    const double ownerOdds = layout.odds(position);
    double prob = 0;
    double oddsQuotient = 0;
    for (const std::size_t member : frontier) {
        prob += layout.prob(member);
        oddsQuotient += ownerOdds / layout.odds(member);
    }
    state.probOfChosen = prob;
    state.oddsQuotientOfChosen = oddsQuotient;
    return {prob, oddsQuotient};
}
