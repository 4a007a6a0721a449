#pragma once

#include "solver/bookkeeping/chosen_options.h"
#include "solver/bookkeeping/frontiers.h"
#include "solver/search/candidate_queue.h"
#include "solver/search/residual_revenues.h"
#include "solver/search/search_reserve.h"

// The working state of the strategy search, kept between clicks beside the
// option tree: the search's parts, which search.cpp drives. Every search
// starts it afresh; the report reads what the last search left. Outside the
// solver it is reached only through StrategySolver, and read through
// SearchProbe.
struct SearchState {
    CandidateQueue priorityQueue;                 // candidates, highest revenue first
    ChosenOptions chosen;                         // the layout and the options chosen
    Frontiers frontiers{chosen};                  // their sizes and running sums
    ResidualRevenues revenues{chosen, frontiers}; // and the candidates among the options
    SearchReserve reserve{chosen, frontiers};     // `c`

    SearchState() = default;
    SearchState(const SearchState&) = delete; // its parts refer to each other
    SearchState& operator=(const SearchState&) = delete;
};
