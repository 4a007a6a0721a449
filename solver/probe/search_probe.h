#pragma once

#include <cstddef>
#include <vector>

#include "model/node.h"
#include "solver/reserve.h"
#include "solver/search/search_counts.h"

class StrategySolver;
struct SearchState;

// What the tests and the benchmark read of a search beyond its outcome, and
// the one setting they turn. The windows never see it: their layer check
// allows the solver's top-level headers alone, and this one lies below.
class SearchProbe {
public:
    // The search that `solver` made last, or the one in `state`.
    explicit SearchProbe(const StrategySolver& solver);
    explicit SearchProbe(const SearchState& state)
        : state_(state) {}

    // The reserve `c`, exact whether or not the search settled it.
    Reserve reserve() const;
    // How the search got its numbers, and how much work that took.
    SearchCounts counts() const;
    // The candidates still waiting, front first.
    std::vector<Node*> queuedNodes() const;

    // Frontiers of up to `limit` options are added up in walk order as they
    // change, larger ones kept as running sums (residual_revenues.h). Takes
    // effect at the next search. The tests turn it down to send decisions
    // through the bounds.
    static void setExactFrontierLimit(StrategySolver& solver, std::size_t limit);

private:
    const SearchState& state_;
};
