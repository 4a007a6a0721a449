#pragma once

#include <cstddef>
#include <limits>
#include <vector>

// The best candidate of any subtree in O(log n): a tournament tree over the
// preorder positions holding the revenue of every unchosen node. Chosen nodes
// and not-a-number revenues take no part: they hold the lowest double, which
// never wins (a winner's revenue is above zero). Each inner entry keeps the first position, in preorder, of the
// highest revenue below it.
class CandidateIndex {
public:
    void reset(const std::vector<double>& revenues); // every position unchosen
    void update(std::size_t position, double revenue);
    void remove(std::size_t position);

    struct Best {
        double revenue;
        std::size_t position;
    };
    // The highest revenue in [first, last) and the first position holding it.
    Best best(std::size_t first, std::size_t last) const;

private:
    static constexpr double kAbsent = std::numeric_limits<double>::lowest();
    static Best better(const Best& earlier, const Best& later) {
        return later.revenue > earlier.revenue ? later : earlier;
    }
    void pull(std::size_t entry);

    std::size_t leaves_ = 1;
    std::vector<Best> tree_; // 1-based heap order; leaves at [leaves_, 2 * leaves_)
};
