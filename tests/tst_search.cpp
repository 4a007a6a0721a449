#include <gtest/gtest.h>

#include "failure_cases.h"
#include "option_rows.h"
#include "solver/search/search.h"
#include "solver/zero_denominator_error.h"

namespace {

struct Choice {
    std::string name;
    double reserveAfter;
};

// Runs the search pass by pass and records what each pass chose.
std::vector<Choice> trace(Bet& state) {
    std::vector<Choice> choices;
    startSearch(state.tree, state.search);
    while (const Node* chosen = chooseNext(state.search))
        choices.push_back({chosen->name, state.search.c().value});
    return choices;
}

std::vector<std::string> names(const std::vector<Choice>& choices) {
    std::vector<std::string> result;
    for (const auto& choice : choices)
        result.push_back(choice.name);
    return result;
}

std::vector<std::string> queuedNames(const Bet& state) {
    std::vector<std::string> result;
    for (const Node* node : state.search.queuedNodes())
        result.push_back(node->name);
    return result;
}

} // namespace

TEST(Search, EmptyTreeKeepsTheIntegerReserve) {
    Bet state;
    findStrategy(state.tree, state.search);
    EXPECT_TRUE(state.search.priorityQueue.empty());
    EXPECT_TRUE(state.search.c().isInteger);
    EXPECT_EQ(state.search.c().value, 1.0);
}

TEST(Search, RevenueOfOneDoesNotBeatTheReserve) {
    Bet state;
    addOptions(state, {{"A", 2, 0.5}});
    EXPECT_TRUE(trace(state).empty());
    EXPECT_TRUE(state.search.c().isInteger);
}

