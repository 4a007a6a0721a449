#include "solver/bookkeeping/candidate_index.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// How many levels above the groups' own entries hold an entry whose groups
// all lie in [first, last): the widest aligned range of 2^k groups inside it,
// where k is the width's binary logarithm rounded down, or one less.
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
    // The staged groups first, then the levels above them that hold an entry
    // inside the block. An entry pulled below them that reaches past it is
    // never read, and a group reaching past it is read only through its
    // values. The search stages a pass's positions in preorder, already
    // sorted.
    const auto byFirst = [](const Run& a, const Run& b) { return a.first < b.first; };
    if (!std::is_sorted(pending_.begin(), pending_.end(), byFirst))
        std::sort(pending_.begin(), pending_.end(), byFirst);
    assert(first < last && last <= groupLeaves_ * kGroupSize);
    assert(pending_.empty()
           || (pending_.front().first >= groupLeaves_ + first / kGroupSize
               && pending_.back().last < groupLeaves_ + (last - 1) / kGroupSize + 1));
    for (const Run& run : pending_) {
        for (std::size_t entry = run.first; entry <= run.last; ++entry)
            pullGroup(entry - groupLeaves_);
    }
    const std::size_t firstWhole = (first + kGroupSize - 1) / kGroupSize;
    const std::size_t lastWhole = last / kGroupSize;
    climb(firstWhole < lastWhole ? levelsWithin(firstWhole, lastWhole) : 0);
    pending_.clear();
}

void CandidateIndex::climb(std::size_t levels) {
    // Level by level, each parent once: runs sorted by their first entry have
    // parent runs sorted likewise, which merge where they meet.
    for (std::size_t level = levels; level > 0 && !pending_.empty(); --level) {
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
}

void CandidateIndex::pullGroup(std::size_t group) {
    // The winner chosen by index rather than by branch: near-equal revenues
    // make a branch a coin toss.
    const double* values = groups_[group].values;
    std::size_t winner = 0;
    for (std::size_t i = 1; i < kGroupSize; ++i)
        winner = laterWins(values[winner], values[i]) ? i : winner;
    tree_[groupLeaves_ + group] = at(group * kGroupSize + winner);
}

void CandidateIndex::pull(std::size_t entry) {
    const std::size_t left = 2 * entry;
    tree_[entry] = tree_[left + (laterWins(tree_[left].value, tree_[left + 1].value) ? 1 : 0)];
}

CandidateIndex::Entry CandidateIndex::scan(std::size_t first, std::size_t last, Entry best) const {
    for (std::size_t position = first; position < last; ++position)
        best = better(best, at(position));
    return best;
}

CandidateIndex::Entry CandidateIndex::best(std::size_t first, std::size_t last) const {
    assert(pending_.empty() && "staged entries above the groups are out of date");
    const Entry none{kAbsent, static_cast<Position>(first), true};
    const std::size_t firstWhole = (first + kGroupSize - 1) / kGroupSize;
    const std::size_t lastWhole = last / kGroupSize;
    if (firstWhole >= lastWhole)
        return scan(first, last, none);
    // The partial group before the whole ones, then the whole ones bottom up
    // through the tree: entries met from the left are earlier in preorder
    // than all met from the right, which are collected and added last, right
    // to left. Then the partial group after them.
    Entry fromLeft = scan(first, firstWhole * kGroupSize, none);
    Entry fromRight{kAbsent, static_cast<Position>(last), true};
    for (std::size_t low = firstWhole + groupLeaves_, high = lastWhole + groupLeaves_; low < high;
         low /= 2, high /= 2) {
        if ((low & 1) != 0)
            fromLeft = better(fromLeft, tree_[low++]);
        if ((high & 1) != 0)
            fromRight = better(tree_[--high], fromRight);
    }
    return scan(lastWhole * kGroupSize, last, better(fromLeft, fromRight));
}
