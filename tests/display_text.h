#pragma once

// The number display rule as strings, for the tests: the program appends its
// numbers straight into the report's text (solver/report/number_display.h).
#include <string>

#include "solver/report/number_display.h"

// The shortest digits of `x`: how odds show.
inline std::string displayNumber(double x) {
    std::string text;
    appendOdds(text, x);
    return text;
}

// Rounded to 6 decimal places, then shown the same way: how stakes show.
inline std::string displayStake(double stake) {
    std::string text;
    appendStake(text, stake);
    return text;
}

inline std::string displayReserve(const Reserve& reserve) {
    std::string text;
    appendReserve(text, reserve);
    return text;
}
