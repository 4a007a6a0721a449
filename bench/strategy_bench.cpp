// Times one press of "Najdi strategii" (search and report) on trees built with
// the model's own operations, for three shapes and growing sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "model/option_tree.h"
#include "solver/find_strategy.h"

namespace {

// A spread of "value" factors between 0.9 and 1.6: odds are value ÷ prob, so a
// good share of the options is worth a bet and each pass changes the reserve.
double valueFor(std::size_t i) { return 0.9 + static_cast<double>((i * 37) % 71) / 100.0; }

// Every option under "Lambda"; the probabilities add up to 0.95.
void buildFlat(OptionTree& tree, std::size_t count) {
    const double prob = 0.95 / static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i)
        updateTree(tree, 0, "O" + std::to_string(i), valueFor(i) / prob, prob);
}

// Breadth first, each option with 4 to 8 children sharing 90 % of its
// parent's probability.
void buildBushy(OptionTree& tree, std::size_t count) {
    std::size_t parent = 0;
    std::size_t added = 0;
    while (added < count) {
        const std::size_t branching = 4 + parent % 5;
        const double prob = tree.optionNodes[parent]->prob * 0.9 / static_cast<double>(branching);
        for (std::size_t k = 0; k < branching && added < count; ++k, ++added)
            updateTree(tree, parent, "O" + std::to_string(added), valueFor(added) / prob, prob);
        ++parent;
    }
}

// One long chain: each option is the only child of the one before, with a
// slightly smaller probability.
void buildChain(OptionTree& tree, std::size_t count) {
    double prob = 0.9;
    for (std::size_t i = 0; i < count; ++i) {
        updateTree(tree, i, "O" + std::to_string(i), valueFor(i) / prob, prob);
        prob *= 0.999;
    }
}

template <void (*Build)(OptionTree&, std::size_t)>
void searchAndReport(benchmark::State& bench) {
    OptionTree tree;
    SearchState search;
    Build(tree, static_cast<std::size_t>(bench.range(0)));
    std::size_t chosen = 0;
    for (auto _ : bench) {
        const StrategyOutcome outcome = solveStrategy(tree, search);
        benchmark::DoNotOptimize(outcome.report.data());
        chosen = static_cast<std::size_t>(std::count(outcome.report.begin(), outcome.report.end(), '\n'));
    }
    bench.counters["chosen"] = static_cast<double>(chosen);
    bench.SetComplexityN(bench.range(0));
}

// Sizes from 10 up to where one search still finishes within seconds.
void sizesUpTo(benchmark::internal::Benchmark* bench, int largest) {
    for (int size = 10; size <= largest; size *= 10)
        bench->Arg(size);
    bench->Unit(benchmark::kMillisecond)->Complexity();
}

} // namespace

BENCHMARK(searchAndReport<buildFlat>)->Name("flat")->Apply([](auto* bench) { sizesUpTo(bench, 10000); }) -> Arg(30000);
BENCHMARK(searchAndReport<buildBushy>)->Name("bushy")->Apply([](auto* bench) { sizesUpTo(bench, 10000); });
BENCHMARK(searchAndReport<buildChain>)->Name("chain")->Apply([](auto* bench) { sizesUpTo(bench, 10000); });

BENCHMARK_MAIN();
