#include "solver/bookkeeping/preorder.h"

#include <algorithm>

void PreorderLayout::layOut(OptionTree& tree) {
    const std::size_t count = tree.optionNodes.size();
    for (auto* array : {&parents_, &ends_, &tops_}) {
        array->clear();
        array->reserve(count);
    }
    values_.clear();
    values_.reserve(count);
    nodes_.clear();
    nodes_.reserve(count);

    // Depth first, without recursion and without a stack: from the node at
    // hand down to its next child not yet laid out, or, when it has none
    // left, back up to its parent. Until a node is left for good its end
    // counts its children laid out so far; then it becomes one past its
    // subtree.
    const auto enter = [&](Node& node, Position parent, Position top) {
        values_.push_back({node.prob, node.odds});
        parents_.push_back(parent);
        ends_.push_back(0);
        tops_.push_back(top);
        nodes_.push_back(&node);
        node.chosen = false;
    };
    enter(*tree.root, 0, 0);
    std::size_t current = 0;
    std::size_t depth = 0;
    depth_ = 0;
    for (;;) {
        const std::vector<std::unique_ptr<Node>>& children = nodes_[current]->children;
        if (ends_[current] < children.size()) {
            Node& child = *children[ends_[current]++];
            const auto position = static_cast<Position>(size());
            enter(child, static_cast<Position>(current), current == 0 ? position : tops_[current]);
            current = position;
            depth_ = std::max(depth_, ++depth);
            continue;
        }
        ends_[current] = static_cast<Position>(size());
        if (current == 0)
            return;
        current = parents_[current];
        --depth;
    }
}
