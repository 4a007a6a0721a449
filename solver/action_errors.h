#pragma once

#include <stdexcept>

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
