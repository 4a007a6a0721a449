#include <gtest/gtest.h>

#include "model/option_tree.h"
#include "option_rows.h"

TEST(OptionTree, StartsWithLambdaAlone) {
    Bet state;
    EXPECT_EQ(state.tree.root->name, "Lambda");
    EXPECT_EQ(state.tree.root->prob, 1.0);
    EXPECT_EQ(state.tree.root->odds, 1.0);
    EXPECT_EQ(state.tree.root->revenue, 1.0);
    EXPECT_TRUE(state.tree.root->children.empty());
    EXPECT_EQ(state.tree.options, std::vector<std::string>{"Lambda"});
    EXPECT_EQ(state.tree.optionNodes, std::vector<Node*>{state.tree.root.get()});
}

TEST(OptionTree, NewNodeStartsUnchosenWithRevenueProbTimesOdds) {
    Bet state;
    Node& a = updateTree(state.tree, 0, "A", 3, 0.5);
    EXPECT_EQ(a.revenue, 1.5);
    EXPECT_FALSE(a.chosen);
    EXPECT_EQ(a.amount, 0.0);
    EXPECT_EQ(a.prob, 0.5);
    EXPECT_EQ(a.odds, 3.0);
}

TEST(OptionTree, ChildGoesLastUnderItsParentOnly) {
    Bet state;
    addOptions(state, {{"A", 3, 0.5}, {"B", 2, 0.3}, {"A1", 4, 0.2, 1}});
    ASSERT_EQ(state.tree.root->children.size(), 2u);
    EXPECT_EQ(state.tree.root->children[1]->name, "B");
    const Node& a = *state.tree.root->children[0];
    ASSERT_EQ(a.children.size(), 1u);
    EXPECT_EQ(a.children[0]->name, "A1");
    EXPECT_EQ(state.tree.options, (std::vector<std::string>{"Lambda", "A", "B", "A1"}));
    EXPECT_EQ(state.tree.optionNodes.back(), a.children[0].get());
}

TEST(OptionTree, NamesAreKeptExactlyAsTyped) {
    Bet state;
    addOptions(state, {{"   ", 2, 0.5}, {" Ab ", 2, 0.5}});
    EXPECT_EQ(state.tree.root->children[0]->name, "   ");
    EXPECT_EQ(state.tree.options[2], " Ab ");
}

// Repeated names: the parent is the entry picked by position, never every node
// of that name.
TEST(OptionTree, RepeatedNamesAttachUnderThePickedEntryOnly) {
    Bet state;
    addOptions(state, {{"A", 2, 0.5}, {"B", 2, 0.5}, {"X", 2, 0.2, 1}, {"X", 2, 0.2, 2}});
    // Position 4 is the second "X", under B.
    Node& child = updateTree(state.tree, 4, "Y", 3, 0.1);

    const Node& a = *state.tree.root->children[0];
    const Node& b = *state.tree.root->children[1];
    ASSERT_EQ(a.children.size(), 1u);
    EXPECT_TRUE(a.children[0]->children.empty());
    ASSERT_EQ(b.children[0]->children.size(), 1u);
    EXPECT_EQ(b.children[0]->children[0].get(), &child);
}

TEST(OptionTree, UserOptionNamedLambdaCanHaveChildren) {
    Bet state;
    addOptions(state, {{"Lambda", 2, 0.5}, {"L1", 3, 0.2, 1}});
    ASSERT_EQ(state.tree.root->children.size(), 1u);
    EXPECT_EQ(state.tree.root->children[0]->children.size(), 1u);
}

TEST(OptionTree, UnknownParentPositionIsRefusedAndChangesNothing) {
    Bet state;
    EXPECT_THROW(updateTree(state.tree, 1, "A", 2, 0.5), std::out_of_range);
    EXPECT_EQ(state.tree.options.size(), 1u);
    EXPECT_TRUE(state.tree.root->children.empty());
}
