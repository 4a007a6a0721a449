#pragma once

#include <cstddef>

#include "model/option_tree.h"

// The benchmark's trees, built with the model's own operations: three shapes
// in which most options are worth a bet, and a deep chain with one.

// Every option under "Lambda"; the probabilities add up to 0.95.
void buildFlat(OptionTree& tree, std::size_t count);

// Breadth first, each option with 4 to 8 children sharing 90 % of its
// parent's probability.
void buildBushy(OptionTree& tree, std::size_t count);

// One long chain, each option the only child of the one before with a
// slightly smaller probability and the same value, so that all are chosen.
void buildChain(OptionTree& tree, std::size_t count);

// One long chain of options worth nothing but one near the bottom.
void buildDeepChain(OptionTree& tree, std::size_t count);
