#pragma once

#include <cstddef>

#include "solver/bookkeeping/chosen_options.h"
#include "solver/bookkeeping/frontiers.h"

// The program's own step, for soundness: whether choosing the candidate at
// `position` would turn 1 − Q of its nearest chosen ancestor V (the root does
// not count) below zero, Q summed in walk order over V's frontier with the
// candidate in place of its own frontier. V's stake would then leave a
// negative wealth in V's own outcome, which can happen; the search passes
// such a candidate over. A denominator of exactly zero, or not a number, is
// not below zero.
bool wouldOverdrawChosenAncestor(ChosenOptions& chosen, const Frontiers& frontiers, std::size_t position);
