// The find-strategy action: what one press of "Najdi strategii" yields.
#include <gtest/gtest.h>

#include <limits>

#include "failure_cases.h"
#include "option_rows.h"
#include "report_cases.h"
#include "solver/search/stops.h"

namespace {

struct OutcomeCase {
    const char* label;
    std::vector<OptionRow> rows;
    bool opensWindow;
    std::string report;
    std::string diagnostic;
};

void PrintTo(const OutcomeCase& param, std::ostream* os) { *os << param.label << ":\n" << describe(param.rows); }

class FindStrategy : public testing::TestWithParam<OutcomeCase> {};

} // namespace

TEST_P(FindStrategy, YieldsWindowReportAndDiagnostic) {
    const OutcomeCase& param = GetParam();
    Bet state;
    addOptions(state, param.rows);
    const StrategyOutcome outcome = state.solver.solve(state.tree);
    EXPECT_EQ(outcome.opensWindow, param.opensWindow);
    EXPECT_EQ(outcome.report, param.report);
    EXPECT_EQ(outcome.diagnostic, param.diagnostic);
    if (!outcome.opensWindow) { // no report, so no stakes
        for (const Node* node : state.tree.optionNodes) {
            EXPECT_EQ(node->amount, 0.0) << node->name;
        }
    }
}

// A report that stops on a zero denominator cannot follow a completed search
// (every chosen option's denominator was computed, from the same frontier, by
// the search): ReportStopped below drives that branch with a report step that
// fails on purpose, and the report's own test shows its partial text.
std::vector<OutcomeCase> outcomeCases() {
    std::vector<OutcomeCase> cases{
        {"Report", reportCase("ThreeSiblings").rows, true, reportCase("ThreeSiblings").text, ""},
        {"EmptyTree", {}, true, "Nevsadit částku: 1", ""}};
    for (const FailureCase& failure : kFailureCases)
        cases.push_back({failure.label, failure.rows, false, "", failure.diagnostic});
    for (const NonFiniteCase& failure : kNonFiniteCases)
        cases.push_back({failure.label, failure.rows, false, "", failure.diagnostic});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FindStrategy, testing::ValuesIn(outcomeCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// The action's branch for a report that stops: the window still opens, with
// the lines written before the failure, and the diagnostic says the listing
// was cut short.
TEST(FindStrategy, ReportStoppedKeepsItsLinesAndTellsWhy) {
    bool searched = false;
    const StrategyOutcome outcome = runFindStrategy([&] { searched = true; },
                                                    [](std::string& text) {
                                                        text += "Vsadit na možnost A s kurzem 3.0 částku: 0.25\n";
                                                        text += "Vsadit na možnost B s kurzem 2.0 částku: 0.1\n";
                                                        divideOrThrow(1, 0, "sázka na možnost");
                                                    });
    EXPECT_TRUE(searched);
    EXPECT_TRUE(outcome.opensWindow);
    EXPECT_EQ(outcome.report, "Vsadit na možnost A s kurzem 3.0 částku: 0.25\n"
                              "Vsadit na možnost B s kurzem 2.0 částku: 0.1\n");
    EXPECT_EQ(outcome.diagnostic, "Výpis sázek byl přerušen. Dělení nulou (1 − Q = 0) při výpočtu: sázka na možnost");
}

// The action's branch for a search that stops: no report is written, no
// window opens, and the diagnostic says why.
TEST(FindStrategy, SearchStoppedOpensNoWindowAndWritesNoReport) {
    bool reported = false;
    const StrategyOutcome outcome = runFindStrategy([] { divideOrThrow(1, 0, "rezerva"); },
                                                    [&](std::string& text) {
                                                        reported = true;
                                                        text += "Nevsadit částku: 1";
                                                    });
    EXPECT_FALSE(reported);
    EXPECT_FALSE(outcome.opensWindow);
    EXPECT_EQ(outcome.report, "");
    EXPECT_EQ(outcome.diagnostic, "Strategii nelze najít. Dělení nulou (1 − Q = 0) při výpočtu: rezerva");
}

// A number the report cannot show stops the action as a failed search does:
// no window, not even with the lines written before it.
TEST(FindStrategy, NonFiniteNumberOpensNoWindow) {
    const StrategyOutcome outcome =
        runFindStrategy([] {},
                        [](std::string& text) {
                            text += "Vsadit na možnost A s kurzem 1e+308 částku: 2.0\n";
                            finiteOrThrow(-std::numeric_limits<double>::infinity(), "sázka na možnost");
                        });
    EXPECT_FALSE(outcome.opensWindow);
    EXPECT_EQ(outcome.report, "");
    EXPECT_EQ(outcome.diagnostic, "Strategii nelze najít. Výsledek není konečné číslo (kurzy jsou na výpočet příliš "
                                  "velké) při výpočtu: sázka na možnost");
}
