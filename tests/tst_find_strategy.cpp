// The find-strategy action: what one press of "Najdi strategii" yields.
#include <gtest/gtest.h>

#include "failure_cases.h"
#include "option_rows.h"
#include "report_cases.h"

namespace {

struct OutcomeCase {
    const char* label;
    std::vector<OptionRow> rows;
    bool opensWindow;
    std::string report;
    std::string diagnostic;
};

class FindStrategy : public testing::TestWithParam<OutcomeCase> {};

} // namespace

TEST_P(FindStrategy, YieldsWindowReportAndDiagnostic) {
    const OutcomeCase& param = GetParam();
    Bet state;
    addOptions(state, param.rows);
    const StrategyOutcome outcome = solveStrategy(state.tree, state.search);
    EXPECT_EQ(outcome.opensWindow, param.opensWindow);
    EXPECT_EQ(outcome.report, param.report);
    EXPECT_EQ(outcome.diagnostic, param.diagnostic);
}

// A report that stops on a zero denominator cannot follow a completed search
// (every chosen option's denominator was computed, from the same frontier, by
// the search); the report's own test shows its partial text.
std::vector<OutcomeCase> outcomeCases() {
    std::vector<OutcomeCase> cases{
        {"Report", reportCase("ThreeSiblings").rows, true, reportCase("ThreeSiblings").text, ""},
        {"EmptyTree", {}, true, "Nevsadit částku: 1", ""}};
    for (const FailureCase& failure : kFailureCases)
        cases.push_back({failure.label, failure.rows, false, "", failure.diagnostic});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FindStrategy, testing::ValuesIn(outcomeCases()),
                         [](const auto& info) { return std::string(info.param.label); });
