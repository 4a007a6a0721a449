#pragma once

#include <cstddef>
#include <optional>

#include "solver/bookkeeping/bounded.h"
#include "solver/bookkeeping/chosen_options.h"
#include "solver/bookkeeping/frontiers.h"
#include "solver/reserve.h"

// The reserve `c` through one search: it answers the loop's two tests on c
// exactly, while keeping c as bounds from the root's running sums for as long
// as they can tell. It is added up in walk order only when they cannot, when
// asked to settle, and when a pass fails.
class SearchReserve {
public:
    // The loop's margin: an option is chosen only while 10^-8 < c and its
    // revenue exceeds c by more than 10^-8. Every comparison with it is made
    // on exact values: bounds decide only when they lie wholly on one side.
    static constexpr double kTolerance = 1e-08;

    SearchReserve(const ChosenOptions& chosen, const Frontiers& frontiers, SearchCounts& counts)
        : chosen_(chosen),
          frontiers_(frontiers),
          counts_(counts) {}

    // The integer 1, as every search starts.
    void reset();

    // The loop's tests on the reserve, "10^-8 < c" and "c < threshold", with
    // c read once for both: from its bounds when they tell, else from c
    // added up.
    bool allowsChoosingBelow(double threshold);

    // The reserve after the node at `chosen` was chosen (the reference
    // procedure's `recomputeC`), when that changed the root's frontier (it
    // has no chosen ancestor). On a zero denominator the reserve stays the
    // exact one of before that choice, and ZeroDenominatorError propagates.
    void afterChoosing(std::size_t chosen);

    // A pass that failed keeps the reserve of before its choice, made exact.
    void settleBefore(std::size_t chosen);

    // Makes c exact if only its bounds are known.
    void settle();

    // The reserve `c`: exact once settled.
    const Reserve& value() const { return c_; }

    // The exact reserve at any point of the search, settled or not; reading
    // it changes nothing, so a search that is watched takes the same path.
    Reserve exact() const;

private:
    double addedUp(std::size_t leftOut) const;
    void addUp(std::size_t leftOut);

    const ChosenOptions& chosen_;
    const Frontiers& frontiers_;
    SearchCounts& counts_;
    std::size_t rootFrontierChangesSeen_ = 0; // c is of the root's frontier after that many
    Reserve c_;
    std::optional<Bounded> bounds_; // while set, `c_` is stale
};
