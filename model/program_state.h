#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/node.h"

// The reserve: the fraction of the bankroll kept back. A search starts it as the
// exact integer 1 (shown as "1"); the first choice turns it into a double.
struct Reserve {
    double value = 1;
    bool isInteger = true;

    static Reserve integerOne() { return {}; }
    static Reserve fromDouble(double value) { return {value, false}; }
};

// Everything the program keeps between clicks, owned by whoever starts the
// program and handed by reference to the free functions that act on it.
struct ProgramState {
    ProgramState();

    std::unique_ptr<Node> root;       // "Lambda", the certain event
    std::vector<std::string> options; // names of all options, "Lambda" first
    std::vector<Node*> optionNodes;   // the node of each `options` entry, same order

    // Working state of the strategy search.
    std::deque<Node*> priorityQueue;  // candidates, highest revenue first
    Reserve c;                        // the reserve
    double probOfChosen = 0;          // P: summed probabilities of a frontier
    double oddsQuotientOfChosen = 0;  // Q: summed odds quotients of a frontier
};
