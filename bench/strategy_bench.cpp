// Times one press of "Najdi strategii" (search and report) on trees built with
// the model's own operations: three shapes in which most options are worth a
// bet, and a deep chain with one, from 1,000 to 1,000,000 options. Where the
// straightforward reference procedure finishes in seconds it is timed too, in
// the same run, for the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "model/option_tree.h"
#include "reference/reference_solver.h"
#include "solver/find_strategy.h"

namespace {

// A spread of "value" factors between 0.9 and 1.6: odds are value ÷ prob, so a
// good share of the options is worth a bet and each pass changes the reserve.
double valueFor(std::size_t i) { return 0.9 + static_cast<double>((i * 37) % 71) / 100.0; }

// "O17": built by appending, which GCC 12 does not misread as an overlapping copy.
std::string optionName(std::size_t i) {
    std::string name = "O";
    name += std::to_string(i);
    return name;
}

// Every option under "Lambda"; the probabilities add up to 0.95.
void buildFlat(OptionTree& tree, std::size_t count) {
    const double prob = 0.95 / static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i)
        updateTree(tree, 0, optionName(i), valueFor(i) / prob, prob);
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
            updateTree(tree, parent, optionName(added), valueFor(added) / prob, prob);
        ++parent;
    }
}

// One long chain, each option the only child of the one before with a
// slightly smaller probability and the same value, so that all are chosen.
void buildChain(OptionTree& tree, std::size_t count) {
    double prob = 0.9;
    const double shrink = 1 - 1 / static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i) {
        updateTree(tree, i, optionName(i), 1.3 / prob, prob);
        prob *= shrink;
    }
}

// One long chain of options worth nothing but one near the bottom.
void buildDeepChain(OptionTree& tree, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const bool good = i + 10 == count;
        updateTree(tree, i, optionName(i), good ? 4.0 : 1.0, good ? 0.5 : 0.6);
    }
}

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The program's find-strategy action: the report text.
std::string program(OptionTree& tree, SearchState& search) { return solveStrategy(tree, search).report; }

// The same through the straightforward procedure.
std::string referenceProcedure(OptionTree& tree, SearchState& search) {
    std::string report;
    reference::findStrategy(tree, search);
    reference::writeReport(tree, search, report);
    return report;
}

template <void (*Build)(OptionTree&, std::size_t), std::string (*Solve)(OptionTree&, SearchState&)>
void searchAndReport(benchmark::State& bench) {
    OptionTree tree;
    SearchState search;
    Build(tree, static_cast<std::size_t>(bench.range(0)));
    std::size_t chosen = 0;
    for (auto _ : bench) {
        const std::string report = Solve(tree, search);
        benchmark::DoNotOptimize(report.data());
        chosen = lineCount(report);
    }
    bench.counters["chosen"] = static_cast<double>(chosen);
    if (Solve == program) { // how the search got its sums
        bench.counters["addedUp"] = static_cast<double>(search.counts.revenuesAddedUp);
        bench.counters["bounded"] = static_cast<double>(search.counts.revenuesBounded);
        bench.counters["settled"] = static_cast<double>(search.counts.revenuesSettled);
        bench.counters["reserves"] = static_cast<double>(search.counts.reservesAddedUp);
    }
}

void sizes(benchmark::internal::Benchmark* bench, std::initializer_list<int> counts) {
    for (int count : counts)
        bench->Arg(count);
    bench->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(searchAndReport<buildFlat, program>)->Name("flat")->Apply([](auto* b) {
    sizes(b, {1000, 10000, 100000, 1000000});
});
BENCHMARK(searchAndReport<buildFlat, referenceProcedure>)->Name("flat/reference")->Apply([](auto* b) {
    sizes(b, {1000, 10000});
});
BENCHMARK(searchAndReport<buildBushy, program>)->Name("bushy")->Apply([](auto* b) { sizes(b, {1000, 10000, 100000}); });
BENCHMARK(searchAndReport<buildBushy, referenceProcedure>)->Name("bushy/reference")->Apply([](auto* b) {
    sizes(b, {1000, 10000});
});
BENCHMARK(searchAndReport<buildChain, program>)->Name("chain")->Apply([](auto* b) { sizes(b, {1000, 10000, 100000}); });
BENCHMARK(searchAndReport<buildChain, referenceProcedure>)->Name("chain/reference")->Apply([](auto* b) {
    sizes(b, {1000});
});
BENCHMARK(searchAndReport<buildDeepChain, program>)->Name("deep-chain")->Apply([](auto* b) { sizes(b, {1000000}); });

BENCHMARK_MAIN();
