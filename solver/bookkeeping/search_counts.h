#pragma once

#include <cstddef>

// How a search got its numbers, and how much work that took: one object per
// search state, which its parts update and which a search's reset clears.
// The benchmark shows the counts beside its timings, and a test bounds how
// they grow with the tree (tests/tst_work_growth.cpp).
struct SearchCounts {
    std::size_t addedUp = 0;         // residual revenues over small frontiers, in walk order
    std::size_t bounded = 0;         // over large frontiers, from running sums
    std::size_t settled = 0;         // over large frontiers, when bounds were not enough
    std::size_t passedOver = 0;      // candidates whose stake would have overdrawn
    std::size_t reservesAddedUp = 0; // the root's frontier in walk order
    std::size_t frontierSteps = 0;   // frontier members visited, by every walk
    std::size_t runningSumJoins = 0; // choices joined into kept running sums
};
