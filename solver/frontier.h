#pragma once

#include <cstddef>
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
// returns them. `enclosing`, when given, is the frontier of an ancestor with
// no chosen node between it and this node: this node's frontier is the part
// of it inside this node's subtree, and is read from there.
FrontierSums sumFrontier(SearchState& state, std::size_t position);
FrontierSums sumFrontier(SearchState& state, std::size_t position, const std::vector<std::size_t>& enclosing);
