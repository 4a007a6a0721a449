#pragma once

#include <cstddef>

#include "solver/bookkeeping/huge_pages.h"
#include "solver/bookkeeping/position.h"

// The nearest chosen ancestor of any position in O(log n), without walking
// up the tree. In the preorder layout the subtree of q is [q, end(q)), so the
// chosen ancestors of p are the chosen q < p with end(q) > p, and they nest:
// the nearest is the largest such q. A tree of the largest `end` over chosen
// positions finds it by one climb and one descent.
class ChosenAncestors {
public:
    void reset(std::size_t positions);                  // nothing chosen
    void insert(std::size_t position, std::size_t end); // chosen positions only ever join
    // The largest chosen position q < `position` whose subtree ends after
    // `position`, or 0 (the root, never chosen) when there is none. No chosen
    // ancestor lies below `lowest` (the child of the root above `position`),
    // so the climb ends there: O(log(position − lowest)).
    std::size_t nearestAbove(std::size_t position, std::size_t lowest) const;

private:
    std::size_t leaves_ = 1;
    HugePageVector<Position> largestEnd_; // 1-based heap order; leaves at [leaves_, 2 * leaves_)
};
