#include "solver/bookkeeping/preorder.h"

#include <algorithm>

void PreorderLayout::layOut(const OptionTree& tree) {
    places_.clear();
    places_.reserve(tree.optionNodes.size());

    // Depth first, without recursion and without a stack: from the node at
    // hand, down to its next child not yet laid out, or, when it has none
    // left, back up to its parent. Until a node is left for good its `end`
    // counts its children laid out so far; then it becomes one past its
    // subtree.
    places_.push_back({tree.root.get(), tree.root->prob, tree.root->odds, 0, 0, 0});
    std::size_t current = 0;
    std::size_t depth = 0;
    depth_ = 0;
    for (;;) {
        Place& place = places_[current];
        const Node& node = *place.node;
        if (place.end < node.children.size()) {
            Node* child = node.children[place.end++].get();
            const auto position = static_cast<std::uint32_t>(places_.size());
            const std::uint32_t top = current == 0 ? position : place.top;
            places_.push_back({child, child->prob, child->odds, static_cast<std::uint32_t>(current), 0, top});
            current = position;
            depth_ = std::max(depth_, ++depth);
            continue;
        }
        place.end = static_cast<std::uint32_t>(places_.size());
        if (current == 0)
            return;
        current = place.parent;
        --depth;
    }
}
