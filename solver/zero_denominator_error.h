#pragma once

#include <stdexcept>
#include <string>

// Raised when a residual revenue, the reserve or a stake would divide by a zero
// denominator (1 − sum of odds quotients). It stops the find-strategy action.
class ZeroDenominatorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Divides, refusing a zero denominator of either sign. `what` names the quantity
// being computed, for the diagnostic.
inline double divideOrThrow(double numerator, double denominator, const std::string& what) {
    if (denominator == 0.0)
        throw ZeroDenominatorError("Dělení nulou (1 − Q = 0) při výpočtu: " + what);
    return numerator / denominator;
}
