#pragma once

#include "solver/bookkeeping/chosen_options.h"
#include "solver/bookkeeping/frontiers.h"
#include "solver/bookkeeping/search_counts.h"
#include "solver/search/candidate_queue.h"
#include "solver/search/residual_revenues.h"
#include "solver/search/search_reserve.h"

// The working state of the strategy search, kept between clicks beside the
// option tree: the search's parts, which search.cpp drives. Every search
// starts it afresh; the report reads what the last search left. The windows
// reach it only through StrategySolver; the tests and the benchmark make
// their own, or read the one a StrategySolver keeps.
struct SearchState {
    SearchCounts counts;                              // the work of the search under way, or the last
    CandidateQueue priorityQueue;                     // candidates, highest revenue first
    ChosenOptions chosen{counts};                     // the layout and the options chosen
    Frontiers frontiers{chosen, counts};              // their sizes and running sums
    ResidualRevenues revenues;                        // and the candidates among the options
    SearchReserve reserve{chosen, frontiers, counts}; // `c`

    explicit SearchState(std::size_t exactFrontierLimit = ResidualRevenues::kDefaultExactFrontierLimit)
        : revenues(chosen, frontiers, counts, exactFrontierLimit) {}
    SearchState(const SearchState&) = delete; // its parts refer to each other
    SearchState& operator=(const SearchState&) = delete;
};
