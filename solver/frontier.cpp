#include "solver/frontier.h"

std::vector<std::size_t> frontierOf(const SearchState& state, std::size_t position) {
    // The next chosen position after a frontier node's subtree is the next
    // frontier node: the walk never goes below a chosen node.
    const auto& chosen = state.chosenPositions;
    const auto end = state.layout.end(position);
    std::vector<std::size_t> frontier;
    for (std::size_t next = chosen.nextFrom(position + 1); next != PositionSet::kNone && next < end;
         next = chosen.nextFrom(state.layout.end(next)))
        frontier.push_back(next);
    return frontier;
}

FrontierSums sumFrontier(SearchState& state, std::size_t position) {
    return sumFrontier(state, position, frontierOf(state, position));
}
