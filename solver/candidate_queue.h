#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "model/node.h"

// The candidates waiting to be chosen, highest revenue first; a newcomer goes
// behind every waiting candidate of equal revenue. A candidate's revenue does
// not change while it waits, so it is kept with the entry.
class CandidateQueue {
public:
    struct Entry {
        double revenue; // never not-a-number
        std::uint64_t arrival;
        std::size_t position; // in the preorder layout
        Node* node;
    };

    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    const Entry& front() const { return *entries_.begin(); }
    void popFront() { entries_.erase(entries_.begin()); }
    void push(double revenue, std::size_t position, Node* node) {
        entries_.insert({revenue, nextArrival_++, position, node});
    }

    // The waiting nodes, front first.
    std::vector<Node*> nodes() const {
        std::vector<Node*> result;
        for (const Entry& entry : entries_)
            result.push_back(entry.node);
        return result;
    }

private:
    struct Order {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.revenue > b.revenue || (a.revenue == b.revenue && a.arrival < b.arrival);
        }
    };
    std::set<Entry, Order> entries_;
    std::uint64_t nextArrival_ = 0;
};
