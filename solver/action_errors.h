#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

// The two ways a computation stops the find-strategy action.

// Raised when a residual revenue, the reserve or a stake would divide by a zero
// denominator (1 − sum of odds quotients). It stops the find-strategy action.
class ZeroDenominatorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when a number the report would show is not finite. Finite odds can
// still get there: a stake times odds near the largest double overflows, and
// every stake below that option inherits the infinity (or, one level further,
// infinity minus infinity). A strategy with such a stake can be neither shown
// nor followed, so the find-strategy action stops with no window.
class NonFiniteNumberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
