#include "solver/preorder.h"

#include <utility>

void PreorderLayout::layOut(const OptionTree& tree) {
    places_.clear();
    places_.reserve(tree.optionNodes.size());

    // Depth first with an explicit stack of (node, parent position); children
    // are pushed last first so that they come off in the order added. A
    // subtree's end starts as its size, 1 until its children are counted.
    std::vector<std::pair<Node*, std::uint32_t>> pending{{tree.root.get(), 0}};
    while (!pending.empty()) {
        const auto [node, parent] = pending.back();
        pending.pop_back();
        const auto position = static_cast<std::uint32_t>(places_.size());
        const std::uint32_t top = parent == 0 ? position : places_[parent].top;
        places_.push_back({node, node->prob, node->odds, parent, 1, top});
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.emplace_back(child->get(), position);
    }
    places_[0].top = 0;

    // A subtree's size is one more than its children's sizes together; its
    // end is its position plus its size.
    for (std::size_t position = places_.size(); position-- > 1;)
        places_[places_[position].parent].end += places_[position].end;
    for (std::size_t position = 0; position < places_.size(); ++position)
        places_[position].end += static_cast<std::uint32_t>(position);
}
