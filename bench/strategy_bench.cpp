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
#include "shapes.h"
#include "solver/find_strategy.h"

namespace {

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The program's find-strategy action: the report text.
std::string program(OptionTree& tree, SearchState& search) { return solveStrategy(tree, search).report; }

// The same through the straightforward procedure.
std::string referenceProcedure(OptionTree& tree, SearchState& search) {
    return solveStrategy(tree, search, reference::findStrategy, reference::writeReport).report;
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
        bench.counters["addedUp"] = static_cast<double>(search.revenues.counts().revenuesAddedUp);
        bench.counters["bounded"] = static_cast<double>(search.revenues.counts().revenuesBounded);
        bench.counters["settled"] = static_cast<double>(search.revenues.counts().revenuesSettled);
        bench.counters["reserves"] = static_cast<double>(search.revenues.counts().reservesAddedUp);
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
