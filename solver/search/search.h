#pragma once

#include "model/node.h"
#include "model/option_tree.h"
#include "solver/search/search_state.h"

// The greedy log-optimal search. It marks the options to bet on (`chosen`),
// keeps the residual revenues and the reserve `c` in `state`. All arithmetic
// is binary64 in a fixed order, so results are reproducible to the last bit.
// A zero denominator throws ZeroDenominatorError; marks and `c` then stay as
// they were when the search stopped.

// The whole search: startSearch, chooseNext until it returns null, and the
// reserve settled for the report.
void findStrategy(OptionTree& tree, SearchState& state);

// The search pass by pass, the same code findStrategy runs. startSearch
// empties the queue, sets `c` to the integer 1, resets the tree and queues
// the first candidates. Each chooseNext makes one choice while the loop's
// tests allow (search_reserve.h), and returns the chosen node (null at the
// end). A front candidate that would overdraw its nearest chosen ancestor is
// passed over on the way, for good in this search. Between passes `c` may be
// held as bounds; `state.reserve.exact()` reads it without changing the path.
void startSearch(OptionTree& tree, SearchState& state);
Node* chooseNext(SearchState& state);
