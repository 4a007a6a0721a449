#include "solver/strategy_solver.h"

#include "solver/report/report.h"
#include "solver/search/search.h"
#include "solver/search/search_state.h"

StrategySolver::StrategySolver()
    : state_(std::make_unique<SearchState>()) {}

StrategySolver::~StrategySolver() = default;

StrategyOutcome StrategySolver::solve(OptionTree& tree) {
    SearchState& state = *state_;
    StrategyOutcome outcome =
        runFindStrategy([&] { findStrategy(tree, state); },
                        [&](std::string& text) { writeReport(state.chosen.layout(), state.reserve.value(), text); });
    if (!outcome.opensWindow)
        clearStakes(state.chosen.layout()); // no report, so no stakes
    return outcome;
}

Reserve StrategySolver::reserve() const { return state_->reserve.exact(); }

SearchCounts StrategySolver::counts() const { return state_->counts(); }

std::vector<Node*> StrategySolver::queuedNodes() const { return state_->queuedNodes(); }

void StrategySolver::setExactFrontierLimit(std::size_t limit) { state_->revenues.setExactFrontierLimit(limit); }
