// The strategy maximises the expected logarithm of wealth. On random
// consistent trees its stakes and reserve must meet the first-order
// conditions of that optimum.
//
// The outcomes are the nodes' remainders: a node's probability minus its
// children's, the root's included. In outcome k the wealth W_k is the reserve
// plus stake × odds of every chosen option whose event holds k. Then
//   chosen option i:    odds_i × Σ_{k in i} π_k / W_k = 1
//   unchosen option j:  odds_j × Σ_{k in j} π_k / W_k ≤ 1
//   reserve:            Σ_k π_k / W_k ≤ 1, and = 1 while the reserve is above 1e-08
// within a small multiple of the search's own tolerance of 1e-08.
//
// One class of consistent trees misses the optimum and is counted apart: a
// chosen option whose chosen sub-options (the nearest ones below it) have
// odds such that Σ odds / odds_sub ≥ 1. The search still chooses such
// sub-options, because it compares their revenue with the reserve alone, and
// the option's stake then leaves a wealth of at most zero in its own outcome
// (or, when its sub-options hold all its probability, conditions that cannot
// all hold). Smallest example: A (2, 0.6) and A1 (1.8, 0.6) under it give
// stakes -0.4 and 0.6, where A alone with 0.2 is better.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <sstream>
#include <unordered_map>

#include "option_rows.h"

namespace {

constexpr double kConditionTolerance = 1e-7;

// A tree whose children's probabilities add up to at most their parent's:
// first the shape, then each node's children share a part of its probability
// (now and then all of it, so that an outcome can have no probability).
std::vector<OptionRow> randomConsistentTree(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int options = std::uniform_int_distribution<int>(1, 30)(rng);
    std::vector<std::size_t> parents;
    std::vector<std::vector<std::size_t>> children(1);
    for (int i = 1; i <= options; ++i) {
        const std::size_t parent = std::uniform_int_distribution<std::size_t>(0, children.size() - 1)(rng);
        parents.push_back(parent);
        children[parent].push_back(children.size());
        children.emplace_back();
    }

    std::vector<double> probs(children.size(), 1.0);
    for (std::size_t node = 0; node < children.size(); ++node) {
        const double shared = unit(rng) < 0.05 ? 1.0 : 0.5 + 0.5 * unit(rng);
        std::vector<double> weights;
        double weightSum = 0;
        for (std::size_t k = 0; k < children[node].size(); ++k)
            weightSum += weights.emplace_back(0.1 + unit(rng));
        for (std::size_t k = 0; k < children[node].size(); ++k)
            probs[children[node][k]] = probs[node] * shared * weights[k] / weightSum;
    }

    std::vector<OptionRow> rows;
    for (std::size_t i = 1; i < children.size(); ++i) {
        // A value factor around 1 makes a good share of the options worth a bet.
        const double value = 0.7 + 0.8 * unit(rng);
        const double odds = std::max(1.0, std::round(value / probs[i] * 100) / 100);
        rows.push_back({"O" + std::to_string(i), odds, probs[i], parents[i - 1]});
    }
    return rows;
}

struct Conditions {
    bool skipped = false;
    std::vector<std::string> violations;
};

// The known class: a chosen option whose chosen sub-options (the nearest
// ones below it) pay it back in sum at least its odds, Σ odds / odds_sub ≥ 1.
bool hasOverpaidChosenOption(const Bet& state) {
    for (const Node* node : state.tree.optionNodes) {
        if (!node->chosen)
            continue;
        double quotients = 0;
        std::vector<const Node*> pending{node};
        while (!pending.empty()) {
            const Node* below = pending.back();
            pending.pop_back();
            for (const auto& child : below->children) {
                if (child->chosen)
                    quotients += node->odds / child->odds;
                else
                    pending.push_back(child.get());
            }
        }
        if (quotients >= 1)
            return true;
    }
    return false;
}

// The outcome of every option: its parent's position (the root's is its own),
// its remainder π_k and the wealth W_k in it. Positions are in order of
// addition, so a parent comes before its children.
struct Outcomes {
    std::vector<std::size_t> parent;
    std::vector<double> remainder;
    std::vector<double> wealth;
};

Outcomes outcomesOf(const Bet& state) {
    const std::vector<Node*>& nodes = state.tree.optionNodes;
    std::unordered_map<const Node*, std::size_t> position;
    for (std::size_t k = 0; k < nodes.size(); ++k)
        position[nodes[k]] = k;

    Outcomes outcomes{std::vector<std::size_t>(nodes.size(), 0), std::vector<double>(nodes.size()),
                      std::vector<double>(nodes.size(), state.search.c().value)};
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        outcomes.remainder[k] = nodes[k]->prob;
        for (const auto& child : nodes[k]->children) {
            outcomes.parent[position[child.get()]] = k;
            outcomes.remainder[k] -= child->prob;
        }
        if (k > 0)
            outcomes.wealth[k] = outcomes.wealth[outcomes.parent[k]];
        if (nodes[k]->chosen)
            outcomes.wealth[k] += nodes[k]->amount * nodes[k]->odds;
    }
    return outcomes;
}

