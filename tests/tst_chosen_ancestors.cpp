// The nearest chosen ancestor found by one climb and descent of the largest
// ends, against a walk up the parents, on random trees as the chosen set
// fills.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/option_tree.h"
#include "solver/bookkeeping/chosen_ancestors.h"
#include "solver/bookkeeping/preorder.h"

namespace {

class ChosenAncestorsTest : public testing::TestWithParam<std::size_t> {};

// What the index replaces: the parents walked up to the first chosen one.
std::size_t walkUp(const PreorderLayout& layout, const std::vector<bool>& chosen, std::size_t position) {
    for (std::size_t ancestor = layout.parent(position); ancestor != 0; ancestor = layout.parent(ancestor)) {
        if (chosen[ancestor])
            return ancestor;
    }
    return 0;
}

} // namespace

TEST_P(ChosenAncestorsTest, FindsWhatAWalkUpTheParentsFinds) {
    const std::size_t options = GetParam();
    std::mt19937_64 rng(options);
    OptionTree tree;
    for (std::size_t i = 1; i <= options; ++i) {
        // Mostly under one of the last few options, so that the tree is deep.
        const std::size_t parent = rng() % 3 == 0 ? rng() % i : i - 1 - rng() % std::min<std::size_t>(i, 3);
        updateTree(tree, parent, "O", Odds{2}, Probability{0.5});
    }
    PreorderLayout layout;
    layout.layOut(tree);
    ChosenAncestors index;
    index.reset(layout.size());
    std::vector<bool> chosen(layout.size(), false);
    // As in a search, positions are only ever chosen, until most of them are.
    for (int step = 0; step < 4000; ++step) {
        const std::size_t position = 1 + rng() % options;
        if (!chosen[position] && rng() % 2 == 0) {
            index.insert(position, layout.end(position));
            chosen[position] = true;
        }
        const std::size_t asked = rng() % layout.size();
        ASSERT_EQ(index.nearestAbove(asked, layout.top(asked)), walkUp(layout, chosen, asked))
            << "position " << asked << " step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChosenAncestorsTest, testing::Values(1, 2, 63, 64, 1000, 5000));
