/*
 * Checks the option tree by adding options and comparing its outline, its list of names and its
 * list of nodes. A parent is given as a position in those lists, which grow in the order of
 * adding, so the two must stay in step for a position to mean the same option in both.
 */
#include <gtest/gtest.h>

#include "model/option_tree.h"
#include "option_rows.h"
#include "outline.h"

namespace {

// The names list and the nodes list hold the same options in the same order.
void expectListsInStep(const OptionTree& tree) {
    // Stops before the loop could index past the shorter list. It leaves only this helper; the
    // calling test runs on.
    ASSERT_EQ(tree.options.size(), tree.optionNodes.size());
    for (std::size_t i = 0; i < tree.options.size(); ++i)
        EXPECT_EQ(tree.optionNodes[i]->name, tree.options[i]) << "entry " << i;
}

} // namespace

TEST(OptionTree, StartsWithLambdaAlone) {
    OptionTree tree;
    EXPECT_EQ(outline(*tree.root), "Lambda\n");
    EXPECT_EQ(tree.root->prob, 1.0);
    EXPECT_EQ(tree.root->odds, 1.0);
    EXPECT_EQ(tree.root->revenue, 1.0);
    EXPECT_EQ(tree.options, std::vector<std::string>{"Lambda"});
    EXPECT_EQ(tree.optionNodes, std::vector<Node*>{tree.root.get()});
}

// The product 0.5 * 3 = 1.5 is exact in binary, so plain equality is enough here.
TEST(OptionTree, NewNodeStartsUnchosenWithRevenueProbTimesOdds) {
    OptionTree tree;
    const Node& a = updateTree(tree, 0, "A", Odds{3}, Probability{0.5});
    EXPECT_EQ(a.revenue, 1.5);
    EXPECT_FALSE(a.chosen);
    EXPECT_EQ(a.amount, 0.0);
    EXPECT_EQ(a.prob, 0.5);
    EXPECT_EQ(a.odds, 3.0);
}

TEST(OptionTree, ChildGoesLastUnderItsParentOnly) {
    OptionTree tree;
    // The last number is the parent's position, Lambda at 0 when left out. A1 is added fourth in
    // the list, at position 3, so A1x with parent 3 goes under it. A2 comes last in the lists but
    // stands before B in the outline.
    addOptions(tree, {{"A", 3, 0.5}, {"B", 2, 0.3}, {"A1", 4, 0.2, 1}, {"A1x", 5, 0.1, 3}, {"A2", 4, 0.1, 1}});
    EXPECT_EQ(outline(*tree.root), "Lambda\n"
                                   "  A\n"
                                   "    A1\n"
                                   "      A1x\n"
                                   "    A2\n"
                                   "  B\n");
    EXPECT_EQ(tree.options, (std::vector<std::string>{"Lambda", "A", "B", "A1", "A1x", "A2"}));
    expectListsInStep(tree);
}

TEST(OptionTree, NamesAreKeptExactlyAsTyped) {
    OptionTree tree;
    addOptions(tree, {{"   ", 2, 0.5}, {" Ab ", 2, 0.5}});
    // Two blanks of indent come before each name, so the name of three blanks gives a line of
    // five.
    EXPECT_EQ(outline(*tree.root), "Lambda\n"
                                   "     \n"
                                   "   Ab \n");
    expectListsInStep(tree);
}

// Repeated names: the parent is the entry picked by position, never every node
// of that name; a user option named "Lambda" can have children.
TEST(OptionTree, RepeatedNamesAttachUnderThePickedEntryOnly) {
    OptionTree tree;
    // The second X goes to position 3, under B at 2, and Y with parent 3 lands there, not under
    // the first X.
    addOptions(
        tree,
        {{"X", 2, 0.5}, {"B", 2, 0.5}, {"X", 2, 0.2, 2}, {"Y", 3, 0.1, 3}, {"Lambda", 2, 0.1}, {"L1", 3, 0.05, 5}});
    EXPECT_EQ(outline(*tree.root), "Lambda\n"
                                   "  X\n"
                                   "  B\n"
                                   "    X\n"
                                   "      Y\n"
                                   "  Lambda\n"
                                   "    L1\n");
    expectListsInStep(tree);
}

TEST(OptionTree, UnknownParentPositionIsRefusedAndChangesNothing) {
    OptionTree tree;
    // A new tree holds only position 0, so 1 is the first position out of range.
    EXPECT_THROW(updateTree(tree, 1, "A", Odds{2}, Probability{0.5}), std::out_of_range);
    EXPECT_EQ(outline(*tree.root), "Lambda\n");
    EXPECT_EQ(tree.options.size(), 1u);
    expectListsInStep(tree);
}
