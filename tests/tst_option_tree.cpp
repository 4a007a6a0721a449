#include <gtest/gtest.h>

#include "model/option_tree.h"
#include "option_rows.h"

TEST(OptionTree, StartsWithLambdaAlone) {
    ProgramState state;
    EXPECT_EQ(state.root->name, "Lambda");
    EXPECT_EQ(state.root->prob, 1.0);
    EXPECT_EQ(state.root->odds, 1.0);
    EXPECT_EQ(state.root->revenue, 1.0);
    EXPECT_TRUE(state.root->children.empty());
    EXPECT_EQ(state.options, std::vector<std::string>{"Lambda"});
    EXPECT_EQ(state.optionNodes, std::vector<Node*>{state.root.get()});
}

TEST(OptionTree, NewNodeStartsUnchosenWithRevenueProbTimesOdds) {
    ProgramState state;
    Node& a = updateTree(state, 0, "A", 3, 0.5);
    EXPECT_EQ(a.revenue, 1.5);
    EXPECT_FALSE(a.chosen);
    EXPECT_EQ(a.amount, 0.0);
    EXPECT_EQ(a.prob, 0.5);
    EXPECT_EQ(a.odds, 3.0);
}

TEST(OptionTree, ChildGoesLastUnderItsParentOnly) {
    ProgramState state;
    addOptions(state, {{"A", 3, 0.5}, {"B", 2, 0.3}, {"A1", 4, 0.2, 1}});
    ASSERT_EQ(state.root->children.size(), 2u);
    EXPECT_EQ(state.root->children[1]->name, "B");
    const Node& a = *state.root->children[0];
    ASSERT_EQ(a.children.size(), 1u);
    EXPECT_EQ(a.children[0]->name, "A1");
    EXPECT_EQ(state.options, (std::vector<std::string>{"Lambda", "A", "B", "A1"}));
    EXPECT_EQ(state.optionNodes.back(), a.children[0].get());
}

TEST(OptionTree, NamesAreKeptExactlyAsTyped) {
    ProgramState state;
    addOptions(state, {{"   ", 2, 0.5}, {" Ab ", 2, 0.5}});
    EXPECT_EQ(state.root->children[0]->name, "   ");
    EXPECT_EQ(state.options[2], " Ab ");
}

// Repeated names: the parent is the entry picked by position, never every node
// of that name.
TEST(OptionTree, RepeatedNamesAttachUnderThePickedEntryOnly) {
    ProgramState state;
    addOptions(state, {{"A", 2, 0.5}, {"B", 2, 0.5}, {"X", 2, 0.2, 1}, {"X", 2, 0.2, 2}});
    // Position 4 is the second "X", under B.
    Node& child = updateTree(state, 4, "Y", 3, 0.1);

    const Node& a = *state.root->children[0];
    const Node& b = *state.root->children[1];
    ASSERT_EQ(a.children.size(), 1u);
    EXPECT_TRUE(a.children[0]->children.empty());
    ASSERT_EQ(b.children[0]->children.size(), 1u);
    EXPECT_EQ(b.children[0]->children[0].get(), &child);
}

TEST(OptionTree, UserOptionNamedLambdaCanHaveChildren) {
    ProgramState state;
    addOptions(state, {{"Lambda", 2, 0.5}, {"L1", 3, 0.2, 1}});
    ASSERT_EQ(state.root->children.size(), 1u);
    EXPECT_EQ(state.root->children[0]->children.size(), 1u);
}

TEST(OptionTree, UnknownParentPositionIsRefusedAndChangesNothing) {
    ProgramState state;
    EXPECT_THROW(updateTree(state, 1, "A", 2, 0.5), std::out_of_range);
    EXPECT_EQ(state.options.size(), 1u);
    EXPECT_TRUE(state.root->children.empty());
}
