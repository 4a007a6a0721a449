#include "solver/candidate_index.h"

#include <cmath>

void CandidateIndex::reset(const std::vector<double>& revenues) {
    leaves_ = 1;
    while (leaves_ < revenues.size())
        leaves_ *= 2;
    tree_.assign(2 * leaves_, Best{kAbsent, 0});
    for (std::size_t position = 0; position < leaves_; ++position) {
        const bool present = position < revenues.size() && !std::isnan(revenues[position]);
        tree_[leaves_ + position] = {present ? revenues[position] : kAbsent, position};
    }
    for (std::size_t entry = leaves_; entry-- > 1;)
        pull(entry);
    exact_.assign(revenues.size(), 1);
}

void CandidateIndex::update(std::size_t position, double revenue) {
    exact_[position] = 1;
    set(position, revenue);
}

void CandidateIndex::updateBound(std::size_t position, double revenueAtMost) {
    exact_[position] = 0;
    set(position, revenueAtMost);
}

void CandidateIndex::set(std::size_t position, double value) {
    std::size_t entry = leaves_ + position;
    tree_[entry].revenue = std::isnan(value) ? kAbsent : value;
    for (entry /= 2; entry >= 1; entry /= 2)
        pull(entry);
}

void CandidateIndex::remove(std::size_t position) { update(position, kAbsent); }

void CandidateIndex::pull(std::size_t entry) { tree_[entry] = better(tree_[2 * entry], tree_[2 * entry + 1]); }

CandidateIndex::Best CandidateIndex::best(std::size_t first, std::size_t last) const {
    // Bottom up: entries met from the left are earlier in preorder than all
    // met from the right, which are collected and added last, right to left.
    Best fromLeft{kAbsent, first};
    Best fromRight{kAbsent, last};
    for (std::size_t low = first + leaves_, high = last + leaves_; low < high; low /= 2, high /= 2) {
        if ((low & 1) != 0)
            fromLeft = better(fromLeft, tree_[low++]);
        if ((high & 1) != 0)
            fromRight = better(tree_[--high], fromRight);
    }
    return better(fromLeft, fromRight);
}
