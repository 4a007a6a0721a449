#include "solver/preorder.h"

#include <utility>

void layOut(const OptionTree& tree, PreorderLayout& layout) {
    const std::size_t count = tree.optionNodes.size();
    const auto empty = [count](auto& column) {
        column.clear();
        column.reserve(count);
    };
    empty(layout.nodes);
    empty(layout.parent);
    empty(layout.top);
    empty(layout.prob);
    empty(layout.odds);

    // Depth first with an explicit stack of (node, parent position); children
    // are pushed last first so that they come off in the order added.
    std::vector<std::pair<Node*, std::size_t>> pending{{tree.root.get(), 0}};
    while (!pending.empty()) {
        const auto [node, parent] = pending.back();
        pending.pop_back();
        const std::size_t position = layout.nodes.size();
        layout.nodes.push_back(node);
        layout.prob.push_back(node->prob);
        layout.odds.push_back(node->odds);
        layout.parent.push_back(parent);
        layout.top.push_back(parent == 0 ? position : layout.top[parent]);
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.emplace_back(child->get(), position);
    }
    layout.top[0] = 0;

    // A subtree's size is one more than its children's sizes together; its
    // end is its position plus its size.
    layout.end.assign(layout.size(), 1);
    for (std::size_t position = layout.size(); position-- > 1;)
        layout.end[layout.parent[position]] += layout.end[position];
    for (std::size_t position = 0; position < layout.size(); ++position)
        layout.end[position] += position;
}
