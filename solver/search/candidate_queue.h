#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/bookkeeping/huge_pages.h"

// The candidates waiting to be chosen, highest revenue first; a newcomer goes
// behind every waiting candidate of equal revenue. Each entry keeps the
// revenue it was queued with, which the search keeps valid while it waits
// (see `choose` in search.cpp, which states the invariant). No two entries
// share an arrival, so the order is total.
//
// The first candidates of a search, one per child of the root, arrive
// together: they are sorted once, which costs far less than a heap of them
// all, and by their revenues' bits, which costs less than comparing them.
// Later ones, at most one per child of the root at a time, wait in a binary
// heap. The front is whichever of the two fronts the other waits behind.
class CandidateQueue {
public:
    struct Entry {
        double revenue; // never not-a-number
        std::uint64_t arrival;
        std::size_t position; // in the preorder layout
    };

    void clear() {
        first_.clear();
        nextFirst_ = 0;
        later_.clear();
    }

    // The first candidates, in the order they arrive; `sortFirst` orders them
    // once they are all in, before anything is read or pushed. `expectFirst`
    // makes room for `count` of them at once.
    void expectFirst(std::size_t count) { first_.reserve(count); }
    void pushFirst(double revenue, std::size_t position) { first_.push_back({revenue, nextArrival_++, position}); }
    void sortFirst();

    void push(double revenue, std::size_t position) {
        later_.push_back({revenue, nextArrival_++, position});
        std::push_heap(later_.begin(), later_.end(), Behind{});
    }

    bool empty() const { return nextFirst_ == first_.size() && later_.empty(); }
    const Entry& front() const { return laterIsFront() ? later_.front() : first_[nextFirst_]; }
    void popFront() {
        if (!laterIsFront()) {
            ++nextFirst_;
            return;
        }
        std::pop_heap(later_.begin(), later_.end(), Behind{});
        later_.pop_back();
    }

private:
    // Whether `a` waits behind `b`: the heap keeps the entry nothing waits
    // behind at the front.
    struct Behind {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.revenue < b.revenue || (a.revenue == b.revenue && a.arrival > b.arrival);
        }
    };
    bool laterIsFront() const {
        return !later_.empty() && (nextFirst_ == first_.size() || Behind{}(first_[nextFirst_], later_.front()));
    }

    HugePageVector<Entry> first_; // sorted, front first, from `nextFirst_` on
    std::size_t nextFirst_ = 0;
    HugePageVector<Entry> later_; // a heap
    std::uint64_t nextArrival_ = 0;
};
