#pragma once

// The reserve: the fraction of the bankroll kept back. A search starts it as the
// exact integer 1 (shown as "1"); the first choice turns it into a double.
struct Reserve {
    double value = 1;
    bool isInteger = true;

    static Reserve integerOne() { return {}; }
    static Reserve fromDouble(double value) { return {value, false}; }
};
