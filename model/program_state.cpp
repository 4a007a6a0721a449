/*
 * Starts the state with the root alone, at position 0.
 */
#include "model/program_state.h"

ProgramState::ProgramState() : root(std::make_unique<Node>("Lambda", 1.0, 1.0)) {
    options.push_back(root->name);
    optionNodes.push_back(root.get());
}
