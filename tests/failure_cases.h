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
     "Strategii nelze najít. Dělení nulou (1 − Q = 0) při výpočtu: zbytková hodnota možnosti „A“"},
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

// The way a search that completes still yields a strategy no window can show:
// a chosen option with odds near the largest double and a stake above about
// 1 pays out more than a double holds, and the chosen option below it would
// get a stake of -inf. No window opens, and the diagnostic names that option.
// The strategy fuzzer looked for other ways over trees the dialog accepts
// (huge odds, tiny denominators, long chains) and found only this one.
struct NonFiniteCase {
    const char* label;
    std::vector<OptionRow> rows;
    std::string diagnostic; // without the line break the windows add
};

inline const std::vector<NonFiniteCase> kNonFiniteCases{
    // A's denominator 1 − A's odds ÷ A1's odds is 2^-52: A's stake is
    // 450359962737049.5, which times 10^308 overflows.
    {"StakeTimesHugeOddsOverflows",
     {{"A", 1e308, 0.5}, {"A1", 1.0000000000000002e308, 0.4, 1}},
     "Strategii nelze najít. Výsledek není konečné číslo (kurzy jsou na výpočet příliš velké) při výpočtu: "
     "sázka na možnost „A1“"},
    // No tiny denominator: A's stake is 1.840143, enough at odds 1.7 × 10^308.
    {"StakeAboveOneAtHugeOdds",
     {{"A", 1.6999999999999997e308, 0.6}, {"A1", 1.7976931348623157e308, 0.5, 1}},
     "Strategii nelze najít. Výsledek není konečné číslo (kurzy jsou na výpočet příliš velké) při výpočtu: "
     "sázka na možnost „A1“"},
};

inline void PrintTo(const NonFiniteCase& failure, std::ostream* os) {
    *os << failure.label << ":\n" << describe(failure.rows);
}
