#pragma once

#include <string>
#include <vector>

#include "option_rows.h"

// The two ways ordinary input reaches a zero denominator, for every test that
// shows what follows: the search stops, the options chosen so far keep their
// marks, the reserve keeps its last value, no window opens, and the
// diagnostic names what was being computed.
struct FailureCase {
    const char* label;
    std::vector<OptionRow> rows;
    std::vector<std::string> chosenAfter;
    double reserveAfter;
    std::string diagnostic; // without the line break the windows add
};

inline const std::vector<FailureCase> kFailureCases{
    // A is chosen, then A1 at A's odds: A's residual revenue divides by 1 − 3/3.
    {"ChildWithParentsOdds",
     {{"A", 3, 0.5}, {"A1", 3, 0.4, 1}},
     {"A", "A1"},
     0.7499999999999999,
     "Strategii nelze najít. Dělení nulou (1 − Q = 0) při výpočtu: zbytkový výnos možnosti „A“"},
    // A and B are chosen: the reserve divides by 1 − 1/2 − 1/2.
    {"ReciprocalOddsSumToOne",
     {{"A", 2, 0.6}, {"B", 2, 0.6}},
     {"A", "B"},
     0.8,
     "Strategii nelze najít. Dělení nulou (1 − Q = 0) při výpočtu: rezerva"},
};

inline void PrintTo(const FailureCase& failure, std::ostream* os) {
    *os << failure.label << ":\n" << describe(failure.rows);
}
