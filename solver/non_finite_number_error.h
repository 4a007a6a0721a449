#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a number the report would show is not finite. Finite odds can
// still get there: a stake times odds near the largest double overflows, and
// every stake below that option inherits the infinity (or, one level further,
// infinity minus infinity). A strategy with such a stake can be neither shown
// nor followed, so the find-strategy action stops with no window.
class NonFiniteNumberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Passes a finite `value` through and refuses any other. `what` and `option`
// name it for the diagnostic, as for a zero denominator.
inline double finiteOrThrow(double value, std::string_view what, const std::string* option = nullptr) {
    if (!std::isfinite(value)) {
        std::string message = "Výsledek není konečné číslo (kurzy jsou na výpočet příliš velké) při výpočtu: ";
        message += what;
        if (option != nullptr)
            message += " „" + *option + "“";
        throw NonFiniteNumberError(message);
    }
    return value;
}
