// The search pass by pass, through the same startSearch and chooseNext that
// findStrategy runs: what each pass chooses, the reserve after it, and what
// waits in the queue.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "failure_cases.h"
#include "search_bet.h"
#include "search_probe.h"
#include "solver/action_errors.h"

namespace {

struct Choice {
    std::string name;
    double reserveAfter;
};

// Runs the search pass by pass and records what each pass chose, with the
// reserve read exactly after it (reading it leaves the search's path alone).
std::vector<Choice> trace(SearchBet& state) {
    std::vector<Choice> choices;
    startSearch(state.tree, state.search);
    while (const Node* chosen = chooseNext(state.search))
        choices.push_back({chosen->name, state.search.reserve.exact().value});
    state.search.reserve.settle(); // as findStrategy ends
    return choices;
}

std::vector<std::string> names(const std::vector<Choice>& choices) {
    std::vector<std::string> result;
    for (const auto& choice : choices)
        result.push_back(choice.name);
    return result;
}

std::vector<std::string> queuedNames(const SearchBet& state) {
    std::vector<std::string> result;
    for (const Node* node : SearchProbe(state.search).queuedNodes())
        result.push_back(node->name);
    return result;
}

// One tree: the queue right after startSearch, then every choice in order
// with the reserve after it (NaN where a row does not pin it).
struct PassCase {
    const char* label;
    std::vector<OptionRow> rows;
    std::vector<std::string> queuedFirst;
    std::vector<Choice> choices;
};

void PrintTo(const PassCase& pass, std::ostream* os) { *os << pass.label << ":\n" << describe(pass.rows); }

constexpr double kAny = std::numeric_limits<double>::quiet_NaN();

const std::vector<PassCase> kPassCases{
    // prob × odds of exactly 1 does not beat the reserve of 1.
    {"RevenueOfOneDoesNotBeatTheReserve", {{"A", 2, 0.5}}, {"A"}, {}},
    {"ThreeSiblingsChooseAThenC",
     {{"A", 3, 0.5}, {"B", 2, 0.3}, {"C", 4, 0.2}},
     {"A", "C", "B"},
     {{"A", 0.7499999999999999}, {"C", 0.72}}},
    {"NestedOptionsChooseChildThenParent",
     {{"A", 2, 0.6}, {"A1", 5, 0.3, 1}, {"B", 2.2, 0.4}},
     {"A1", "B"},
     {{"A1", 0.8749999999999999}, {"A", 0.8}, {"B", 0.0}}},
    // Away ties with Home's residual revenue after it and queues behind it.
    {"EqualRevenueQueuesBehindTheWaitingCandidate",
     {{"Home", 2.2, 0.5}, {"H2", 4, 0.25, 1}, {"Draw", 3.5, 0.25}, {"Away", 4, 0.25}},
     {"Home", "Away", "Draw"},
     {{"Home", kAny}, {"Away", kAny}, {"H2", kAny}, {"Draw", kAny}}},
    {"TiesGoToTheFirstSibling",
     {{"First", 3, 0.4}, {"Second", 3, 0.4}},
     {"First", "Second"},
     {{"First", kAny}, {"Second", kAny}}},
    // Parent and child tie on revenue: the parent comes first in tree order.
    {"TiesGoToTheParent", {{"Parent", 2, 0.6}, {"Child", 4, 0.3, 1}}, {"Parent"}, {{"Parent", kAny}, {"Child", kAny}}},
    {"NotANumberRevenueIsNeverACandidate",
     {{"Odd", std::numeric_limits<double>::infinity(), 0.0}, {"A", 3, 0.5}},
     {"A"},
     {{"A", 0.7499999999999999}}},
};

class SearchPasses : public testing::TestWithParam<PassCase> {};

} // namespace

