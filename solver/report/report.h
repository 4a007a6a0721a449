#pragma once

#include <string>

#include "solver/bookkeeping/preorder.h"
#include "solver/reserve.h"

// The strategy report of a search: `layout` is the tree as the search laid it
// out, with the `chosen` marks it left on the nodes, and `c` the reserve it
// found. One line per chosen option in tree order,
// "Vsadit na možnost {name} s kurzem {odds} částku: {stake}\n", each stake
// also kept in the node's `amount`, then "Nevsadit částku: {reserve}" with no
// line break. Throws ZeroDenominatorError; `text` then holds the
// stake lines written so far and no reserve line.
void writeReport(const PreorderLayout& layout, const Reserve& c, std::string& text);

// "Nevsadit částku: {reserve}", with no line break.
std::string reserveLine(const Reserve& reserve);
