/*
 * Runs the search and then the report on one shared state, turning a zero denominator in either
 * into a diagnostic; the window opens only once the search has completed.
 */
#include "solver/find_strategy.h"

#include "solver/zero_denominator_error.h"

StrategyOutcome solveStrategy(OptionTree& tree, SearchState& state, SearchStep search, ReportStep report) {
    StrategyOutcome outcome;
    try {
        search(tree, state);
    } catch (const ZeroDenominatorError& error) {
        outcome.diagnostic = std::string("Strategii nelze najít. ") + error.what();
        return outcome;
    }
    // Set before reporting, so a report that stops halfway keeps it.
    outcome.opensWindow = true;
    try {
        report(tree, state, outcome.report);
    } catch (const ZeroDenominatorError& error) {
        // The window still shows the stakes written before the failure.
        outcome.diagnostic = std::string("Výpis sázek byl přerušen. ") + error.what();
    }
    return outcome;
}
