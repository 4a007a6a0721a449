#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "model/option_tree.h"
#include "solver/strategy_solver.h"

// An option tree with the solver beside it, as the program holds them; a
// test may choose the solver's exact-frontier limit.
struct Bet {
    Bet() = default;
    explicit Bet(std::size_t exactFrontierLimit)
        : solver(exactFrontierLimit) {}

    OptionTree tree;
    StrategySolver solver;
};

// One option to add: `parent` is the position of the parent in `options`
// (0 is "Lambda").
struct OptionRow {
    std::string name;
    double odds;
    double prob;
    std::size_t parent = 0;
};

inline void addOptions(OptionTree& tree, const std::vector<OptionRow>& rows) {
    for (const auto& row : rows)
        updateTree(tree, row.parent, row.name, Odds{row.odds}, Probability{row.prob});
}

// A tree's rows as they were added, every number to the last bit, as
// {name, odds, prob, parent}: what a failing test prints of its tree.
inline std::string describe(const std::vector<OptionRow>& rows) {
    std::ostringstream text;
    text.precision(17);
    for (const OptionRow& row : rows)
        text << "  {\"" << row.name << "\", " << row.odds << ", " << row.prob << ", " << row.parent << "},\n";
    return text.str();
}

inline void addOptions(Bet& bet, const std::vector<OptionRow>& rows) { addOptions(bet.tree, rows); }

// The text one press of "Najdi strategii" shows; the diagnostic, if any, follows it.
inline std::string strategyText(Bet& bet) {
    const StrategyOutcome outcome = bet.solver.solve(bet.tree);
    return outcome.diagnostic.empty() ? outcome.report : outcome.report + "\n[" + outcome.diagnostic + "]";
}