TEST_P(SearchPasses, QueueChoicesAndReserves) {
    const PassCase& param = GetParam();
    SearchBet state;
    addOptions(state, param.rows);
    startSearch(state.tree, state.search);
    EXPECT_EQ(queuedNames(state), param.queuedFirst);

    const std::vector<Choice> choices = trace(state);
    ASSERT_EQ(names(choices), names(param.choices));
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!std::isnan(param.choices[i].reserveAfter)) {
            EXPECT_EQ(choices[i].reserveAfter, param.choices[i].reserveAfter) << "after " << choices[i].name;
        }
    }
    // The integer 1 until the first choice, a double after it.
    EXPECT_EQ(state.search.reserve.value().isInteger, choices.empty());

    // A second search of the same tree repeats the first.
    const std::vector<Choice> again = trace(state);
    EXPECT_EQ(names(again), names(choices));
    if (!choices.empty()) {
        EXPECT_EQ(again.back().reserveAfter, choices.back().reserveAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, SearchPasses, testing::ValuesIn(kPassCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Search, EmptyTreeKeepsTheIntegerReserve) {
    SearchBet state;
    findStrategy(state.tree, state.search);
    EXPECT_FALSE(frontRevenue(state));
    EXPECT_TRUE(state.search.reserve.value().isInteger);
    EXPECT_EQ(state.search.reserve.value().value, 1.0);
}

TEST(Search, ParentsResidualRevenueQueuesAfterItsChild) {
    SearchBet state;
    addOptions(state, {{"A", 2, 0.6}, {"A1", 5, 0.3, 1}, {"B", 2.2, 0.4}});
    startSearch(state.tree, state.search);
    chooseNext(state.search);
    EXPECT_EQ(queuedNames(state), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(frontRevenue(state), 1.0); // A's residual revenue after A1
}

// Marks and reserve stay as they were when the search stopped.
class SearchZeroDenominator : public testing::TestWithParam<FailureCase> {};

TEST_P(SearchZeroDenominator, StopsWithMarksAndReserveKept) {
    const auto& param = GetParam();
    SearchBet state;
    addOptions(state, param.rows);
    EXPECT_THROW(findStrategy(state.tree, state.search), ZeroDenominatorError);

    std::vector<std::string> chosen;
    for (const Node* node : state.tree.optionNodes)
        if (node->chosen)
            chosen.push_back(node->name);
    EXPECT_EQ(chosen, param.chosenAfter);
    EXPECT_FALSE(state.search.reserve.value().isInteger);
    EXPECT_EQ(state.search.reserve.value().value, param.reserveAfter);
}

INSTANTIATE_TEST_SUITE_P(Examples, SearchZeroDenominator, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Search, FailingFirstPassKeepsTheIntegerReserve) {
    SearchBet state;
    addOptions(state, {{"Sure", 1, 1.5}}); // only reachable without the dialog's checks
    EXPECT_THROW(findStrategy(state.tree, state.search), ZeroDenominatorError);
    EXPECT_TRUE(state.tree.root->children[0]->chosen);
    EXPECT_TRUE(state.search.reserve.value().isInteger);
}

TEST(Search, SearchAfterAFailureStartsWithAnEmptyQueue) {
    SearchBet state;
    addOptions(state, {{"A", 3, 0.5}, {"A1", 3, 0.4, 1}, {"Waiting", 1.5, 0.5}});
    EXPECT_THROW(findStrategy(state.tree, state.search), ZeroDenominatorError);
    EXPECT_EQ(queuedNames(state), std::vector<std::string>{"Waiting"});
    EXPECT_THROW(findStrategy(state.tree, state.search), ZeroDenominatorError);
    EXPECT_EQ(queuedNames(state), std::vector<std::string>{"Waiting"});
}

// No walk nests a call per level: a chain of a million options is searched,
// reported and torn down, with the one option worth a bet near its bottom.
TEST(Search, ChainOfAMillionOptions) {
    Bet state;
    constexpr std::size_t kDepth = 1'000'000;
    for (std::size_t i = 0; i < kDepth; ++i) {
        const bool worthABet = i + 10 == kDepth;
        updateTree(state.tree, i, worthABet ? "Dole" : "O", Odds{worthABet ? 4.0 : 1.0},
                   Probability{worthABet ? 0.5 : 0.6});
    }
    EXPECT_EQ(strategyText(state), "Vsadit na možnost Dole s kurzem 4.0 částku: 0.333333\n"
                                   "Nevsadit částku: 0.666667");
}

// B1 is passed over in the first search. An option added under A then moves
// B to the position B1 held: the next search starts clean and gives the
// result of the same tree entered fresh, with B chosen.
TEST(Search, PassedOverOptionsDoNotCarryOverBetweenSearches) {
    const std::vector<OptionRow> before{{"A", 1.5, 0.2}, {"B", 2, 0.6}, {"B1", 1.9, 0.5, 2}};
    const OptionRow added{"A1", 1.5, 0.1, 1};
    Bet state;
    addOptions(state, before);
    EXPECT_EQ(strategyText(state), "Vsadit na možnost B s kurzem 2.0 částku: 0.2\n"
                                   "Nevsadit částku: 0.8");
    EXPECT_EQ(SearchProbe(state.solver).counts().passedOver, 1u);

    addOptions(state, {added});
    Bet fresh;
    addOptions(fresh, before);
    addOptions(fresh, {added});
    EXPECT_EQ(strategyText(state), strategyText(fresh));
    EXPECT_EQ(strategyText(state), "Vsadit na možnost B s kurzem 2.0 částku: 0.2\n"
                                   "Nevsadit částku: 0.8");
}
