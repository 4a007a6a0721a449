#pragma once

#include <optional>
#include <vector>

#include "solver/candidate_index.h"
#include "solver/candidate_queue.h"
#include "solver/frontier_table.h"
#include "solver/position_set.h"
#include "solver/preorder.h"
#include "solver/reserve.h"

// What the last search had to add up in walk order, and what it could decide
// from bounds: the benchmark shows these beside its timings.
struct SearchCounts {
    std::size_t revenuesAddedUp = 0; // residual revenues over small frontiers
    std::size_t revenuesBounded = 0; // over large frontiers, from running sums
    std::size_t revenuesSettled = 0; // over large frontiers, when bounds were not enough
    std::size_t reservesAddedUp = 0; // the root's frontier in walk order
};

// The working state of the strategy search, kept between clicks beside the
// option tree. Every search starts it afresh.
struct SearchState {
    CandidateQueue priorityQueue;    // candidates, highest revenue first
    Reserve c;                       // the reserve (see `reserveBetween`)
    double probOfChosen = 0;         // P: summed probabilities of a frontier
    double oddsQuotientOfChosen = 0; // Q: summed odds quotients of a frontier

    // The tree as the search laid it out, its unchosen revenues, the
    // positions of the chosen nodes, and the frontier of every position (the
    // root's gives the reserve).
    PreorderLayout layout;
    CandidateIndex candidates;
    PositionSet chosenPositions;
    FrontierTable frontiers;

    // While a search runs, the reserve may be known only by bounds: then
    // `c.value` is stale until the search needs the exact value.
    std::optional<FrontierBounds::Interval> reserveBetween;

    SearchCounts counts;
};
