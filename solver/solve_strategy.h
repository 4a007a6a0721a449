#pragma once

#include <string>

#include "model/option_tree.h"
#include "solver/report/report.h"
#include "solver/search/search.h"
#include "solver/search/search_state.h"

// What one press of "Najdi strategii" yields.
struct StrategyOutcome {
    bool opensWindow = false; // false when the search stopped on a zero denominator
    std::string report;       // the window's text: partial when the report stopped
    std::string diagnostic;   // a line for the standard error stream; empty when nothing failed
};

using SearchStep = void (*)(OptionTree&, SearchState&);
using ReportStep = void (*)(OptionTree&, SearchState&, std::string&);

// The program's report step: the report of the search just made in `state`.
void reportSearch(OptionTree& tree, SearchState& state, std::string& text);

// The find-strategy action: the search over the whole tree, then the report.
// The steps are the program's own unless others with the same contract are
// given (the tests hold a reference procedure against them).
StrategyOutcome solveStrategy(OptionTree& tree, SearchState& state, SearchStep search = findStrategy,
                              ReportStep report = reportSearch);
