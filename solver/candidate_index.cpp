#include "solver/candidate_index.h"

#include <algorithm>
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
    pending_.clear();
}

void CandidateIndex::update(std::size_t position, double revenue) {
    stage(position, revenue, true);
    refresh();
}

void CandidateIndex::stage(std::size_t position, double value, bool exact) {
    exact_[position] = exact ? 1 : 0;
    tree_[leaves_ + position].revenue = std::isnan(value) ? kAbsent : value;
    pending_.push_back(leaves_ + position);
}

void CandidateIndex::refresh() {
    // Level by level, each parent once: sorted entries have sorted parents.
    // The search stages a pass's positions in preorder, already sorted.
    if (!std::is_sorted(pending_.begin(), pending_.end()))
        std::sort(pending_.begin(), pending_.end());
    while (!pending_.empty() && pending_.front() > 1) {
        std::size_t kept = 0;
        for (const std::size_t entry : pending_) {
            if (kept == 0 || pending_[kept - 1] != entry / 2)
                pending_[kept++] = entry / 2;
        }
        pending_.resize(kept);
        for (const std::size_t entry : pending_)
            pull(entry);
    }
    pending_.clear();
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
