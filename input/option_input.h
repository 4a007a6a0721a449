#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "model/option_numbers.h"

// The verdict on the texts of the new-option dialog.
namespace optioninput {

struct Accepted {
    Odds odds;
    Probability prob;
};

// A check failed: the dialog stays open and says nothing.
struct Rejected {};

// A non-empty odds or probability text that the program cannot count with:
// not a number at all, or a number too large in magnitude for a finite
// double ("1e400"), which would otherwise become infinite odds.
struct NotANumber {
    std::string field; // "kurz" or "pravděpodobnost"
    std::string text;
    bool tooLarge = false;
};

using Verdict = std::variant<Accepted, Rejected, NotANumber>;

// Runs the checks in order: odds (empty or below 1), probability (empty, below 0
// or above 1), name (empty). A text is parsed only when it is not empty; the
// first text that is not a number, or not a finite one, odds first, decides
// the verdict at once.
Verdict check(std::string_view name, std::string_view oddsText, std::string_view probText);

// One line for the standard error stream.
std::string diagnostic(const NotANumber& notANumber);

} // namespace optioninput
