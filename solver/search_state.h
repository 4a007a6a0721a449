#pragma once

#include "solver/candidate_index.h"
#include "solver/candidate_queue.h"
#include "solver/preorder.h"
#include "solver/reserve.h"

// The working state of the strategy search, kept between clicks beside the
// option tree. Every search starts it afresh.
struct SearchState {
    CandidateQueue priorityQueue;    // candidates, highest revenue first
    Reserve c;                       // the reserve
    double probOfChosen = 0;         // P: summed probabilities of a frontier
    double oddsQuotientOfChosen = 0; // Q: summed odds quotients of a frontier

    // The tree as the last search laid it out, and its unchosen revenues.
    PreorderLayout layout;
    CandidateIndex candidates;
};
