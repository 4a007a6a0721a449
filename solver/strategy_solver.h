#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/node.h"
#include "model/option_tree.h"
#include "solver/reserve.h"
#include "solver/search_counts.h"
#include "solver/strategy_outcome.h"

struct SearchState;

// The solver as the rest of the program sees it: the find-strategy action.
// It keeps the search's working state between presses, so that a press over
// a large tree reuses the memory of the last one; that state is its own.
class StrategySolver {
public:
    StrategySolver();
    ~StrategySolver();
    StrategySolver(const StrategySolver&) = delete;
    StrategySolver& operator=(const StrategySolver&) = delete;

    // One press of "Najdi strategii": the search over the whole tree, then
    // the report. Marks the chosen options and writes every stake into the
    // nodes, where the tests read them; the windows show only the outcome.
    StrategyOutcome solve(OptionTree& tree);

    // What the last search left, for the tests and the benchmark: the reserve
    // `c`, how it got its numbers, and the candidates still waiting, front
    // first.
    Reserve reserve() const;
    SearchCounts counts() const;
    std::vector<Node*> queuedNodes() const;

    // Frontiers of up to `limit` options are added up in walk order as they
    // change, larger ones kept as running sums (residual_revenues.h). Takes
    // effect at the next search. For the tests, which turn it down to send
    // decisions through the bounds.
    void setExactFrontierLimit(std::size_t limit);

private:
    std::unique_ptr<SearchState> state_;
};