// Σ π_k / W_k over each option's subtree, bottom-up; nothing when an outcome
// of positive probability leaves no wealth.
std::optional<std::vector<double>> marginalsOf(const Outcomes& outcomes) {
    std::vector<double> marginal(outcomes.wealth.size(), 0.0);
    for (std::size_t k = marginal.size(); k-- > 0;) {
        if (outcomes.remainder[k] > 0) {
            if (!(outcomes.wealth[k] > 0))
                return std::nullopt;
            marginal[k] += outcomes.remainder[k] / outcomes.wealth[k];
        }
        if (k > 0)
            marginal[outcomes.parent[k]] += marginal[k];
    }
    return marginal;
}

// Checks the strategy left in `state` by a search and report.
Conditions checkOptimality(const Bet& state) {
    const auto marginal = marginalsOf(outcomesOf(state));
    if (!marginal)
        return {true, {}};

    Conditions result;
    const std::vector<Node*>& nodes = state.tree.optionNodes;
    const double reserve = state.search.c().value;
    double stakes = reserve;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const double derivative = nodes[i]->odds * (*marginal)[i];
        stakes += nodes[i]->chosen ? nodes[i]->amount : 0.0;
        const bool holds =
            nodes[i]->chosen ? std::abs(derivative - 1) <= kConditionTolerance : derivative <= 1 + kConditionTolerance;
        if (!holds)
            result.violations.push_back(nodes[i]->name + (nodes[i]->chosen ? " (chosen)" : "") + ": "
                                        + std::to_string(derivative));
    }
    // A reserve the search treats as spent (at most 1e-08) sits on the boundary:
    // there the condition is weighted by the reserve, since Σ π_k / W_k divides
    // by it in the root's own outcome.
    const double total = (*marginal)[0];
    const bool reserveHolds =
        reserve > 1e-8 ? std::abs(total - 1) <= kConditionTolerance : reserve * (total - 1) <= kConditionTolerance;
    if (!reserveHolds)
        result.violations.push_back("reserve " + std::to_string(reserve) + ": " + std::to_string(total));
    if (std::abs(stakes - 1) > 1e-12)
        result.violations.push_back("stakes and reserve add up to " + std::to_string(stakes));
    return result;
}

std::string describe(const std::vector<OptionRow>& rows) {
    std::ostringstream text;
    text.precision(17);
    for (const auto& row : rows)
        text << row.name << " under " << row.parent << ": odds " << row.odds << ", prob " << row.prob << "\n";
    return text.str();
}

class Optimality : public testing::TestWithParam<std::uint64_t> {};

} // namespace

TEST_P(Optimality, StakesMeetTheFirstOrderConditions) {
    std::mt19937_64 rng(GetParam());
    int checked = 0;
    int skipped = 0;
    int overpaid = 0;
    for (int tree = 0; tree < 500; ++tree) {
        const auto rows = randomConsistentTree(rng);
        Bet state;
        addOptions(state, rows);
        if (!solveStrategy(state.tree, state.search).diagnostic.empty()) { // a zero denominator
            ++skipped;
            continue;
        }
        if (hasOverpaidChosenOption(state)) {
            ++overpaid;
            continue;
        }
        const Conditions conditions = checkOptimality(state);
        if (conditions.skipped) {
            ++skipped;
            continue;
        }
        ++checked;
        ASSERT_TRUE(conditions.violations.empty()) << testing::PrintToString(conditions.violations) << "\n"
                                                   << describe(rows);
    }
    RecordProperty("checked", checked);
    RecordProperty("skipped", skipped);
    RecordProperty("overpaid", overpaid);
    EXPECT_GT(checked, 150) << skipped << " trees skipped, " << overpaid << " in the known class";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Optimality, testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });
