#pragma once

#include <string>

#include "solver/reserve.h"

// Rounds to 6 decimal places from the exact binary value, ties to even, and
// returns the nearest double to that decimal. Non-finite values pass unchanged.
double roundTo6(double x);

// The shortest digits that read back as exactly `x`, in plain notation with at
// least one digit after the point for decimal exponents -4..15 ("2.0", "0.0001",
// "-0.0") and scientific notation otherwise ("5e-05", "1e+16").
// Non-finite values show as "inf", "-inf" and "nan". Independent of the locale.
std::string displayNumber(double x);

// The reserve rounded to 6 places; the exact integer 1 shows as "1".
std::string displayReserve(const Reserve& reserve);
