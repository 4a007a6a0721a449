#pragma once

#include <string>

namespace reference {

// The number display rule as the program's (solver/report/number_display.h),
// written independently of it.
std::string displayNumber(double x);

// Rounds to 6 decimal places by a route of its own: the exact decimal
// expansion that printf("%.6f") writes (the exact binary value, ties to
// even), read back with strtod, both in the "C" locale whatever the
// program's.
double roundTo6(double x);

std::string displayStake(double stake);
std::string displayReserve(bool isIntegerOne, double value);

} // namespace reference
