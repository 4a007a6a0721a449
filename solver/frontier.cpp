#include "solver/frontier.h"

FrontierSums sumFrontier(SearchState& state, std::size_t position) {
    const PreorderLayout& layout = state.layout;
    const Node& owner = *layout.nodes[position];
    state.probOfChosen = 0;
    state.oddsQuotientOfChosen = 0;
    // `computeChosen`: the chosen nodes of the subtree in preorder, never
    // going below one. The next chosen position after a frontier node's
    // subtree is the next frontier node.
    const auto& chosen = state.chosenPositions;
    for (auto next = chosen.upper_bound(position); next != chosen.end() && *next < layout.end[position];
         next = chosen.lower_bound(layout.end[*next])) {
        const Node& node = *layout.nodes[*next];
        state.probOfChosen += node.prob;
        state.oddsQuotientOfChosen += owner.odds / node.odds;
    }
    return {state.probOfChosen, state.oddsQuotientOfChosen};
}
