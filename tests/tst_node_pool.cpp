#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/node_pool.h"
#include "model/option_tree.h"

namespace {

std::uintptr_t addressOf(const void* place) { return reinterpret_cast<std::uintptr_t>(place); }

std::set<const Node*> nodesOf(const OptionTree& tree) { return {tree.optionNodes.begin(), tree.optionNodes.end()}; }

void addChain(OptionTree& tree, std::size_t count) {
    for (std::size_t parent = 0; parent < count; ++parent)
        updateTree(tree, parent, "A", Odds{2}, Probability{0.5});
}

} // namespace

// What the main window allocates between one option and the next must not
// push the nodes apart: each place follows the last, but where a block ends.
TEST(NodePool, PlacesFollowEachOtherWhateverIsAllocatedBetween) {
    NodePool pool;
    std::vector<std::unique_ptr<std::string>> between;
    std::vector<void*> places;
    for (std::size_t i = 0; i < 3 * NodePool::kPlacesPerBlock; ++i) {
        places.push_back(pool.take());
        between.push_back(std::make_unique<std::string>(200, 'x'));
    }
    std::size_t jumps = 0;
    for (std::size_t i = 1; i < places.size(); ++i)
        jumps += addressOf(places[i]) != addressOf(places[i - 1]) + sizeof(Node);
    EXPECT_EQ(jumps, 2u); // into the second block and the third
    for (void* place : places)
        pool.giveBack(place);
}

TEST(NodePool, EveryNodeIsMadeInTheSharedPool) {
    auto node = std::make_unique<Node>("A", Odds{2}, Probability{0.5});
    const void* madeAt = node.get();
    node.reset();
    void* place = NodePool::shared().take(); // the place given back last
    EXPECT_EQ(place, madeAt);
    NodePool::shared().giveBack(place);
}

// Trees made and destroyed again and again, as the tests and benchmarks do,
// take no more memory than the largest of them.
TEST(NodePool, ADestroyedTreesPlacesServeTheNextTree) {
    std::set<const Node*> firstTree;
    {
        OptionTree tree;
        addChain(tree, 500);
        firstTree = nodesOf(tree);
    }
    OptionTree next;
    addChain(next, 500);
    EXPECT_EQ(nodesOf(next), firstTree);
}
