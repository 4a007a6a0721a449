#include "solver/frontier.h"

namespace {

// Adds the frontier of `node` into P and Q, with the odds of `rootNode` in
// the quotients. The walk never goes below a chosen node.
void computeChosen(SearchState& state, const Node& node, const Node& rootNode) {
    for (const auto& child : node.children) {
        if (child->chosen) {
            state.probOfChosen += child->prob;
            state.oddsQuotientOfChosen += rootNode.odds / child->odds;
        } else {
            computeChosen(state, *child, rootNode);
        }
    }
}

} // namespace

FrontierSums sumFrontier(SearchState& state, const Node& node) {
    state.probOfChosen = 0;
    state.oddsQuotientOfChosen = 0;
    computeChosen(state, node, node);
    return {state.probOfChosen, state.oddsQuotientOfChosen};
}
