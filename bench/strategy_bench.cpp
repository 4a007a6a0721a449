// Times one press of "Najdi strategii" (search and report) on trees built with
// the model's own operations, for three shapes and growing sizes.
#include <benchmark/benchmark.h>

#include <string>

#include "model/option_tree.h"
#include "solver/report.h"
#include "solver/search.h"

namespace {

// Odds and probabilities that make many options worth betting on, with no two
// nested options of equal odds.
double oddsFor(std::size_t i) { return 2.0 + static_cast<double>(i % 97) / 10.0; }

// Every option under "Lambda"; the probabilities add up to about 1.
void buildFlat(ProgramState& state, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const double odds = oddsFor(i);
        updateTree(state, 0, "O" + std::to_string(i), odds, 1.1 / odds / static_cast<double>(count) * 3);
    }
}

// Breadth-first, each option with 4 to 8 children; a child's probability is a
// share of its parent's.
void buildBushy(ProgramState& state, std::size_t count) {
    std::size_t parent = 0;
    std::size_t added = 0;
    while (added < count) {
        const std::size_t branching = 4 + parent % 5;
        const double parentProb = state.optionNodes[parent]->prob;
        for (std::size_t k = 0; k < branching && added < count; ++k, ++added) {
            const double odds = oddsFor(added) * (parent == 0 ? 1.0 : 1.5);
            updateTree(state, parent, "O" + std::to_string(added), odds, parentProb / static_cast<double>(branching) * 1.2);
        }
        ++parent;
    }
}

// One long chain: each option is the only child of the one before, with a
// slightly smaller probability and higher odds.
void buildChain(ProgramState& state, std::size_t count) {
    double prob = 0.9;
    double odds = 1.2;
    for (std::size_t i = 0; i < count; ++i) {
        updateTree(state, i, "O" + std::to_string(i), odds, prob);
        prob *= 0.999;
        odds = odds / 0.999 + 0.001;
    }
}

template <void (*Build)(ProgramState&, std::size_t)>
void searchAndReport(benchmark::State& bench) {
    ProgramState state;
    Build(state, static_cast<std::size_t>(bench.range(0)));
    std::size_t chosen = 0;
    for (auto _ : bench) {
        findStrategy(state);
        std::string text;
        writeReport(state, text);
        benchmark::DoNotOptimize(text.data());
        chosen = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }
    bench.counters["chosen"] = static_cast<double>(chosen);
    bench.SetComplexityN(bench.range(0));
}

} // namespace

BENCHMARK(searchAndReport<buildFlat>)->Name("flat")->RangeMultiplier(10)->Range(10, 100000)
    ->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(searchAndReport<buildBushy>)->Name("bushy")->RangeMultiplier(10)->Range(10, 100000)
    ->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(searchAndReport<buildChain>)->Name("chain")->RangeMultiplier(10)->Range(10, 10000)
    ->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