TEST(Search, ThreeSiblingsChooseAThenC) {
    Bet state;
    addOptions(state, {{"A", 3, 0.5}, {"B", 2, 0.3}, {"C", 4, 0.2}});
    startSearch(state.tree, state.search);
    EXPECT_EQ(queuedNames(state), (std::vector<std::string>{"A", "C", "B"}));

    const auto choices = trace(state);
    ASSERT_EQ(names(choices), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(choices[0].reserveAfter, 0.7499999999999999);
    EXPECT_EQ(choices[1].reserveAfter, 0.72);
    EXPECT_FALSE(state.search.c().isInteger);
}

TEST(Search, NestedOptionsChooseChildThenParent) {
    Bet state;
    addOptions(state, {{"A", 2, 0.6}, {"A1", 5, 0.3, 1}, {"B", 2.2, 0.4}});
    startSearch(state.tree, state.search);
    EXPECT_EQ(queuedNames(state), (std::vector<std::string>{"A1", "B"}));
    chooseNext(state.search);
    EXPECT_EQ(queuedNames(state), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(state.search.priorityQueue.front().revenue, 1.0); // A's residual revenue after A1

    const auto choices = trace(state);
    ASSERT_EQ(names(choices), (std::vector<std::string>{"A1", "A", "B"}));
    EXPECT_EQ(choices[0].reserveAfter, 0.8749999999999999);
    EXPECT_EQ(choices[1].reserveAfter, 0.8);
    EXPECT_EQ(choices[2].reserveAfter, 0.0);
}

TEST(Search, EqualRevenueQueuesBehindTheWaitingCandidate) {
    Bet state;
    addOptions(state, {{"Home", 2.2, 0.5}, {"H2", 4, 0.25, 1}, {"Draw", 3.5, 0.25}, {"Away", 4, 0.25}});
    EXPECT_EQ(names(trace(state)), (std::vector<std::string>{"Home", "Away", "H2", "Draw"}));
}

TEST(Search, TiesGoToTheFirstInTreeOrder) {
    Bet siblings;
    addOptions(siblings, {{"First", 3, 0.4}, {"Second", 3, 0.4}});
    EXPECT_EQ(names(trace(siblings)), (std::vector<std::string>{"First", "Second"}));

    Bet parentAndChild;
    addOptions(parentAndChild, {{"Parent", 2, 0.6}, {"Child", 4, 0.3, 1}});
    startSearch(parentAndChild.tree, parentAndChild.search);
    EXPECT_EQ(queuedNames(parentAndChild), std::vector<std::string>{"Parent"});
}

TEST(Search, RepeatedSearchGivesTheSameResult) {
    Bet state;
    addOptions(state, {{"A", 2, 0.6}, {"A1", 5, 0.3, 1}, {"B", 2.2, 0.4}});
    const auto first = names(trace(state));
    const double firstReserve = state.search.c().value;
    EXPECT_EQ(names(trace(state)), first);
    EXPECT_EQ(state.search.c().value, firstReserve);
}

// Marks and reserve stay as they were when the search stopped.
class SearchZeroDenominator : public testing::TestWithParam<FailureCase> {};

TEST_P(SearchZeroDenominator, StopsWithMarksAndReserveKept) {
    const auto& param = GetParam();
    Bet state;
    addOptions(state, param.rows);
    EXPECT_THROW(findStrategy(state.tree, state.search), ZeroDenominatorError);

    std::vector<std::string> chosen;
    for (const Node* node : state.tree.optionNodes)
        if (node->chosen)
            chosen.push_back(node->name);
    EXPECT_EQ(chosen, param.chosenAfter);
    EXPECT_FALSE(state.search.c().isInteger);
    EXPECT_EQ(state.search.c().value, param.reserveAfter);
}

INSTANTIATE_TEST_SUITE_P(Examples, SearchZeroDenominator, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Search, FailingFirstPassKeepsTheIntegerReserve) {
    Bet state;
    addOptions(state, {{"Sure", 1, 1.5}}); // only reachable without the dialog's checks
    EXPECT_THROW(findStrategy(state.tree, state.search), ZeroDenominatorError);
    EXPECT_TRUE(state.tree.root->children[0]->chosen);
    EXPECT_TRUE(state.search.c().isInteger);
}

TEST(Search, SearchAfterAFailureStartsWithAnEmptyQueue) {
    Bet state;
    addOptions(state, {{"A", 3, 0.5}, {"A1", 3, 0.4, 1}, {"Waiting", 1.5, 0.5}});
    EXPECT_THROW(findStrategy(state.tree, state.search), ZeroDenominatorError);
    EXPECT_EQ(queuedNames(state), std::vector<std::string>{"Waiting"});
    EXPECT_THROW(findStrategy(state.tree, state.search), ZeroDenominatorError);
    EXPECT_EQ(queuedNames(state), std::vector<std::string>{"Waiting"});
}

TEST(Search, NotANumberRevenueIsNeverACandidate) {
    Bet state;
    addOptions(state, {{"Odd", std::numeric_limits<double>::infinity(), 0.0}, {"A", 3, 0.5}});
    EXPECT_EQ(names(trace(state)), std::vector<std::string>{"A"});
}

// No walk nests a call per level: a chain of a million options is searched,
// reported and torn down, with the one option worth a bet near its bottom.
TEST(Search, ChainOfAMillionOptions) {
    Bet state;
    constexpr std::size_t kDepth = 1'000'000;
    for (std::size_t i = 0; i < kDepth; ++i) {
        const bool worthABet = i + 10 == kDepth;
        updateTree(state.tree, i, worthABet ? "Dole" : "O", worthABet ? 4.0 : 1.0, worthABet ? 0.5 : 0.6);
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
    EXPECT_EQ(names(trace(state)), std::vector<std::string>{"B"});
    EXPECT_EQ(state.search.counts().revenues.passedOver, 1u);

    addOptions(state, {added});
    Bet fresh;
    addOptions(fresh, before);
    addOptions(fresh, {added});
    EXPECT_EQ(strategyText(state), strategyText(fresh));
    EXPECT_EQ(strategyText(state), "Vsadit na možnost B s kurzem 2.0 částku: 0.2\n"
                                   "Nevsadit částku: 0.8");
}
