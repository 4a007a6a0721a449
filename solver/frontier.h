#pragma once

#include <cstddef>

#include "solver/search_state.h"

// The frontier of a node: the chosen nodes below it, the node itself
// excluded, with no chosen node in between.
struct FrontierSums {
    double prob;         // P: their probabilities, summed in walk order
    double oddsQuotient; // Q: the node's odds ÷ their odds, summed in walk order
};

// Sets P and Q to 0, then adds up the frontier of the node at `position` of
// the layout into them, in preorder (`computeChosen`). Leaves the sums in
// `state` and returns them.
FrontierSums sumFrontier(SearchState& state, std::size_t position);
