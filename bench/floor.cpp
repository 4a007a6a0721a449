/*
 * Copies each option's revenue beside a pointer to its node, so that sorting compares without
 * touching the nodes, which are read again only for the lines.
 */
#include "floor.h"

#include <algorithm>
#include <vector>

#include "solver/bookkeeping/huge_pages.h"
#include "solver/report/stake_lines.h"

std::string floorReport(const OptionTree& tree) {
    struct Candidate {
        double revenue;
        const Node* node;
    };
    HugePageVector<Candidate> candidates; // as the search keeps its own
    candidates.reserve(tree.optionNodes.size());
    // Skips the first node, the root, which is no candidate; optionNodes must hold at least that
    // one, or begin() + 1 is invalid.
    for (auto node = tree.optionNodes.begin() + 1; node != tree.optionNodes.end(); ++node)
        candidates.push_back({(*node)->prob * (*node)->odds, *node});
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.revenue > b.revenue; });
    std::string text;
    reserveReportText(text, candidates.size() * 80);
    for (const Candidate& candidate : candidates)
        appendStakeLine(text, candidate.node->name, candidate.node->odds, candidate.revenue);
    return text;
}
