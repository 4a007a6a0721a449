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
// A sub-option whose stake would turn its chosen ancestor's 1 − Q below zero
// is passed over, so no outcome of positive probability is ever left with a
// wealth of zero or less: that is checked as a condition of its own.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <sstream>
#include <unordered_map>

#include "option_rows.h"
#include "search_probe.h"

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

// A football match as a bookmaker prices it: the 1X2 market with a margin
// of 2–8 %, and sub-markets with a margin of 4–15 % that split an outcome
// ("home by one goal", "by two or more"), all of it or most of it, now and
// then one level deeper. The bookmaker's estimates stray from the true
// probabilities by a few per cent, so some options are worth a bet.
class FootballMarket {
public:
    explicit FootballMarket(std::mt19937_64& rng)
        : rng_(rng) {}

    std::vector<OptionRow> build() {
        const double home = uniform(0.25, 0.6);
        const double draw = uniform(0.18, 0.3);
        const std::vector<double> outcomes{home, draw, 1 - home - draw};
        const std::vector<double> implied = price(outcomes, 1 + uniform(0.02, 0.08), 0);
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            if (uniform(0, 1) < 0.5)
                split(positionOf(i), outcomes[i], implied[i], 1);
        }
        return rows_;
    }

private:
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }
    std::size_t positionOf(std::size_t topLevel) const { return topLevel + 1; }

    // Adds one option per probability under `parent`, priced so that the
    // implied probabilities add up to `total`; returns them.
    std::vector<double> price(const std::vector<double>& probs, double total, std::size_t parent) {
        std::vector<double> estimates;
        double sum = 0;
        for (const double prob : probs)
            sum += estimates.emplace_back(prob * std::exp(std::normal_distribution<double>(0, 0.08)(rng_)));
        std::vector<double> implied;
        for (std::size_t i = 0; i < probs.size(); ++i) {
            const double odds = std::max(1.01, std::round(sum / (estimates[i] * total) * 100) / 100);
            implied.push_back(1 / odds);
            rows_.push_back({"O" + std::to_string(rows_.size() + 1), odds, probs[i], parent});
        }
        return implied;
    }

    // A sub-market of 2 or 3 options under the option at `parent`, covering
    // all of its probability or most of it.
    void split(std::size_t parent, double prob, double implied, int depth) {
        const int parts = std::uniform_int_distribution<int>(2, 3)(rng_);
        const double covered = uniform(0, 1) < 0.5 ? 1.0 : uniform(0.7, 1.0);
        std::vector<double> weights;
        double weightSum = 0;
        for (int k = 0; k < parts; ++k)
            weightSum += weights.emplace_back(uniform(0.2, 1));
        std::vector<double> probs;
        for (const double weight : weights)
            probs.push_back(prob * covered * weight / weightSum);
        const std::size_t first = rows_.size() + 1;
        const std::vector<double> subImplied = price(probs, covered * implied * (1 + uniform(0.04, 0.15)), parent);
        if (depth < 2 && uniform(0, 1) < 0.3) {
            const auto k = std::uniform_int_distribution<std::size_t>(0, probs.size() - 1)(rng_);
            split(first + k, probs[k], subImplied[k], depth + 1);
        }
    }

    std::mt19937_64& rng_;
    std::vector<OptionRow> rows_;
};

std::vector<OptionRow> footballMarket(std::mt19937_64& rng) { return FootballMarket(rng).build(); }

using Violations = std::vector<std::string>;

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
                      std::vector<double>(nodes.size(), SearchProbe(state.solver).reserve().value)};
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
// of positive probability leaves no wealth. Where children share all of
// their parent's probability, the remainder is zero up to the rounding of
// the subtraction, and that outcome cannot happen.
std::optional<std::vector<double>> marginalsOf(const Outcomes& outcomes) {
    constexpr double kRoundingResidue = 1e-12;
    std::vector<double> marginal(outcomes.wealth.size(), 0.0);
    for (std::size_t k = marginal.size(); k-- > 0;) {
        if (outcomes.remainder[k] > kRoundingResidue) {
            if (!(outcomes.wealth[k] > 0))
                return std::nullopt;
            marginal[k] += outcomes.remainder[k] / outcomes.wealth[k];
        }
        if (k > 0)
            marginal[outcomes.parent[k]] += marginal[k];
    }
    return marginal;
}

