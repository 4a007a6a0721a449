#include "solver/bookkeeping/preorder.h"

#include <algorithm>
#include <cassert>

void PreorderLayout::layOut(OptionTree& tree) {
    // Every node is one of the tree's options, the root included.
    const std::size_t count = tree.optionNodes.size();
    values_.resize(count);
    parents_.resize(count);
    ends_.resize(count);
    tops_.resize(count);
    nodes_.resize(count);

    // Depth first, without recursion and without a stack: from the node at
    // hand down to its next child not yet laid out, or, when it has none
    // left, back up to its parent. Until a node is left for good its end
    // counts its children still to lay out; then it becomes one past its
    // subtree. A node is read only on the way down: going back up reads the
    // arrays alone, which on a deep tree is the difference between a read
    // from the cache and one from memory.
    std::size_t laidOut = 0;
    const auto enter = [&](Node& node, std::size_t parent, std::size_t top) {
        assert(laidOut < count);
        values_[laidOut] = {node.prob, node.odds};
        parents_[laidOut] = static_cast<Position>(parent);
        ends_[laidOut] = static_cast<Position>(node.children.size());
        tops_[laidOut] = static_cast<Position>(top);
        nodes_[laidOut] = &node;
        node.chosen = false;
        return laidOut++;
    };
    std::size_t current = enter(*tree.root, 0, 0);
    std::size_t depth = 0;
    depth_ = 0;
    for (;;) {
        if (ends_[current] > 0) {
            const std::vector<std::unique_ptr<Node>>& children = nodes_[current]->children;
            Node& child = *children[children.size() - ends_[current]--];
            current = enter(child, current, current == 0 ? laidOut : tops_[current]);
            depth_ = std::max(depth_, ++depth);
            continue;
        }
        ends_[current] = static_cast<Position>(laidOut);
        if (current == 0)
            return;
        current = parents_[current];
        --depth;
    }
}
