#include <gtest/gtest.h>

#include "option_rows.h"
#include "solver/report.h"
#include "solver/zero_denominator_error.h"

namespace {

struct ReportCase {
    const char* label;
    std::vector<OptionRow> rows;
    std::string text;
};

void PrintTo(const ReportCase& param, std::ostream* os) { *os << param.label; }

class Report : public testing::TestWithParam<ReportCase> {};

} // namespace

TEST_P(Report, MatchesExactText) {
    Bet state;
    addOptions(state, GetParam().rows);
    EXPECT_EQ(strategyText(state), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, Report,
    testing::Values(
        ReportCase{"NoOptions", {}, "Nevsadit částku: 1"},
        ReportCase{"OneOption", {{"A", 3, 0.5}},
                   "Vsadit na možnost A s kurzem 3.0 částku: 0.25\n"
                   "Nevsadit částku: 0.75"},
        ReportCase{"ThreeSiblings", {{"A", 3, 0.5}, {"B", 2, 0.3}, {"C", 4, 0.2}},
                   "Vsadit na možnost A s kurzem 3.0 částku: 0.26\n"
                   "Vsadit na možnost C s kurzem 4.0 částku: 0.02\n"
                   "Nevsadit částku: 0.72"},
        ReportCase{"NestedChosenBelowChosen", {{"A", 2, 0.6}, {"A1", 5, 0.3, 1}, {"B", 2.2, 0.4}},
                   "Vsadit na možnost A s kurzem 2.0 částku: 0.5\n"
                   "Vsadit na možnost A1 s kurzem 5.0 částku: 0.1\n"
                   "Vsadit na možnost B s kurzem 2.2 částku: 0.4\n"
                   "Nevsadit částku: 0.0"},
        ReportCase{"LinesInTreeOrderNotChoiceOrder",
                   {{"Home", 2.2, 0.5}, {"H2", 4, 0.25, 1}, {"Draw", 3.5, 0.25}, {"Away", 4, 0.25}},
                   "Vsadit na možnost Home s kurzem 2.2 částku: 0.555556\n"
                   "Vsadit na možnost H2 s kurzem 4.0 částku: -0.055556\n"
                   "Vsadit na možnost Draw s kurzem 3.5 částku: 0.25\n"
                   "Vsadit na možnost Away s kurzem 4.0 částku: 0.25\n"
                   "Nevsadit částku: 0.0"},
        ReportCase{"NegativeZeroStake", {{"A", 2.5, 0.4}, {"A1", 4, 0.25, 1}, {"B", 3, 0.4}},
                   "Vsadit na možnost A s kurzem 2.5 částku: 0.1\n"
                   "Vsadit na možnost A1 s kurzem 4.0 částku: -0.0\n"
                   "Vsadit na možnost B s kurzem 3.0 částku: 0.15\n"
                   "Nevsadit částku: 0.75"},
        ReportCase{"ScientificStake", {{"A", 3, 0.5}, {"B", 5.77, 0.13}},
                   "Vsadit na možnost A s kurzem 3.0 částku: 0.250012\n"
                   "Vsadit na možnost B s kurzem 5.77 částku: 2.3e-05\n"
                   "Nevsadit částku: 0.749965"},
        ReportCase{"TinyStake", {{"X", 2, 0.500025}},
                   "Vsadit na možnost X s kurzem 2.0 částku: 5e-05\n"
                   "Nevsadit částku: 0.99995"},
        ReportCase{"StakeRoundsToZero", {{"X", 2, 0.5000001}},
                   "Vsadit na možnost X s kurzem 2.0 částku: 0.0\n"
                   "Nevsadit částku: 1.0"},
        // Revenue 1.000000008 does not beat the reserve 1 by more than 1e-08;
        // 1.00000006 does.
        ReportCase{"RevenueInsideTheTolerance", {{"X", 2, 0.500000004}}, "Nevsadit částku: 1"},
        ReportCase{"RevenueJustOutsideTheTolerance", {{"X", 2, 0.50000003}},
                   "Vsadit na možnost X s kurzem 2.0 částku: 0.0\n"
                   "Nevsadit částku: 1.0"},
        // After A, B and C the reserve is 6e-09: D (revenue 0.5) still beats it,
        // but a reserve of at most 1e-08 ends the search.
        ReportCase{"ReserveBelowTheTolerance", {{"A", 3, 0.5}, {"B", 3, 0.3}, {"C", 4, 0.2 - 5e-10}, {"D", 10, 0.05, 1}},
                   "Vsadit na možnost A s kurzem 3.0 částku: 0.5\n"
                   "Vsadit na možnost B s kurzem 3.0 částku: 0.3\n"
                   "Vsadit na možnost C s kurzem 4.0 částku: 0.2\n"
                   "Nevsadit částku: 0.0"},
        ReportCase{"OddsShownInFull", {{"A", 2.1234567, 0.5}},
                   "Vsadit na možnost A s kurzem 2.1234567 částku: 0.054945\n"
                   "Nevsadit částku: 0.945055"},
        ReportCase{"OddsOfOne", {{"X", 1, 0.5}}, "Nevsadit částku: 1"},
        ReportCase{"NothingBeatsTheReserve", {{"A", 2, 0.5}, {"A1", 4, 0.25, 1}, {"A2", 4, 0.25, 1}},
                   "Nevsadit částku: 1"},
        ReportCase{"NamesArePlainData", {{"{0} %s {1}", 3, 0.5}},
                   "Vsadit na možnost {0} %s {1} s kurzem 3.0 částku: 0.25\n"
                   "Nevsadit částku: 0.75"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Report, StakesDoNotCarryOverBetweenSearches) {
    Bet state;
    addOptions(state, {{"A", 3, 0.5}});
    EXPECT_EQ(strategyText(state), "Vsadit na možnost A s kurzem 3.0 částku: 0.25\nNevsadit částku: 0.75");

    addOptions(state, {{"A1", 4, 0.5, 1}});
    const std::string expected = "Vsadit na možnost A1 s kurzem 4.0 částku: 0.333333\nNevsadit částku: 0.666667";
    EXPECT_EQ(strategyText(state), expected);
    EXPECT_EQ(state.tree.root->children[0]->amount, 0.0);

    Bet fresh;
    addOptions(fresh, {{"A", 3, 0.5}, {"A1", 4, 0.5, 1}});
    EXPECT_EQ(strategyText(fresh), expected);
}

// A completed search rules this failure out, so the marks are set by hand.
class ReportFailure : public testing::Test {
protected:
    void SetUp() override {
        addOptions(state, rows);
        for (Node* node : state.tree.optionNodes)
            node->chosen = node != state.tree.root.get();
        state.search.c = Reserve::fromDouble(0.5);
    }
    // A and A1 share their odds, so A's stake divides by zero.
    const std::vector<OptionRow> rows{{"B", 2, 0.6}, {"A", 3, 0.5}, {"A1", 3, 0.3, 2}};
    Bet state;
};

TEST_F(ReportFailure, KeepsTheLinesWrittenSoFarAndNoReserveLine) {
    std::string text;
    EXPECT_THROW(writeReport(state.tree, state.search, text), ZeroDenominatorError);
    EXPECT_EQ(text, "Vsadit na možnost B s kurzem 2.0 částku: 0.35\n");
}

TEST_F(ReportFailure, NextSearchStartsClean) {
    std::string text;
    EXPECT_THROW(writeReport(state.tree, state.search, text), ZeroDenominatorError);

    // As a search from scratch: A, then B drives the reserve negative, and A1
    // is never chosen.
    EXPECT_EQ(strategyText(state), "Vsadit na možnost B s kurzem 2.0 částku: 0.9\n"
                                   "Vsadit na možnost A s kurzem 3.0 částku: 0.7\n"
                                   "Nevsadit částku: -0.6");
    EXPECT_FALSE(state.tree.optionNodes[3]->chosen);
}
