#pragma once

#include <cstddef>
#include <string>

#include "solver/reserve.h"

// The number display rule: how the report shows each of its numbers. Every
// number the report writes goes through here.
//  - Odds in full: the shortest digits that read back as exactly the odds.
//  - Stakes rounded to 6 decimal places, then shown the same way.
//  - The reserve like a stake, except that the exact integer 1 of a search
//    that chose nothing shows as "1".
// The shortest digits are written in plain notation with at least one digit
// after the point for decimal exponents -4..15 ("2.0", "0.0001", "-0.0") and
// in scientific notation otherwise ("5e-05", "1e+16"). Non-finite values show
// as "inf", "-inf" and "nan". Independent of the locale.

// The longest number shown: a sign, 17 digits, a point and a five-character
// exponent ("-2.2250738585072014e-308"); the plain notation needs at most
// 23 ("-0.000" and 17 digits).
inline constexpr std::size_t kLongestNumber = 24;

// Rounds to 6 decimal places from the exact binary value, ties to even, and
// returns the nearest double to that decimal. Non-finite values pass unchanged.
double roundTo6(double x);

// Each number appended to `text` without a string of its own: the report
// writes a million of them.
void appendOdds(std::string& text, double odds);
void appendStake(std::string& text, double stake);
void appendReserve(std::string& text, const Reserve& reserve);
