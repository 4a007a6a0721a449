#pragma once

#include <string>
#include <vector>

#include "model/option_tree.h"
#include "solver/search/search_state.h"

// The search and report exactly as the procedure reads, step by step: every
// walk a recursion over the whole tree, every frontier summed afresh. The
// program's own solver must give the same result to the last bit; the
// differential test holds the two side by side. Recursion limits it to trees
// of modest depth.
namespace reference {

// The reference keeps its own program-wide state, as the procedure does: the
// queue, the reserve `c` and the accumulators P and Q. It takes a
// SearchState only to share the program's signatures, and leaves it alone.
void findStrategy(OptionTree& tree, SearchState& unused);
void writeReport(OptionTree& tree, SearchState& unused, std::string& text);

// The reserve and the candidates still waiting after the last search, front first.
Reserve reserve();
std::vector<Node*> queuedNodes();

} // namespace reference
