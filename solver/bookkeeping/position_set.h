#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// A set of positions in [0, n) as a bit per position, with a summary bit per
// word above it, level upon level: finding the next member from a position
// costs O(log₆₄ n), and inserting one the same. A search only ever adds to
// its sets.
class PositionSet {
public:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kWordBits = 64;

    void reset(std::size_t size); // empty, for positions below `size`
    void insert(std::size_t position);
    bool contains(std::size_t position) const {
        return (levels_[0][position / kWordBits] >> (position % kWordBits) & 1) != 0;
    }
    // The first member at `position` or after it, or kNone.
    std::size_t nextFrom(std::size_t position) const;

private:
    // levels_[0] has a bit per position; each higher level a bit per word below it.
    std::vector<std::vector<std::uint64_t>> levels_;
};
