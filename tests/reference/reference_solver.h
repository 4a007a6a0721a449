#pragma once

#include <string>
#include <vector>

#include "model/option_tree.h"
#include "solver/reserve.h"
#include "solver/strategy_outcome.h"

// The search and report exactly as the procedure reads, step by step: every
// walk a recursion over the whole tree, every frontier summed afresh. The
// program's own solver must give the same result to the last bit; the
// differential test holds the two side by side. Recursion limits it to trees
// of modest depth.
namespace reference {

// The reference keeps its own program-wide state, as the procedure does: the
// queue, the reserve `c` and the accumulators P and Q.
void findStrategy(OptionTree& tree);
void writeReport(OptionTree& tree, std::string& text);

void clearStakes(Node& node);

// The find-strategy action over these two steps. With no window there is no
// report, so no stakes.
inline StrategyOutcome solve(OptionTree& tree) {
    StrategyOutcome outcome =
        runFindStrategy([&] { findStrategy(tree); }, [&](std::string& text) { writeReport(tree, text); });
    if (!outcome.opensWindow)
        clearStakes(*tree.root);
    return outcome;
}

// The reserve and the candidates still waiting after the last search, front first.
Reserve reserve();
std::vector<Node*> queuedNodes();

} // namespace reference
