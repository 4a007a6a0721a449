/*
 * Runs the search step and then the report step on the same state, turning a zero denominator in
 * either one into a diagnostic instead of letting it escape.
 */
#include "solver/solve_strategy.h"

#include "solver/zero_denominator_error.h"

void reportSearch(OptionTree& /*laid out by the search*/, SearchState& state, std::string& text) {
    writeReport(state.frontiers.layout(), state.c(), text);
}

StrategyOutcome solveStrategy(OptionTree& tree, SearchState& state, SearchStep search, ReportStep report) {
    StrategyOutcome outcome;
    try {
        search(tree, state);
    } catch (const ZeroDenominatorError& error) {
        outcome.diagnostic = std::string("Strategii nelze najít. ") + error.what();
        // Returning here leaves opensWindow false and the report empty, so the report step never
        // runs on a search that stopped.
        return outcome;
    }
    outcome.opensWindow = true;
    try {
        report(tree, state, outcome.report);
    } catch (const ZeroDenominatorError& error) {
        // The window still shows the stakes written before the failure.
        outcome.diagnostic = std::string("Výpis sázek byl přerušen. ") + error.what();
    }
    return outcome;
}
