#pragma once

#include <deque>

#include "model/node.h"
#include "solver/reserve.h"

// The working state of the strategy search, kept between clicks beside the
// option tree. Every search starts it afresh.
struct SearchState {
    std::deque<Node*> priorityQueue; // candidates, highest revenue first
    Reserve c;                       // the reserve
    double probOfChosen = 0;         // P: summed probabilities of a frontier
    double oddsQuotientOfChosen = 0; // Q: summed odds quotients of a frontier
};
