#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/frontier_bounds.h"

// The frontier of every position by its size, and, for the root and for each
// frontier that has grown large, by running sums with bounds. A small frontier
// costs less to add up than to track; the sums of a large one are made once,
// when it first grows past the limit, and kept up to date from then on.
class FrontierSizesAndSums {
public:
    void reset(std::size_t positions) {
        sizes_.assign(positions, 0);
        slots_.assign(positions, kNoSlot);
        kept_.clear();
        keep(0, {}); // the root's, for the reserve
    }

    std::size_t size(std::size_t position) const { return sizes_[position]; }

    // The running sums of the frontier at `position`, or null when not kept.
    const FrontierBounds* bounds(std::size_t position) const {
        return slots_[position] == kNoSlot ? nullptr : &kept_[slots_[position]];
    }
    void keep(std::size_t position, const FrontierBounds& bounds) {
        slots_[position] = static_cast<std::uint32_t>(kept_.size());
        kept_.push_back(bounds);
    }

    // `chosen` joins the frontier at `position` in place of its own frontier
    // of `ownSize` nodes, all of which stood on this one (frontiers nest, so
    // the size cannot go below zero); `own()` gives that one's running sums,
    // needed only where sums are kept.
    template <typename Own>
    void join(std::size_t position, const Node& chosen, std::size_t ownSize, Own&& own) {
        sizes_[position] = static_cast<std::uint32_t>(sizes_[position] + 1 - ownSize);
        if (slots_[position] != kNoSlot)
            kept_[slots_[position]].join(chosen, own());
    }

private:
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    std::vector<std::uint32_t> sizes_;
    std::vector<std::uint32_t> slots_;
    std::vector<FrontierBounds> kept_;
};
