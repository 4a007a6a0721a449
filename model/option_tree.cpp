/*
 * Starts the tree with its root at position 0 and appends options to it, keeping both lists in
 * step.
 */
#include "model/option_tree.h"

#include <stdexcept>

OptionTree::OptionTree()
    : root(std::make_unique<Node>("Lambda", Odds{1.0}, Probability{1.0})) {
    options.push_back(root->name);
    optionNodes.push_back(root.get());
}

Node& updateTree(OptionTree& tree, std::size_t parentPosition, std::string name, Odds odds, Probability prob) {
    // Checked before anything is changed, so a bad position leaves the tree untouched.
    if (parentPosition >= tree.optionNodes.size())
        throw std::out_of_range("updateTree: no option at this position");
    Node& parent = *tree.optionNodes[parentPosition];
    // Copied here, because the next statement moves the name away.
    tree.options.push_back(name);
    Node& node = *parent.children.emplace_back(std::make_unique<Node>(std::move(name), odds, prob));
    tree.optionNodes.push_back(&node);
    return node;
}
