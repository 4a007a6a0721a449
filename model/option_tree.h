#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/node.h"

// Every option the user has entered: the tree under "Lambda", and the names
// in the order they were added with the node of each, "Lambda" first. Both
// lists grow only through updateTree, so they always stay in step.
struct OptionTree {
    OptionTree();

    std::unique_ptr<Node> root;       // "Lambda", the certain event
    std::vector<std::string> options; // names of all options, "Lambda" first
    std::vector<Node*> optionNodes;   // the node of each `options` entry, same order
};

// Adds (it never updates) a new option as the last child of the node registered at `parentPosition`
// in `options`, and registers its name and node at the end of both lists.
// Parents are picked by position so that repeated names stay unambiguous.
// Returns the new node; throws std::out_of_range for an unknown position.
Node& updateTree(OptionTree& tree, std::size_t parentPosition, std::string name, Odds odds, Probability prob);
