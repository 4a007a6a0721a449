#pragma once

#include <vector>

#include "model/node.h"
#include "solver/candidate_queue.h"
#include "solver/residual_revenues.h"

// The working state of the strategy search, kept between clicks beside the
// option tree: the candidate queue, and the residual revenues with the
// reserve. Every search starts both afresh; the report reads what the last
// search left.
struct SearchState {
    CandidateQueue priorityQueue; // candidates, highest revenue first
    ResidualRevenues revenues;

    // The reserve `c` after the last completed pass.
    const Reserve& c() const { return revenues.reserve(); }

    // The nodes waiting in the queue, front first.
    std::vector<Node*> queuedNodes() const {
        std::vector<Node*> nodes;
        for (const std::size_t position : priorityQueue.positions())
            nodes.push_back(revenues.layout().node(position));
        return nodes;
    }
};
