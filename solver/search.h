#pragma once

#include "model/program_state.h"

// The greedy log-optimal search. Every walk is depth-first, a node before its
// children and children in the order they were added; all arithmetic is binary64
// in the order written, so results are reproducible to the last bit.
// `probOfChosen` and `oddsQuotientOfChosen` are called P and Q below.

// Clears the marks of the last search below and including `node`.
void resetTree(Node& node);

// Adds the frontier of `node` (the chosen nodes below it with no chosen node in
// between) into P and Q, with the odds of `rootNode` in the quotients.
void computeChosen(ProgramState& state, const Node& node, const Node& rootNode);

// Sets the reserve from the frontier of the root.
void recomputeC(ProgramState& state);

// Brings residual revenues up to date after `chosenNode` has been chosen.
void recomputeRevenue(ProgramState& state, Node& node, Node& chosenNode);

// The best unchosen node of the subtree whose revenue reaches `max`; on equal
// revenues the first in preorder wins. Null when there is none.
Node* findBestRevenue(Node& node, double max);

// Queues a candidate behind every waiting candidate of equal or higher revenue.
void addToPriorityQueue(ProgramState& state, Node& node);

// Queues the best candidate of each child of the root.
void findFirstRevenues(ProgramState& state);

// True when `first` is `node` or lies below it.
bool findSubTree(const Node& node, const Node& first);

// Starts a search from scratch: empties the queue, sets `c` to the integer 1,
// resets the tree and queues the first candidates.
void startSearch(ProgramState& state);

// One pass of the search: if the queue is not empty, the reserve exceeds 1e-08
// and the front candidate's revenue exceeds the reserve by more than 1e-08,
// chooses that candidate and updates revenues, queue and reserve.
// Returns the chosen node, or null when the search is over.
Node* chooseNext(ProgramState& state);

// The whole search: marks the chosen options and leaves the reserve in `c`.
// Throws ZeroDenominatorError; marks and `c` then stay as they were when it stopped.
void findStrategy(ProgramState& state);
