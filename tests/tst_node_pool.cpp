#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/node_pool.h"
#include "model/option_tree.h"

namespace {

std::uintptr_t addressOf(const void* place) { return reinterpret_cast<std::uintptr_t>(place); }

// How often the next place is not right after the one before.
template <typename Pointer>
std::size_t jumpsBetween(const std::vector<Pointer>& places) {
    std::size_t jumps = 0;
    for (std::size_t i = 1; i < places.size(); ++i)
        jumps += addressOf(places[i]) != addressOf(places[i - 1]) + sizeof(Node);
    return jumps;
}

} // namespace

// What the main window allocates between one option and the next must not
// push the nodes apart: each place follows the last but where a block ends.
// Given back, the older blocks go back to the heap (the sanitizer build's
// leak check holds that) and the newest starts afresh.
TEST(NodePool, PlacesFollowEachOtherWhateverIsAllocatedBetween) {
    NodePool pool;
    std::vector<std::unique_ptr<std::string>> between;
    std::vector<void*> places;
    for (std::size_t i = 0; i < 3 * NodePool::kNodesPerBlock; ++i) {
        places.push_back(pool.take());
        between.push_back(std::make_unique<std::string>(200, 'x'));
    }
    EXPECT_EQ(jumpsBetween(places), 2u); // into the second block and the third
    for (void* place : places)
        pool.giveBack(place);
    void* again = pool.take();
    EXPECT_EQ(again, places[2 * NodePool::kNodesPerBlock]); // the newest block's first place
    pool.giveBack(again);
}

// A tree made after another was destroyed lies side by side as well, not
// over the last tree's places in the order its nodes were destroyed.
TEST(NodePool, ATreeMadeAfterAnotherWasDestroyedLiesInOrder) {
    const auto chainOf = [](OptionTree& tree, std::size_t count) {
        for (std::size_t parent = 0; parent < count; ++parent)
            updateTree(tree, parent, "A", Odds{2}, Probability{0.5});
    };
    { // a chain is destroyed from the root down, the opposite of a walk up
        OptionTree first;
        chainOf(first, 2 * NodePool::kNodesPerBlock);
    }
    OptionTree next;
    chainOf(next, 2 * NodePool::kNodesPerBlock);
    EXPECT_LE(jumpsBetween(next.optionNodes), 3u);
}

TEST(NodePool, EveryNodeIsMadeInTheSharedPool) {
    // Nodes from the general heap lie at least a heap chunk's header apart.
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<const Node*> places;
    for (int i = 0; i < 3; ++i) {
        nodes.push_back(std::make_unique<Node>("A", Odds{2}, Probability{0.5}));
        places.push_back(nodes.back().get());
    }
    EXPECT_LE(jumpsBetween(places), 1u); // the newest block may end between them
}
