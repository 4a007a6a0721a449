#pragma once

#include <vector>

#include "model/node.h"
#include "solver/bookkeeping/chosen_frontiers.h"
#include "solver/search/candidate_queue.h"
#include "solver/search/residual_revenues.h"
#include "solver/search/search_reserve.h"

// How the last search got its numbers: the benchmark shows these beside its
// timings.
struct SearchCounts {
    RevenueCounts revenues;
    std::size_t reservesAddedUp = 0; // the root's frontier in walk order
};

// The working state of the strategy search, kept between clicks beside the
// option tree. Every search starts it afresh; the report reads what the last
// search left.
struct SearchState {
    CandidateQueue priorityQueue;         // candidates, highest revenue first
    ChosenFrontiers frontiers;            // the layout, the chosen options and their frontiers
    ResidualRevenues revenues{frontiers}; // and the candidates among the options
    SearchReserve reserve{frontiers};     // `c`

    SearchState() = default;
    SearchState(const SearchState&) = delete; // its parts refer to `frontiers`
    SearchState& operator=(const SearchState&) = delete;

    // Frontiers of up to `limit` options are added up in walk order as they
    // change, larger ones kept as running sums; every limit gives the same
    // results. Takes effect at the next search.
    void setExactFrontierLimit(std::size_t limit) { revenues.setExactFrontierLimit(limit); }

    // The reserve `c` after the last completed pass.
    const Reserve& c() const { return reserve.value(); }

    SearchCounts counts() const { return {revenues.counts(), reserve.timesAddedUp()}; }

    // The nodes waiting in the queue, front first.
    std::vector<Node*> queuedNodes() const {
        std::vector<Node*> nodes;
        for (const std::size_t position : priorityQueue.positions())
            nodes.push_back(frontiers.layout().node(position));
        return nodes;
    }
};
