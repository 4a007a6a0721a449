// Times one press of "Najdi strategii" (search and report) on trees built with
// the model's own operations, one shape for each part of the search that can
// do most of the work (shapes.h), from 1,000 to 1,000,000 options. Where the
// straightforward reference procedure finishes in seconds it is timed too, in
// the same run, for the ratio. The floor row is what no exact greedy search
// can do without: the candidates sorted by revenue, and a report line each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "floor.h"
#include "model/option_tree.h"
#include "reference/reference_solver.h"
#include "search_probe.h"
#include "shapes.h"
#include "solver/strategy_solver.h"

namespace {

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The program's find-strategy action: the report text.
std::string program(OptionTree& tree, StrategySolver& solver) { return solver.solve(tree).report; }

// The same through the straightforward procedure.
std::string referenceProcedure(OptionTree& tree, StrategySolver& /*not used*/) { return reference::solve(tree).report; }

template <void (*Build)(OptionTree&, std::size_t), std::string (*Solve)(OptionTree&, StrategySolver&)>
void searchAndReport(benchmark::State& bench) {
    OptionTree tree;
    StrategySolver solver;
    Build(tree, static_cast<std::size_t>(bench.range(0)));
    std::string report;
    for (auto _ : bench) {
        report = Solve(tree, solver);
        benchmark::DoNotOptimize(report.data());
    }
    // Counted outside the timing, as the floor counts none.
    bench.counters["chosen"] = static_cast<double>(lineCount(report));
    if (Solve == program) { // how the search got its sums
        const SearchCounts counts = SearchProbe(solver).counts();
        bench.counters["addedUp"] = static_cast<double>(counts.addedUp);
        bench.counters["bounded"] = static_cast<double>(counts.bounded);
        bench.counters["settled"] = static_cast<double>(counts.settled);
        bench.counters["reserves"] = static_cast<double>(counts.reservesAddedUp);
        bench.counters["passedOver"] = static_cast<double>(counts.passedOver);
        bench.counters["steps"] = static_cast<double>(counts.frontierSteps);
        bench.counters["joins"] = static_cast<double>(counts.runningSumJoins);
    }
}

// The floor: every option of the tree as a candidate, sorted by revenue with
// ties in tree order, then one stake line each (floor.h). It is measured on
// each shape's own tree: where the nodes lie in memory, which the lines
// read in the order of the revenues, costs a bushy tree twice what it costs
// a flat one.
template <void (*Build)(OptionTree&, std::size_t)>
void floorOfSearchAndReport(benchmark::State& bench) {
    OptionTree tree;
    Build(tree, static_cast<std::size_t>(bench.range(0)));
    for (auto _ : bench) {
        const std::string text = floorReport(tree);
        benchmark::DoNotOptimize(text.data());
    }
}

void sizes(benchmark::internal::Benchmark* bench, std::initializer_list<int> counts) {
    for (int count : counts)
        bench->Arg(count);
    // The least of the runs beside the median: a noisy machine only ever adds time.
    bench->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); });
}

} // namespace

constexpr std::initializer_list<int> kAllSizes = {1000, 10000, 100000, 1000000};

BENCHMARK(floorOfSearchAndReport<buildFlat>)->Name("flat/floor")->Apply([](auto* b) { sizes(b, kAllSizes); });
BENCHMARK(searchAndReport<buildFlat, program>)->Name("flat")->Apply([](auto* b) { sizes(b, kAllSizes); });
BENCHMARK(searchAndReport<buildFlat, referenceProcedure>)->Name("flat/reference")->Apply([](auto* b) {
    sizes(b, {1000, 10000});
});
BENCHMARK(floorOfSearchAndReport<buildBushy>)->Name("bushy/floor")->Apply([](auto* b) { sizes(b, kAllSizes); });
BENCHMARK(searchAndReport<buildBushy, program>)->Name("bushy")->Apply([](auto* b) { sizes(b, kAllSizes); });
BENCHMARK(searchAndReport<buildBushy, referenceProcedure>)->Name("bushy/reference")->Apply([](auto* b) {
    sizes(b, {1000, 10000});
});
BENCHMARK(floorOfSearchAndReport<buildMarket>)->Name("market/floor")->Apply([](auto* b) { sizes(b, kAllSizes); });
BENCHMARK(searchAndReport<buildMarket, program>)->Name("market")->Apply([](auto* b) { sizes(b, kAllSizes); });
BENCHMARK(floorOfSearchAndReport<buildChain>)->Name("chain/floor")->Apply([](auto* b) { sizes(b, kAllSizes); });
BENCHMARK(searchAndReport<buildChain, program>)->Name("chain")->Apply([](auto* b) { sizes(b, kAllSizes); });
BENCHMARK(searchAndReport<buildChain, referenceProcedure>)->Name("chain/reference")->Apply([](auto* b) {
    sizes(b, {1000});
});
BENCHMARK(floorOfSearchAndReport<buildDeepChain>)->Name("deep-chain/floor")->Apply([](auto* b) {
    sizes(b, kAllSizes);
});
BENCHMARK(searchAndReport<buildDeepChain, program>)->Name("deep-chain")->Apply([](auto* b) { sizes(b, kAllSizes); });
BENCHMARK(floorOfSearchAndReport<buildPassOverChain>)->Name("pass-over-chain/floor")->Apply([](auto* b) {
    sizes(b, kAllSizes);
});
BENCHMARK(searchAndReport<buildPassOverChain, program>)->Name("pass-over-chain")->Apply([](auto* b) {
    sizes(b, kAllSizes);
});
BENCHMARK(floorOfSearchAndReport<buildMarginChain>)->Name("margin-chain/floor")->Apply([](auto* b) {
    sizes(b, kAllSizes);
});
BENCHMARK(searchAndReport<buildMarginChain, program>)->Name("margin-chain")->Apply([](auto* b) {
    sizes(b, kAllSizes);
});

BENCHMARK_MAIN();
