#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a residual revenue, the reserve or a stake would divide by a zero
// denominator (1 − sum of odds quotients). It stops the find-strategy action.
class ZeroDenominatorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Divides, refusing a zero denominator of either sign. `what` names the quantity
// being computed and `option`, when given, the option it belongs to, for the
// diagnostic; the text is put together only when it is needed.
inline double divideOrThrow(double numerator, double denominator, std::string_view what,
                            const std::string* option = nullptr) {
    if (denominator == 0.0) {
        std::string message = "Dělení nulou (1 − Q = 0) při výpočtu: ";
        message += what;
        if (option != nullptr)
            message += " „" + *option + "“";
        throw ZeroDenominatorError(message);
    }
    return numerator / denominator;
}
