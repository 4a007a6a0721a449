#include "solver/bookkeeping/candidate_index.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// How many levels above the leaves hold an entry whose positions all lie in
// [first, last): the widest aligned range of 2^k positions inside it, where k
// is the width's binary logarithm rounded down, or one less.
std::size_t levelsWithin(std::size_t first, std::size_t last) {
    const auto fits = [&](std::size_t k) {
        const std::size_t width = std::size_t{1} << k;
        return (first + width - 1) / width * width + width <= last;
    };
    const auto k = static_cast<std::size_t>(std::bit_width(last - first) - 1);
    return fits(k) ? k : k - 1;
}

} // namespace

void CandidateIndex::refreshWithin(std::size_t first, std::size_t last) {
    // Level by level, each parent once: runs sorted by their first entry
    // have parent runs sorted likewise, which merge where they meet. The
    // search stages a pass's positions in preorder, already sorted. Above
    // the block's levels no entry lies inside it; an entry pulled below them
    // that reaches past it is never read.
    const auto byFirst = [](const Run& a, const Run& b) { return a.first < b.first; };
    if (!std::is_sorted(pending_.begin(), pending_.end(), byFirst))
        std::sort(pending_.begin(), pending_.end(), byFirst);
    assert(first < last && last <= leaves_);
    assert(pending_.empty() || (pending_.front().first >= leaves_ + first && pending_.back().last < leaves_ + last));
    for (std::size_t level = levelsWithin(first, last); level > 0 && !pending_.empty(); --level) {
        std::size_t kept = 0;
        for (const Run run : pending_) { // a copy: the loop writes over the runs behind it
            const Run parents{run.first / 2, run.last / 2};
            if (kept > 0 && pending_[kept - 1].last + 1 >= parents.first)
                pending_[kept - 1].last = std::max(pending_[kept - 1].last, parents.last);
            else
                pending_[kept++] = parents;
        }
        pending_.resize(kept);
        for (const Run& run : pending_) {
            for (std::size_t entry = run.first; entry <= run.last; ++entry)
                pull(entry);
        }
    }
    pending_.clear();
}

void CandidateIndex::pull(std::size_t entry) {
    // The winner chosen by index rather than by branch: near-equal revenues
    // make a branch a coin toss.
    const std::size_t left = 2 * entry;
    tree_[entry] = tree_[left + (laterWins(tree_[left], tree_[left + 1]) ? 1 : 0)];
}

CandidateIndex::Entry CandidateIndex::best(std::size_t first, std::size_t last) const {
    assert(pending_.empty() && "staged entries above the leaves are out of date");
    // Bottom up: entries met from the left are earlier in preorder than all
    // met from the right, which are collected and added last, right to left.
    Entry fromLeft{kAbsent, static_cast<Position>(first), true};
    Entry fromRight{kAbsent, static_cast<Position>(last), true};
    for (std::size_t low = first + leaves_, high = last + leaves_; low < high; low /= 2, high /= 2) {
        if ((low & 1) != 0)
            fromLeft = better(fromLeft, tree_[low++]);
        if ((high & 1) != 0)
            fromRight = better(tree_[--high], fromRight);
    }
    return better(fromLeft, fromRight);
}
