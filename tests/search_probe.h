#pragma once

#include <vector>

#include "model/node.h"
#include "solver/reserve.h"
#include "solver/search/search_state.h"
#include "solver/strategy_solver.h"

// What the tests and the benchmark read of a search beyond its outcome: of a
// search state of their own, or of the one a StrategySolver keeps.
class SearchProbe {
public:
    explicit SearchProbe(const StrategySolver& solver)
        : state_(solver.lastSearch()) {}
    explicit SearchProbe(const SearchState& state)
        : state_(state) {}

    // The reserve `c`, exact whether or not the search settled it.
    Reserve reserve() const { return state_.reserve.exact(); }
    // How the search got its numbers, and how much work that took.
    const SearchCounts& counts() const { return state_.counts; }
    // The candidates still waiting, front first: a copy of the queue, emptied.
    std::vector<Node*> queuedNodes() const {
        CandidateQueue waiting = state_.priorityQueue;
        std::vector<Node*> nodes;
        for (; !waiting.empty(); waiting.popFront())
            nodes.push_back(state_.chosen.layout().node(waiting.front().position));
        return nodes;
    }

private:
    const SearchState& state_;
};
