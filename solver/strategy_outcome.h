#pragma once

#include <string>

#include "solver/action_errors.h"

// What one press of "Najdi strategii" yields.
struct StrategyOutcome {
    bool opensWindow = false; // false when the search stopped, or a stake came out infinite
    std::string report;       // the window's text: partial when the report stopped
    std::string diagnostic;   // a line for the standard error stream; empty when nothing failed
};

// The find-strategy action around a search step and a report step: the search
// over the whole tree, then the report into the window's text, and what each
// failure means for the window. `search()` and `report(std::string& text)`
// throw ZeroDenominatorError to stop; `report` throws NonFiniteNumberError
// for a number it cannot show, and then no window opens at all, as after a
// search that stopped. The program runs it with its own steps
// (StrategySolver); the tests run it with the reference procedure's, and with
// steps that fail on purpose.
template <typename Search, typename Report>
StrategyOutcome runFindStrategy(Search&& search, Report&& report) {
    StrategyOutcome outcome;
    try {
        search();
    } catch (const ZeroDenominatorError& error) {
        outcome.diagnostic = std::string("Strategii nelze najít. ") + error.what();
        return outcome;
    }
    outcome.opensWindow = true;
    try {
        report(outcome.report);
    } catch (const ZeroDenominatorError& error) {
        // The window still shows the stakes written before the failure.
        outcome.diagnostic = std::string("Výpis sázek byl přerušen. ") + error.what();
    } catch (const NonFiniteNumberError& error) {
        outcome = StrategyOutcome{false, "", std::string("Strategii nelze najít. ") + error.what()};
    }
    return outcome;
}
