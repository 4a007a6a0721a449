#pragma once

#include <cstddef>
#include <vector>

#include "model/option_tree.h"
#include "solver/bookkeeping/position.h"

// The option tree laid out in preorder (a node before its children, children
// in the order added), so that every subtree is the contiguous range
// [position, end(position)). Built afresh, without recursion, at the start of
// each search; adding an option only appends to the tree. What the search
// reads of one position sits together in 32 aligned bytes, so that visiting
// it costs one fetch from memory; the nodes themselves, which the search
// touches only to mark its choices, lie apart. So do the subtrees' ends: a
// frontier walk goes from member to member through them alone, each step
// waiting on the one before, and an eighth of the places' memory stays
// cached where the places would not.
class PreorderLayout {
public:
    std::size_t size() const { return places_.size(); }
    // A reference to the slot, so that passing it on costs no fetch.
    Node* const& node(std::size_t position) const { return nodes_[position]; }
    double prob(std::size_t position) const { return places_[position].prob; }          // nodes never change
    double odds(std::size_t position) const { return places_[position].odds; }          // once added
    std::size_t parent(std::size_t position) const { return places_[position].parent; } // the root's: 0
    std::size_t end(std::size_t position) const { return ends_[position]; }             // one past the subtree
    // The child of the root whose subtree holds the position (the root's: 0).
    std::size_t top(std::size_t position) const { return places_[position].top; }

    // Start fetching from memory what a pass will read soon, so that the
    // wait overlaps other work: a candidate's place and the slot of its node
    // are read when it reaches the front of the queue, often within the same
    // pass on a tree of few top-level subtrees; the node is written when the
    // front candidate is chosen.
    void prefetchPlace(std::size_t position) const {
        __builtin_prefetch(&places_[position]);
        __builtin_prefetch(&nodes_[position]);
    }
    void prefetchNode(std::size_t position) const { __builtin_prefetch(nodes_[position], 1); }

    // The most levels below the root, 0 when it has no children.
    std::size_t depth() const { return depth_; }

    // Lays the tree out, reusing the memory of the last layout, and clears
    // every node's `chosen` mark, as a search starts with none: the one
    // visit of each node serves both.
    void layOut(OptionTree& tree);

private:
    struct alignas(32) Place {
        double prob;
        double odds;
        Position parent;
        Position top;
        Position childrenLeft; // while laying out; it fills what would be padding
    };
    static_assert(sizeof(Place) == 32);
    std::vector<Place> places_;
    std::vector<Node*> nodes_;
    std::vector<Position> ends_;
    std::size_t depth_ = 0;
};
