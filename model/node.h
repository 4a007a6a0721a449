#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/option_numbers.h"

// One option of the bet: an event with decimal odds and an absolute probability.
// A node owns its sub-events. Nodes are only ever appended, never removed; the
// name and numbers never change once added, while `chosen` and `amount` are
// written by each search and report.
struct Node final {
    // Odds before probability, as the dialog asks for them.
    Node(std::string name, Odds odds, Probability prob);

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    // Nodes are made one after the other in memory (node_pool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* node) noexcept;

    std::string name;                            // exactly as typed
    double prob;                                 // absolute, not conditional on the parent
    double odds;                                 // payout per unit staked, stake included
    std::vector<std::unique_ptr<Node>> children; // in the order they were added
    bool chosen = false;                         // marked by the strategy search
    double revenue;                              // prob × odds; the search keeps residual
                                                 // revenues in its own state, not here
    double amount = 0;                           // stake written by the last report
};
