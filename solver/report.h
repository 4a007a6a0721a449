#pragma once

#include <string>

#include "model/option_tree.h"
#include "solver/search_state.h"

// The strategy report of the last search of `tree`. It follows that search
// with nothing added in between (the find-strategy action runs both), and
// reads the marks, the layout and the reserve the search left. One line per
// chosen option in tree order,
// "Vsadit na možnost {name} s kurzem {odds} částku: {stake}\n", each stake
// also kept in the node's `amount`, then "Nevsadit částku: {reserve}" with no
// line break. Throws ZeroDenominatorError; `text` then holds the
// stake lines written so far and no reserve line.
void writeReport(OptionTree& tree, SearchState& state, std::string& text);

// "Nevsadit částku: {reserve}", with no line break.
std::string reserveLine(const Reserve& reserve);
