#pragma once

#include "model/option_tree.h"
#include "solver/search/search_state.h"

// The greedy log-optimal search. It marks the options to bet on (`chosen`),
// keeps the residual revenues and the reserve `c` in `state`. All arithmetic
// is binary64 in a fixed order, so results are reproducible to the last bit.
// A zero denominator throws ZeroDenominatorError; marks and `c` then stay as
// they were when the search stopped.

// The whole search, from a reset to the last choice.
void findStrategy(OptionTree& tree, SearchState& state);

// The search pass by pass, for callers that watch it: startSearch empties the
// queue, sets `c` to the integer 1, resets the tree and queues the first
// candidates; each chooseNext makes one choice while the queue is not empty,
// the reserve exceeds 1e-08 and the front candidate's revenue exceeds the
// reserve by more than 1e-08, and returns the chosen node (null at the end).
// A front candidate that would overdraw its nearest chosen ancestor is passed
// over on the way, for good in this search. `c` is exact after each.
void startSearch(OptionTree& tree, SearchState& state);
Node* chooseNext(SearchState& state);
