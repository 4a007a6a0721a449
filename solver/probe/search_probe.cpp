/*
 * Reads a search's state in place through a reference, so a probe must not outlive that state and
 * sees whatever it holds at the time of the call.
 */
#include "solver/probe/search_probe.h"

#include <algorithm>

#include "solver/search/search_state.h"
#include "solver/strategy_solver.h"

SearchProbe::SearchProbe(const StrategySolver& solver)
    : state_(*solver.state_) {}

Reserve SearchProbe::reserve() const { return state_.reserve.exact(); }

SearchCounts SearchProbe::counts() const {
    return {state_.revenues.counts(), state_.reserve.timesAddedUp(), state_.chosen.frontierSteps(),
            state_.frontiers.runningSumJoins()};
}

std::vector<Node*> SearchProbe::queuedNodes() const {
    const CandidateQueue& queue = state_.priorityQueue;
    // Entries before nextFirst_ are skipped; those still waiting are the rest of first_ together
    // with later_, copied so that sorting leaves the queue untouched.
    std::vector<CandidateQueue::Entry> waiting(queue.first_.begin() + static_cast<std::ptrdiff_t>(queue.nextFirst_),
                                               queue.first_.end());
    waiting.insert(waiting.end(), queue.later_.begin(), queue.later_.end());
    // The arguments are swapped: a sorts before b when b is behind a, which puts the front
    // candidate first.
    std::sort(waiting.begin(), waiting.end(), [](const CandidateQueue::Entry& a, const CandidateQueue::Entry& b) {
        return CandidateQueue::Behind{}(b, a);
    });
    std::vector<Node*> nodes;
    for (const CandidateQueue::Entry& entry : waiting)
        nodes.push_back(state_.chosen.layout().node(entry.position));
    return nodes;
}

void SearchProbe::setExactFrontierLimit(StrategySolver& solver, std::size_t limit) {
    solver.state_->revenues.setExactFrontierLimit(limit);
}
