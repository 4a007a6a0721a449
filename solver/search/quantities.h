#pragma once

#include <string>
#include <string_view>

#include "model/node.h"
#include "solver/bookkeeping/bounded.h"
#include "solver/search/stops.h"

// The program's quantities, each written once over its number type: double
// for the value the procedure computes, to the last bit, and Bounded for
// bounds on that same double from the bounds on P and Q that the running
// sums give. The search and the report take every formula from here, so
// changing one is one edit here, and one in the reference procedure, which
// works everything out by its own route.

// What is being computed, for the diagnostic of a zero denominator. The
// option is given by the layout's slot for its node, which is read only for
// the diagnostic: working out a quantity never reaches into the nodes.
struct Computing {
    std::string_view what;
    Node* const* option = nullptr;
};

// The exact quotient stops the action on a zero denominator; bounds whose
// denominator may be zero cannot tell.
inline double divide(double numerator, double denominator, const Computing& computing) {
    if (denominator != 0.0) [[likely]]
        return numerator / denominator;
    return divideOrThrow(numerator, denominator, computing.what,
                         computing.option == nullptr ? nullptr : &(*computing.option)->name);
}
inline Bounded divide(Bounded numerator, Bounded denominator, const Computing& /*computing*/) {
    return numerator / denominator;
}

// 1 − Q: the denominator of the residual revenue and the reserve, and what
// the pass-over rule reads the sign of.
template <typename Number>
Number denominatorOf(Number oddsQuotient) {
    return 1.0 - oddsQuotient;
}

// ((prob − P) × odds) ÷ (1 − Q): the residual revenue of an option with odds
// `odds` and probability `prob` whose frontier sums are P and Q. With
// nothing chosen below it, P = Q = 0, it is prob × odds to the bit.
template <typename Number>
Number residualRevenue(double prob, double odds, Number P, Number Q, Node* const& option) {
    return divide((prob - P) * odds, denominatorOf(Q), {"zbytková hodnota možnosti", &option});
}

// (root.prob − P) ÷ (1 − Q) over the root's frontier: the reserve.
template <typename Number>
Number reserveOf(double rootProb, Number P, Number Q) {
    return divide(rootProb - P, denominatorOf(Q), {"rezerva"});
}

// ((prob − P) ÷ (1 − Q)) − (wealth ÷ odds): the stake on a chosen option
// whose frontier sums are P and Q, where `wealth` is what the stakes above
// it leave in its outcomes (the reserve, for one under the root).
inline double stakeOf(double prob, double odds, double P, double Q, double wealth, Node* const& option) {
    return divide(prob - P, denominatorOf(Q), {"sázka na možnost", &option}) - (wealth / odds);
}
