#pragma once

#include <cstddef>
#include <vector>

#include "model/option_tree.h"
#include "solver/bookkeeping/huge_pages.h"
#include "solver/bookkeeping/position.h"

// The option tree laid out in preorder (a node before its children, children
// in the order added), so that every subtree is the contiguous range
// [position, end(position)). Built afresh, without recursion, at the start of
// each search; adding an option only appends to the tree.
//
// Each thing the search reads of a position lies in an array of its own,
// as it reads them apart: the values (probability and odds, 16 aligned
// bytes, read together whenever a sum or a revenue is made), the parents
// (walked up one after the other), the subtrees' ends (walked from frontier
// member to member) and the tops. A walk waits on each step before taking
// the next, so it goes through a small array that stays cached where the
// whole places would not; the values it finds are fetched afterwards, all
// at once. The nodes themselves, which the search touches only to mark its
// choices, lie apart as well.
class PreorderLayout {
public:
    std::size_t size() const { return values_.size(); }
    // A reference to the slot, so that passing it on costs no fetch.
    Node* const& node(std::size_t position) const { return nodes_[position]; }
    double prob(std::size_t position) const { return values_[position].prob; }    // nodes never change
    double odds(std::size_t position) const { return values_[position].odds; }    // once added
    std::size_t parent(std::size_t position) const { return parents_[position]; } // the root's: 0
    std::size_t end(std::size_t position) const { return ends_[position]; }       // one past the subtree
    // The child of the root whose subtree holds the position (the root's: 0).
    std::size_t top(std::size_t position) const { return tops_[position]; }

    // Start fetching from memory what a pass will read soon, so that the
    // wait overlaps other work: a candidate's values, parent, top and the
    // slot of its node are read when it reaches the front of the queue, often
    // within the same pass on a tree of few top-level subtrees; the node is
    // written when the front candidate is chosen.
    void prefetchPlace(std::size_t position) const {
        __builtin_prefetch(&values_[position]);
        __builtin_prefetch(&parents_[position]);
        __builtin_prefetch(&tops_[position]);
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
    // Laying out writes every entry of the arrays, so making room for more
    // nodes leaves the new entries unset: zeros written first would only be
    // written over at once, in the first search a pass over all the arrays.
    // Construction with a value is the standard one.
    template <typename T>
    struct LeftUnset : HugePageAllocator<T> {
        LeftUnset() = default;
        template <typename U>
        LeftUnset(const LeftUnset<U>& /*stateless*/) noexcept {}
        template <typename U>
        void construct(U* place) noexcept {
            ::new (static_cast<void*>(place)) U;
        }
    };
    template <typename T>
    using Array = std::vector<T, LeftUnset<T>>;

    struct alignas(16) Values {
        double prob;
        double odds;
    };
    Array<Values> values_;
    Array<Position> parents_;
    Array<Position> ends_;
    Array<Position> tops_;
    Array<Node*> nodes_;
    std::size_t depth_ = 0;
};
