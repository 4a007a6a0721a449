#pragma once

#include <string>

#include "model/program_state.h"

// Computes the stakes of the chosen options below and including `node`, given
// the running wealth `sum`, and appends one line per chosen option in preorder:
// "Vsadit na možnost {name} s kurzem {odds} částku: {stake}\n".
// Throws ZeroDenominatorError; the lines written before it stay in `text`.
void getAmount(ProgramState& state, Node& node, double sum, std::string& text);

// "Nevsadit částku: {reserve}", with no line break.
std::string reserveLine(const Reserve& reserve);

// The strategy report after a search: every stake line, then the reserve line.
// Throws ZeroDenominatorError; `text` then holds the stake lines written so far.
void writeReport(ProgramState& state, std::string& text);
