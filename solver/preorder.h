#pragma once

#include <cstddef>
#include <vector>

#include "model/option_tree.h"

// The option tree laid out in preorder (a node before its children, children
// in the order added), so that every subtree is the contiguous range
// [position, end[position]). Built afresh, without recursion, at the start of
// each search; adding an option only appends to the tree.
struct PreorderLayout {
    std::vector<Node*> nodes;        // in preorder; the root at 0
    std::vector<std::size_t> end;    // one past the last position of each subtree
    std::vector<std::size_t> parent; // the parent's position (the root's own: 0)
    std::vector<std::size_t> top;    // the child of the root whose subtree holds the position
    std::vector<double> prob;        // each node's probability and odds, side by side for the
    std::vector<double> odds;        // search's inner loops (nodes never change once added)

    std::size_t size() const { return nodes.size(); }
};

// Lays the tree out into `layout`, reusing its memory.
void layOut(const OptionTree& tree, PreorderLayout& layout);
