#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The candidates waiting to be chosen, highest revenue first; a newcomer goes
// behind every waiting candidate of equal revenue. A candidate's revenue does
// not change while it waits, so it is kept with the entry. Kept as a binary
// heap: no two entries share an arrival, so the order is total and the front
// is the same as in any sorted container.
class CandidateQueue {
public:
    struct Entry {
        double revenue; // never not-a-number
        std::uint64_t arrival;
        std::size_t position; // in the preorder layout
    };

    void clear() { entries_.clear(); }
    void reserve(std::size_t count) { entries_.reserve(count); }
    bool empty() const { return entries_.empty(); }
    const Entry& front() const { return entries_.front(); }
    void popFront() {
        std::pop_heap(entries_.begin(), entries_.end(), Behind{});
        entries_.pop_back();
    }
    void push(double revenue, std::size_t position) {
        entries_.push_back({revenue, nextArrival_++, position});
        std::push_heap(entries_.begin(), entries_.end(), Behind{});
    }

    // The waiting positions, front first.
    std::vector<std::size_t> positions() const {
        std::vector<Entry> sorted = entries_;
        std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return Behind{}(b, a); });
        std::vector<std::size_t> result;
        for (const Entry& entry : sorted)
            result.push_back(entry.position);
        return result;
    }

private:
    // Whether `a` waits behind `b`: the heap keeps the entry nothing waits
    // behind at the front.
    struct Behind {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.revenue < b.revenue || (a.revenue == b.revenue && a.arrival > b.arrival);
        }
    };
    std::vector<Entry> entries_;
    std::uint64_t nextArrival_ = 0;
};
