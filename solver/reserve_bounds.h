#pragma once

#include <cstddef>
#include <optional>

#include "model/node.h"

// The root's frontier as running sums, so that the search can compare the
// reserve without adding the frontier up again in walk order.
//
// The reserve is c = (root.prob − P) ÷ (1 − Q), where P and Q are sequential
// binary64 sums in walk order of the frontier's probabilities and of 1 ÷ odds
// (the root's odds are 1). The running sums T here are kept in any order; each
// update adds at most u·|T| to how far T can lie from the exact sum of the
// terms, and a sequential sum of k terms lies within γ(k−1)·Σ|terms| of that
// exact sum (u = 2^-53, γ(m) = m·u ÷ (1 − m·u)). Rounding is monotone, so the
// reserve lies between the quotients of the bounds' corners.
class ReserveBounds {
public:
    struct Interval {
        double low;
        double high;
    };

    void clear() { *this = {}; }
    void add(const Node& node) { change(node, +1); }    // the node joins the frontier
    void remove(const Node& node) { change(node, -1); } // the node leaves it

    // Bounds on the reserve the sequential sums give, or nothing when these
    // sums cannot tell: a term that is not finite, or a denominator that may
    // be zero or change sign.
    std::optional<Interval> reserve(double rootProb) const;

private:
    struct RunningSum {
        double total = 0;     // the terms added in any order
        double magnitude = 0; // the terms' absolute values, likewise
        double error = 0;     // how far `total` may lie from the exact sum
        double magnitudeError = 0;
        void change(double term, int sign);
        // Bounds on the sequential sum of `count` terms.
        std::optional<Interval> sequential(std::size_t count) const;
    };
    void change(const Node& node, int sign);

    RunningSum prob_;
    RunningSum inverseOdds_;
    std::size_t count_ = 0;
    std::size_t nonFinite_ = 0; // terms that are infinite or not a number
};
