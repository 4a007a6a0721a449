#pragma once

#include <cstddef>
#include <string>

#include "model/program_state.h"

// Adds a new option as the last child of the node registered at `parentPosition`
// in `options`, and registers its name and node at the end of both lists.
// Parents are picked by position so that repeated names stay unambiguous.
// Returns the new node.
Node& updateTree(ProgramState& state, std::size_t parentPosition, std::string name,
                 double odds, double prob);
