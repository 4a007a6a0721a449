#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/option_tree.h"
#include "solver/report.h"
#include "solver/search.h"

// One option to add: `parent` is the position of the parent in `options`
// (0 is "Lambda").
struct OptionRow {
    std::string name;
    double odds;
    double prob;
    std::size_t parent = 0;
};

inline void addOptions(ProgramState& state, const std::vector<OptionRow>& rows) {
    for (const auto& row : rows)
        updateTree(state, row.parent, row.name, row.odds, row.prob);
}

// What one press of the find-strategy button writes.
inline std::string strategyText(ProgramState& state) {
    findStrategy(state);
    std::string text;
    writeReport(state, text);
    return text;
}
