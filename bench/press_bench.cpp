// What a user waits for at a press of "Najdi strategii": from the press until
// the strategy window is shown with its report scrolled to the end, through
// the real main window (offscreen), its options added through it as the
// dialog adds them. Beside it, in turns within each iteration, its floor: a
// bare QPlainTextEdit of the report area's size, given the same text as a
// QString, shown and scrolled to the end the same way, plus the least the
// core must do (floor.h). The iteration time is the press; the counters give
// the bare text area, the core's floor and the press over the two. The
// report area keeps its lines whole rather than wrapping them at its width,
// which can cost a text area more: every other iteration times a bare area
// set so instead, and the counters give the press over that floor as well.
//
//     press_bench [--benchmark_filter=…]   (QT_QPA_PLATFORM=offscreen by default)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "floor.h"
#include "model/option_tree.h"
#include "shapes.h"
#include "solver/strategy_solver.h"
#include "ui/main_window.h"
#include "ui/strategy_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Adds every option of `built` to the window, parents first, as the dialog
// does: through the one place that registers an option.
void addThroughTheWindow(MainWindow& window, const OptionTree& built) {
    std::map<const Node*, std::size_t> positionOf;
    for (std::size_t position = 0; position < built.optionNodes.size(); ++position)
        positionOf[built.optionNodes[position]] = position;
    std::map<const Node*, std::size_t> parentOf;
    for (const Node* node : built.optionNodes)
        for (const auto& child : node->children)
            parentOf[child.get()] = positionOf[node];
    for (std::size_t position = 1; position < built.optionNodes.size(); ++position) {
        const Node& node = *built.optionNodes[position];
        window.addOption(parentOf[&node], node.name, Odds{node.odds}, Probability{node.prob});
    }
}

// Shows a text area's window, scrolls it to its last line and lets it paint.
void showScrolledToTheEnd(QWidget& window, QPlainTextEdit& area) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        throw std::runtime_error("the window was not shown");
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The mean of the times added, in milliseconds; not a number before the first.
struct Mean {
    double total = 0;
    std::size_t count = 0;
    void add(double time) {
        total += time;
        ++count;
    }
    double value() const { return total / static_cast<double>(count); }
};

// A bare text area of `size` given `text`, shown and scrolled to its end:
// how long it takes.
double bareTextArea(const QString& text, QSize size, QPlainTextEdit::LineWrapMode wrapping) {
    QPlainTextEdit area;
    area.resize(size);
    area.setLineWrapMode(wrapping);
    const Clock::time_point start = Clock::now();
    area.setPlainText(text);
    showScrolledToTheEnd(area, area);
    return millisecondsSince(start);
}

template <void (*Build)(OptionTree&, std::size_t)>
void press(benchmark::State& bench) {
    OptionTree tree;
    StrategySolver solver;
    std::ostringstream diagnostics;
    MainWindow window(tree, solver, diagnostics);
    window.show();
    {
        OptionTree built;
        Build(built, static_cast<std::size_t>(bench.range(0)));
        addThroughTheWindow(window, built);
    }
    Mean pressed;
    Mean bare;
    Mean bareUnwrapped;
    Mean coreFloor;
    for (auto _ : bench) {
        Clock::time_point start = Clock::now();
        QTest::mouseClick(window.solveButton(), Qt::LeftButton);
        auto strategies = window.findChildren<StrategyWindow*>();
        std::unique_ptr<StrategyWindow> strategy(strategies.back());
        showScrolledToTheEnd(*strategy, *strategy->textArea());
        const double pressTime = millisecondsSince(start);
        bench.SetIterationTime(pressTime / 1000);
        pressed.add(pressTime);

        const QString text = strategy->textArea()->toPlainText();
        const QSize size = strategy->textArea()->size();
        // One bare area per iteration, wrapping and not in turns, so that each
        // press follows the same work.
        const bool wrapping = bare.count <= bareUnwrapped.count;
        (wrapping ? bare : bareUnwrapped)
            .add(bareTextArea(text, size, wrapping ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap));

        start = Clock::now();
        benchmark::DoNotOptimize(floorReport(tree).data());
        coreFloor.add(millisecondsSince(start));
    }
    bench.counters["bare_ms"] = bare.value();
    bench.counters["bare_unwrapped_ms"] = bareUnwrapped.value();
    bench.counters["core_floor_ms"] = coreFloor.value();
    bench.counters["ratio"] = pressed.value() / (bare.value() + coreFloor.value());
    bench.counters["ratio_unwrapped"] = pressed.value() / (bareUnwrapped.value() + coreFloor.value());
}

} // namespace

BENCHMARK_TEMPLATE(press, buildFlat)
    ->Name("press/flat")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(press, buildMarket)
    ->Name("press/market")
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
