#include "model/option_tree.h"

#include <stdexcept>

Node& updateTree(ProgramState& state, std::size_t parentPosition, std::string name,
                 double odds, double prob) {
    if (parentPosition >= state.optionNodes.size())
        throw std::out_of_range("updateTree: no option at this position");
    Node& parent = *state.optionNodes[parentPosition];
    state.options.push_back(name);
    Node& node = *parent.children.emplace_back(std::make_unique<Node>(std::move(name), prob, odds));
    state.optionNodes.push_back(&node);
    return node;
}
