#pragma once

#include <string>

#include "model/option_tree.h"

// The least the core must do for a press, which no exact greedy search can do
// without: every option of `tree` as a candidate, sorted by revenue with ties
// in tree order, then one stake line each, both numbers through the number
// display, into text made room for as the report makes room for its own.
// Returns the text.
std::string floorReport(const OptionTree& tree);
