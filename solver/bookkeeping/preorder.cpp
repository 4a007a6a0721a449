#include "solver/bookkeeping/preorder.h"

#include <algorithm>

void PreorderLayout::layOut(OptionTree& tree) {
    places_.clear();
    places_.reserve(tree.optionNodes.size());
    nodes_.clear();
    nodes_.reserve(tree.optionNodes.size());
    ends_.clear();
    ends_.reserve(tree.optionNodes.size());

    // Depth first, without recursion and without a stack: from the node at
    // hand down to its next child not yet laid out, or, when it has none
    // left, back up to its parent. Until a node is left for good its end
    // counts its children laid out so far; then it becomes one past its
    // subtree. A node is read only on the way down: going back up reads its
    // place and end alone.
    const auto enter = [&](Node& node, Position parent, Position top) {
        places_.push_back({node.prob, node.odds, parent, top, static_cast<Position>(node.children.size())});
        nodes_.push_back(&node);
        ends_.push_back(0);
        node.chosen = false;
    };
    enter(*tree.root, 0, 0);
    std::size_t current = 0;
    std::size_t depth = 0;
    depth_ = 0;
    for (;;) {
        Place& place = places_[current];
        if (place.childrenLeft > 0) {
            --place.childrenLeft;
            Node& child = *nodes_[current]->children[ends_[current]++];
            const auto position = static_cast<Position>(places_.size());
            enter(child, static_cast<Position>(current), current == 0 ? position : place.top); // moves `place`
            current = position;
            depth_ = std::max(depth_, ++depth);
            continue;
        }
        ends_[current] = static_cast<Position>(places_.size());
        if (current == 0)
            return;
        current = place.parent;
        --depth;
    }
}
