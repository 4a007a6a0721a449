#pragma once

// The program's find-strategy action against the reference procedure's, to
// the last bit: for the differential test and the strategy fuzzer.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "option_rows.h"
#include "reference/reference_solver.h"
#include "search_probe.h"

namespace comparison {

// Everything a press of "Najdi strategii" leaves behind.
struct Result {
    StrategyOutcome outcome;
    Reserve c;
    std::vector<bool> chosen;
    std::vector<double> amount;
    std::vector<Node*> queue; // the candidates left waiting
};

inline Result snapshot(const Bet& state, StrategyOutcome outcome, Reserve c, std::vector<Node*> queue) {
    Result result{std::move(outcome), c, {}, {}, std::move(queue)};
    for (const Node* node : state.tree.optionNodes) {
        result.chosen.push_back(node->chosen);
        result.amount.push_back(node->amount);
    }
    return result;
}

// The find-strategy action over the reference procedure.
inline Result referenceResult(Bet& state) {
    StrategyOutcome outcome = reference::solve(state.tree);
    return snapshot(state, std::move(outcome), reference::reserve(), reference::queuedNodes());
}

inline Result programResult(Bet& state, StrategySolver& solver) {
    StrategyOutcome outcome = solver.solve(state.tree);
    const SearchProbe probe(solver);
    return snapshot(state, std::move(outcome), probe.reserve(), probe.queuedNodes());
}
inline Result programResult(Bet& state) { return programResult(state, state.solver); }

// The same double to the last bit. Not-a-number results compare equal among
// themselves: which operand's payload an operation passes on is the
// compiler's choice, and every one of them shows as "nan".
inline bool sameBits(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Compares bit for bit; describes the first difference.
inline std::string difference(const Result& expected, const Result& actual) {
    if (expected.outcome.opensWindow != actual.outcome.opensWindow)
        return "window opened: " + std::to_string(actual.outcome.opensWindow);
    if (expected.outcome.report != actual.outcome.report)
        return "report:\n" + actual.outcome.report + "\ninstead of\n" + expected.outcome.report;
    if (expected.outcome.diagnostic != actual.outcome.diagnostic)
        return "diagnostic: " + actual.outcome.diagnostic + " instead of " + expected.outcome.diagnostic;
    if (expected.c.isInteger != actual.c.isInteger || !sameBits(expected.c.value, actual.c.value))
        return "reserve " + std::to_string(actual.c.value) + " instead of " + std::to_string(expected.c.value);
    if (expected.queue != actual.queue)
        return "the candidates left in the queue";
    for (std::size_t i = 0; i < expected.chosen.size(); ++i) {
        if (expected.chosen[i] != actual.chosen[i])
            return "option " + std::to_string(i) + " chosen: " + std::to_string(actual.chosen[i]);
        if (!sameBits(expected.amount[i], actual.amount[i]))
            return "stake of option " + std::to_string(i);
    }
    return {};
}

} // namespace comparison
