#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/option_tree.h"
#include "solver/search/search_state.h"
#include "solver/solve_strategy.h"

// An option tree with the search's state beside it, as the program holds them.
struct Bet {
    OptionTree tree;
    SearchState search;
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
        updateTree(tree, row.parent, row.name, row.odds, row.prob);
}

inline void addOptions(Bet& bet, const std::vector<OptionRow>& rows) { addOptions(bet.tree, rows); }

// The text one press of "Najdi strategii" shows; the diagnostic, if any, follows it.
inline std::string strategyText(Bet& bet) {
    const StrategyOutcome outcome = solveStrategy(bet.tree, bet.search);
    return outcome.diagnostic.empty() ? outcome.report : outcome.report + "\n[" + outcome.diagnostic + "]";
}
