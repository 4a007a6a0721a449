#include "solver/bookkeeping/chosen_ancestors.h"

void ChosenAncestors::reset(std::size_t positions) {
    leaves_ = 1;
    while (leaves_ < positions)
        leaves_ *= 2;
    largestEnd_.assign(2 * leaves_, 0);
}

void ChosenAncestors::insert(std::size_t position, std::size_t end) {
    const auto value = static_cast<Position>(end);
    // Up while the new end is the largest: above the first entry that holds
    // a larger one, nothing changes.
    for (std::size_t entry = leaves_ + position; entry >= 1 && largestEnd_[entry] < value; entry /= 2)
        largestEnd_[entry] = value;
}

std::size_t ChosenAncestors::nearestAbove(std::size_t position, std::size_t lowest) const {
    // Up from the leaf: each left sibling met covers positions before the
    // ones already looked at, nearest first. The first whose largest end lies
    // past `position` holds the answer; down it, right child first. Once the
    // entries climbed through start at `lowest` or before it, every sibling
    // further left lies below it.
    std::size_t entry = leaves_ + position;
    for (std::size_t width = 1; entry > 1 && entry * width - leaves_ > lowest; entry /= 2, width *= 2) {
        if ((entry & 1) != 0 && largestEnd_[entry - 1] > position) {
            --entry;
            while (entry < leaves_)
                entry = largestEnd_[2 * entry + 1] > position ? 2 * entry + 1 : 2 * entry;
            return entry - leaves_;
        }
    }
    return 0;
}
