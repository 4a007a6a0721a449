/*
 * Always throws, so control never returns to the caller.
 */
#include "solver/action_errors.h"

void throwZeroDenominator(std::string_view what, const std::string* option) {
    throw ZeroDenominatorError(stoppedAt("Dělení nulou (1 − Q = 0)", what, option));
}
