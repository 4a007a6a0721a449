#pragma once

#include <string>
#include <vector>

#include "model/option_tree.h"
#include "solver/search_state.h"

// The search and report exactly as the procedure reads, step by step: every
// walk a recursion over the whole tree, every frontier summed afresh. The
// program's own solver must give the same result to the last bit; the
// differential test holds the two side by side. Recursion limits it to trees
// of modest depth.
namespace reference {

// One choice per call, as the program's chooseNext: null when the search is over.
void startSearch(OptionTree& tree, SearchState& state);
Node* chooseNext(OptionTree& tree, SearchState& state);

void findStrategy(OptionTree& tree, SearchState& state);

// The candidates still waiting after the last search, front first.
std::vector<Node*> queuedNodes();
void writeReport(OptionTree& tree, SearchState& state, std::string& text);

} // namespace reference