// The user guide promises this for trees like these: only sub-options are
// ever bet against, never an option directly under "Lambda".
Violations betAgainstUnderLambda(const Bet& state) {
    Violations result;
    for (const auto& top : state.tree.root->children)
        if (top->chosen && top->amount < 0)
            result.push_back(top->name + " under Lambda: stake " + std::to_string(top->amount));
    return result;
}

// Checks the strategy left in `state` by a search and report.
Violations checkOptimality(const Bet& state) {
    const auto marginal = marginalsOf(outcomesOf(state));
    if (!marginal)
        return {"an outcome of positive probability is left with no wealth"};

    Violations result;
    const std::vector<Node*>& nodes = state.tree.optionNodes;
    const double reserve = SearchProbe(state.solver).reserve().value;
    double stakes = reserve;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const double derivative = nodes[i]->odds * (*marginal)[i];
        stakes += nodes[i]->chosen ? nodes[i]->amount : 0.0;
        const bool holds =
            nodes[i]->chosen ? std::abs(derivative - 1) <= kConditionTolerance : derivative <= 1 + kConditionTolerance;
        if (!holds)
            result.push_back(nodes[i]->name + (nodes[i]->chosen ? " (chosen)" : "") + ": "
                             + std::to_string(derivative));
    }
    // A reserve the search treats as spent (at most 1e-08) sits on the boundary:
    // there the condition is weighted by the reserve, since Σ π_k / W_k divides
    // by it in the root's own outcome.
    const double total = (*marginal)[0];
    const bool reserveHolds =
        reserve > 1e-8 ? std::abs(total - 1) <= kConditionTolerance : reserve * (total - 1) <= kConditionTolerance;
    if (!reserveHolds)
        result.push_back("reserve " + std::to_string(reserve) + ": " + std::to_string(total));
    if (std::abs(stakes - 1) > 1e-12)
        result.push_back("stakes and reserve add up to " + std::to_string(stakes));
    const Violations betAgainst = betAgainstUnderLambda(state);
    result.insert(result.end(), betAgainst.begin(), betAgainst.end());
    return result;
}

// Where the trees come from, how many are searched, and how many of them at
// least must end without a zero denominator.
struct TreeSource {
    const char* label;
    std::vector<OptionRow> (*make)(std::mt19937_64&);
    int trees;
    int leastChecked;
};

const TreeSource kTreeSources[] = {
    {"RandomConsistentTrees", randomConsistentTree, 500, 400},
    {"FootballMarkets", footballMarket, 2000, 1900},
};

void PrintTo(const TreeSource& source, std::ostream* os) { *os << source.label; }

class Optimality : public testing::TestWithParam<std::tuple<TreeSource, std::uint64_t>> {};

} // namespace

// Searches and reports `rows` and checks the strategy; returns false when
// the search stopped on a zero denominator, which leaves nothing to check.
bool expectOptimal(const std::vector<OptionRow>& rows, std::size_t& passedOver) {
    Bet state;
    addOptions(state, rows);
    if (!state.solver.solve(state.tree).diagnostic.empty())
        return false;
    passedOver += SearchProbe(state.solver).counts().passedOver > 0 ? 1 : 0;
    const Violations violations = checkOptimality(state);
    EXPECT_TRUE(violations.empty()) << testing::PrintToString(violations) << "\n" << describe(rows);
    return true;
}

TEST_P(Optimality, StakesMeetTheFirstOrderConditions) {
    const auto& [source, seed] = GetParam();
    std::mt19937_64 rng(seed);
    int checked = 0;
    std::size_t passedOver = 0; // trees where a candidate was passed over
    for (int tree = 0; tree < source.trees && !HasFailure(); ++tree)
        checked += expectOptimal(source.make(rng), passedOver) ? 1 : 0;
    RecordProperty("checked", checked);
    RecordProperty("passedOver", static_cast<int>(passedOver));
    EXPECT_GT(checked, source.leastChecked);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Optimality,
                         testing::Combine(testing::ValuesIn(kTreeSources),
                                          testing::Values(std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3},
                                                          std::uint64_t{4})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) + "_Seed"
                                    + std::to_string(std::get<1>(info.param));
                         });
