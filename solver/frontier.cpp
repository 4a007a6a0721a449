#include "solver/frontier.h"

FrontierSums sumFrontier(SearchState& state, std::size_t position) {
    const PreorderLayout& layout = state.layout;
    const Node& owner = *layout.nodes[position];
    state.probOfChosen = 0;
    state.oddsQuotientOfChosen = 0;
    // `computeChosen`: through the subtree in preorder, never below a chosen node.
    for (std::size_t below = position + 1; below < layout.end[position];) {
        const Node& node = *layout.nodes[below];
        if (node.chosen) {
            state.probOfChosen += node.prob;
            state.oddsQuotientOfChosen += owner.odds / node.odds;
            below = layout.end[below];
        } else {
            ++below;
        }
    }
    return {state.probOfChosen, state.oddsQuotientOfChosen};
}
