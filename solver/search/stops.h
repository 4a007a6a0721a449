#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "solver/action_errors.h"

// Where the program's computations stop the find-strategy action, with the
// diagnostic that says why. The reference procedure keeps guards of its own.

// The diagnostic's text: why, and `what` was being computed, for `option`
// when given. Put together only when an error is raised.
inline std::string stoppedAt(std::string_view why, std::string_view what, const std::string* option) {
    std::string message(why);
    message += " při výpočtu: ";
    message += what;
    if (option != nullptr)
        message += " „" + *option + "“";
    return message;
}

// Divides, refusing a zero denominator of either sign. `what` names the quantity
// being computed and `option`, when given, the option it belongs to.
inline double divideOrThrow(double numerator, double denominator, std::string_view what,
                            const std::string* option = nullptr) {
    if (denominator == 0.0)
        throw ZeroDenominatorError(stoppedAt("Dělení nulou (1 − Q = 0)", what, option));
    return numerator / denominator;
}

// Passes a finite `value` through and refuses any other, named as for a zero
// denominator.
inline double finiteOrThrow(double value, std::string_view what, const std::string* option = nullptr) {
    if (!std::isfinite(value))
        throw NonFiniteNumberError(
            stoppedAt("Výsledek není konečné číslo (kurzy jsou na výpočet příliš velké)", what, option));
    return value;
}
