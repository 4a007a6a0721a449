// The program's solver against the reference procedure on thousands of
// random trees: the same choices, reserve, stakes, report text and failures,
// to the last bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <tuple>
#include <utility>

#include "failure_cases.h"
#include "option_rows.h"
#include "search_probe.h"
#include "seed.h"
#include "solver_comparison.h"

namespace {

using comparison::difference;
using comparison::programResult;
using comparison::referenceResult;
using comparison::Result;

// `x`, a positive number, moved by `ulps` representable numbers, up or down.
double movedByUlps(double x, int ulps) {
    for (int step = 0; step < std::abs(ulps); ++step)
        x = std::nextafter(x, ulps < 0 ? 0.0 : 1.0);
    return x;
}

// Wide: everything under the first few options, so that their frontiers grow
// large, as in big trees.
enum class Shape { Flat, Bushy, Chain, Random, Wide };
enum class Values {
    Consistent,
    SameValue,
    Spread,
    Inconsistent,
    Ties,
    NearTolerance,
    NearReserve,
    EqualOdds,
    Zeros,
    Wild,
    PassOverBelowTop,
    NearFairPrice
};

// Random options of one shape and one kind of values, added to `tree`.
class TreeMaker {
public:
    explicit TreeMaker(std::uint64_t seed)
        : rng_(seed) {}

    OptionRow next(const OptionTree& tree, Shape shape, Values values) {
        const std::size_t parent = parentFor(tree.optionNodes.size(), shape);
        OptionRow row{"O" + std::to_string(tree.optionNodes.size()), 2, 0.5, parent};
        fillValues(row, *tree.optionNodes[parent], values);
        return row;
    }

    std::size_t pick(std::size_t low, std::size_t high) {
        return std::uniform_int_distribution<std::size_t>(low, high)(rng_);
    }
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }

private:
    std::size_t parentFor(std::size_t size, Shape shape) {
        switch (shape) {
        case Shape::Flat:
            return 0;
        case Shape::Bushy:
            return pick(0, (size - 1) / 5);
        case Shape::Chain:
            return size - 1;
        case Shape::Random:
            return pick(0, size - 1);
        case Shape::Wide:
            return pick(0, std::min<std::size_t>(size - 1, 4));
        }
        return 0;
    }

    template <std::size_t Probs, std::size_t Odds>
    void pickFrom(OptionRow& row, const double (&probs)[Probs], const double (&odds)[Odds]) {
        row.prob = probs[pick(0, Probs - 1)];
        row.odds = odds[pick(0, Odds - 1)];
    }

    // Children share part of what their parent's probability leaves.
    void consistent(OptionRow& row, const Node& parent) {
        double rest = parent.prob;
        for (const auto& child : parent.children)
            rest -= child->prob;
        row.prob = std::max(0.0, rest) * uniform(0.2, 0.9);
        row.odds = std::max(1.0, std::round(uniform(0.7, 1.6) / std::max(row.prob, 1e-4) * 100) / 100);
    }

    // Where a walk of up to `steps` random steps of one ulp up or down ends.
    int randomWalk(std::size_t steps) {
        int ulps = 0;
        for (auto step = pick(0, steps); step > 0; --step)
            ulps += pick(0, 1) == 0 ? -1 : 1;
        return ulps;
    }

    // Revenues a few ulps around 1 + 1e-08, and reserves that fall near 1e-08.
    void nearTolerance(OptionRow& row) {
        row.odds = 2;
        row.prob = movedByUlps((1 + 1e-8) / 2, randomWalk(8));
        if (pick(0, 3) == 0) {
            row.prob = uniform(0.3, 0.7);
            row.odds = 1 / row.prob + uniform(0, 1e-7);
        }
    }

    // After A (3, 0.5) the reserve is 0.7499999999999999; the next options'
    // revenues lie a few ulps around it plus 1e-08, where the search must
    // add the reserve up exactly to tell.
    void nearReserve(OptionRow& row, const Node& parent) {
        if (parent.children.empty()) {
            row.odds = 3;
            row.prob = 0.5;
            return;
        }
        row.odds = 2;
        row.prob = movedByUlps((0.7499999999999999 + 1e-8) / 2, randomWalk(6));
    }

    void fillValues(OptionRow& row, const Node& parent, Values values) {
        static constexpr double kInf = std::numeric_limits<double>::infinity();
        static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
        switch (values) {
        case Values::Consistent:
            return consistent(row, parent);
        case Values::SameValue:
            // Every option's prob × odds the same: residual revenues then tie
            // with it to within rounding, bounded ones included.
            consistent(row, parent);
            row.odds = row.prob > 0 ? 1.3 / row.prob : 2;
            return;
        case Values::Spread:
            // Most options worth a bet, as in the benchmark's trees.
            row.prob = parent.prob * 0.9 / static_cast<double>(parent.children.size() + 2);
            row.odds = uniform(0.9, 1.6) / row.prob;
            return;
        case Values::Inconsistent:
            row.prob = uniform(0, 1);
            row.odds = 1 + uniform(0, 9);
            return;
        case Values::Ties:
            // Products of these are often exactly equal: 0.25 × 4 = 0.5 × 2 = 0.1 × 10.
            return pickFrom(row, {0.1, 0.2, 0.25, 0.4, 0.5, 0.05}, {2, 2.5, 3, 4, 5, 6, 10, 20});
        case Values::NearTolerance:
            return nearTolerance(row);
        case Values::NearReserve:
            return nearReserve(row, parent);
        case Values::EqualOdds:
            // Children with their parent's odds, siblings whose reciprocal odds add up to 1.
            row.odds = pick(0, 1) == 0 && parent.name != "Lambda" ? parent.odds : static_cast<double>(pick(2, 4));
            row.prob = uniform(0.05, 0.6);
            return;
        case Values::Zeros:
            // Revenues of zero, of either sign, below tops of negative revenue.
            return pickFrom(row, {0.0, -0.0, -0.1, 0.1, 0.3, 0.5}, {1, 2, 3});
        case Values::Wild:
            return pickFrom(row, {kNaN, -0.1, 0.0, -0.0, 1.5, kInf, 0.3, 1e-300},
                            {kInf, kNaN, 0.5, 1.0, 0.0, -2.0, 3.0, 1e300});
        case Values::PassOverBelowTop:
            // A top option worth a bet and, below it, sub-options that would
            // each overdraw it: every one is passed over.
            row.odds = parent.name == "Lambda" ? 3 : 2;
            row.prob = 0.5;
            return;
        case Values::NearFairPrice:
            // Barely below the parent's probability, priced around the fair
            // odds: below the best-priced option nearly all are passed over.
            row.prob = parent.name == "Lambda" ? 0.75 : parent.prob * (1 - 1e-12);
            row.odds = uniform(0.8, 1.25) / row.prob;
            return;
        }
    }

    std::mt19937_64 rng_;
};

struct DifferentialCase {
    const char* label;
    Shape shape;
    Values values;
    int trees;
    std::size_t largestTree;
};

void PrintTo(const DifferentialCase& param, std::ostream* os) {
    *os << param.label << ": " << param.trees << " trees of up to " << param.largestTree << " options";
}

// A row's label and the frontier limit, as a test name.
template <typename Info>
std::string labelAndLimit(const Info& info) {
    return std::string(std::get<0>(info.param).label) + "_Limit" + std::to_string(std::get<1>(info.param));
}

// Every case runs at several exact-frontier limits: at 0 and 1 nearly every
// frontier is kept as running sums and decisions go through their bounds; at
// 16, the program's own, most are added up.
class Differential : public testing::TestWithParam<std::tuple<DifferentialCase, std::size_t>> {};

} // namespace

// Each tree grows in a few steps with a search after each, so that searches
// also follow additions.
TEST_P(Differential, SameResultAsTheReference) {
    const auto& [param, exactFrontierLimit] = GetParam();
    TreeMaker maker(seedFor(param.label));
    int searches = 0;
    int failedSearches = 0;
    int chosenOptions = 0;
    for (int tree = 0; tree < param.trees; ++tree) {
        Bet state(exactFrontierLimit);
        const std::size_t size = maker.pick(1, param.largestTree);
        const std::size_t steps = maker.pick(1, 3);
        std::vector<OptionRow> rows;
        for (std::size_t step = 1; step <= steps; ++step) {
            while (state.tree.optionNodes.size() <= size * step / steps) {
                const Values values =
                    param.values == Values::Wild && maker.pick(0, 2) != 0 ? Values::Inconsistent : param.values;
                rows.push_back(maker.next(state.tree, param.shape, values));
                addOptions(state.tree, {rows.back()});
            }
            const Result expected = referenceResult(state);
            const Result actual = programResult(state);
            const std::string found = difference(expected, actual);
            ASSERT_EQ(found, "") << "tree " << tree << ", rows {name, odds, prob, parent}:\n" << describe(rows);
            ++searches;
            failedSearches += expected.outcome.opensWindow ? 0 : 1;
            chosenOptions += static_cast<int>(std::count(expected.chosen.begin(), expected.chosen.end(), true));
        }
    }
    RecordProperty("searches", searches);
    RecordProperty("failedSearches", failedSearches);
    RecordProperty("chosenOptions", chosenOptions);
}

const DifferentialCase kDifferentialCases[] = {
    DifferentialCase{"FlatConsistent", Shape::Flat, Values::Consistent, 300, 200},
    DifferentialCase{"BushyConsistent", Shape::Bushy, Values::Consistent, 300, 200},
    DifferentialCase{"ChainConsistent", Shape::Chain, Values::Consistent, 300, 120},
    DifferentialCase{"RandomSpread", Shape::Random, Values::Spread, 300, 150},
    DifferentialCase{"RandomConsistent", Shape::Random, Values::Consistent, 300, 150},
    DifferentialCase{"FlatInconsistent", Shape::Flat, Values::Inconsistent, 200, 100},
    DifferentialCase{"RandomInconsistent", Shape::Random, Values::Inconsistent, 300, 100},
    DifferentialCase{"ChainInconsistent", Shape::Chain, Values::Inconsistent, 200, 80},
    DifferentialCase{"FlatTies", Shape::Flat, Values::Ties, 300, 60},
    DifferentialCase{"BushyTies", Shape::Bushy, Values::Ties, 300, 80},
    DifferentialCase{"RandomTies", Shape::Random, Values::Ties, 400, 60},
    DifferentialCase{"ChainTies", Shape::Chain, Values::Ties, 200, 60},
    DifferentialCase{"FlatNearTolerance", Shape::Flat, Values::NearTolerance, 300, 40},
    DifferentialCase{"FlatNearReserve", Shape::Flat, Values::NearReserve, 400, 3},
    DifferentialCase{"RandomNearTolerance", Shape::Random, Values::NearTolerance, 300, 40},
    DifferentialCase{"RandomEqualOdds", Shape::Random, Values::EqualOdds, 400, 40},
    DifferentialCase{"ChainEqualOdds", Shape::Chain, Values::EqualOdds, 200, 40},
    DifferentialCase{"RandomZeros", Shape::Random, Values::Zeros, 400, 30},
    DifferentialCase{"RandomWild", Shape::Random, Values::Wild, 400, 40},
    DifferentialCase{"WideConsistent", Shape::Wide, Values::Consistent, 200, 150},
    DifferentialCase{"WideSameValue", Shape::Wide, Values::SameValue, 200, 150},
    DifferentialCase{"BushySameValue", Shape::Bushy, Values::SameValue, 200, 150},
    DifferentialCase{"ChainSameValue", Shape::Chain, Values::SameValue, 200, 150},
    DifferentialCase{"WideSpread", Shape::Wide, Values::Spread, 200, 150},
    DifferentialCase{"WideInconsistent", Shape::Wide, Values::Inconsistent, 200, 120},
    DifferentialCase{"WideTies", Shape::Wide, Values::Ties, 300, 120},
    DifferentialCase{"WideEqualOdds", Shape::Wide, Values::EqualOdds, 200, 100},
    DifferentialCase{"WideWild", Shape::Wide, Values::Wild, 200, 100},
    DifferentialCase{"FlatLarge", Shape::Flat, Values::Spread, 2, 3000},
    DifferentialCase{"BushyLarge", Shape::Bushy, Values::Spread, 2, 3000},
    DifferentialCase{"RandomLarge", Shape::Random, Values::Inconsistent, 2, 2000},
    DifferentialCase{"ChainLarge", Shape::Chain, Values::Spread, 2, 600},
    // Chains where most options are passed over, each one deeper below its
    // chosen ancestor than the last.
    DifferentialCase{"ChainPassOverLarge", Shape::Chain, Values::PassOverBelowTop, 2, 3000},
    DifferentialCase{"ChainNearFairPriceLarge", Shape::Chain, Values::NearFairPrice, 3, 3000}};

INSTANTIATE_TEST_SUITE_P(Trees, Differential,
                         testing::Combine(testing::ValuesIn(kDifferentialCases),
                                          testing::Values(std::size_t{0}, std::size_t{1}, std::size_t{16})),
                         [](const auto& info) { return labelAndLimit(info); });

// Trees where a candidate is passed over because its stake would turn its
// nearest chosen ancestor's 1 − Q below zero, and one where 1 − Q′ is exactly
// zero, which is not below zero: the candidate is chosen and the search
// stops on the zero denominator.
struct PassOverCase {
    const char* label;
    std::vector<OptionRow> rows;
    std::size_t passedOver;
};

void PrintTo(const PassOverCase& param, std::ostream* os) { *os << param.label << ":\n" << describe(param.rows); }

const PassOverCase kPassOverCases[] = {
    {"DepthOne", {{"A", 2, 0.6}, {"A1", 1.9, 0.5, 1}}, 1},
    // The chosen ancestor below an unchosen top option, and the candidate
    // below an unchosen option under it.
    {"Deeper", {{"M", 1.01, 0.95}, {"A", 2, 0.6, 1}, {"B", 1.2, 0.55, 2}, {"A1", 1.9, 0.5, 3}}, 1},
    // H1 is chosen under Home, then H2 would overdraw Home.
    {"LaterSubOption",
     {{"Home", 2.0, 0.55}, {"Draw", 3.4, 0.25}, {"Away", 4.2, 0.2}, {"H1", 3.6, 0.30, 1}, {"H2", 3.8, 0.25, 1}},
     1},
    // A1 is passed over, then its own sub-option A1a is chosen under A.
    {"SubOptionOfPassedOver", {{"A", 2, 0.6}, {"A1", 1.9, 0.5, 1}, {"A1a", 3.5, 0.26, 2}}, 1},
    // Two sub-options at odds 4 under A at odds 2: 1 − 2/4 − 2/4 is exactly 0.
    {"ExactlyZero", {{"A", 2, 0.6}, {"A1", 4, 0.3, 1}, {"A2", 4, 0.25, 1}}, 0},
    {"ExactlyZeroOneChild", kFailureCases.front().rows, 0},
    // 1 − 2/4 − 2/A2's odds is one ulp below zero: the running sums' bounds
    // cannot tell its sign, and the sum in walk order passes A2 over.
    {"OneUlpBelowZero", {{"A", 2, 0.6}, {"A1", 4, 0.3, 1}, {"A2", 3.9999999999999987, 0.25, 1}}, 1},
    // Options under the root whose reciprocal odds add up past 1: the root
    // is no ancestor that can be overdrawn, so B is chosen.
    {"RootIsNoAncestor", {{"A", 2, 0.6}, {"B", 1.5, 0.8}}, 0},
};

class PassOver : public testing::TestWithParam<std::tuple<PassOverCase, std::size_t>> {};

class NonFinite : public testing::TestWithParam<std::tuple<NonFiniteCase, std::size_t>> {};

// One tree solved by the reference and by the program at a frontier limit:
// the reference's result, and how the program's differs from it.
std::pair<Result, std::string> solvedByBoth(Bet& state, const std::vector<OptionRow>& rows) {
    addOptions(state, rows);
    Result expected = referenceResult(state);
    std::string found = difference(expected, programResult(state));
    return {std::move(expected), std::move(found)};
}

TEST_P(PassOver, SameResultAsTheReference) {
    const auto& [param, exactFrontierLimit] = GetParam();
    Bet state(exactFrontierLimit);
    EXPECT_EQ(solvedByBoth(state, param.rows).second, "");
    EXPECT_EQ(SearchProbe(state.solver).counts().passedOver, param.passedOver);
}

INSTANTIATE_TEST_SUITE_P(Trees, PassOver,
                         testing::Combine(testing::ValuesIn(kPassOverCases),
                                          testing::Values(std::size_t{0}, std::size_t{16})),
                         [](const auto& info) { return labelAndLimit(info); });

// A large frontier of the root, kept as running sums, and one more option Z
// whose revenue less 1e-08 lies a few ulps either side of the reserve the
// frontier leaves: only the walk-order sums can decide whether Z is chosen.
// The frontier's options sit under an unchosen parent or under the root, and
// their values lose small terms against large ones in walk order.
namespace {

std::vector<OptionRow> largeFrontier(std::size_t members, bool underParent) {
    std::vector<OptionRow> rows;
    if (underParent)
        rows.push_back({"P", 1.01, 0.99});
    for (std::size_t i = 0; i < members; ++i) {
        // Alternately a large and a small probability, each worth a bet.
        const double prob = i % 2 == 0 ? 0.9 / static_cast<double>(members) : 1e-9 * static_cast<double>(i + 1);
        rows.push_back({"C" + std::to_string(i), 1.5 / prob, prob, underParent ? 1U : 0U});
    }
    return rows;
}

// Searches `rows` and Z at `limit` through both procedures; returns whether Z was chosen.
bool zChosen(const std::vector<OptionRow>& rows, double zProb, std::size_t limit) {
    Bet state(limit);
    addOptions(state, rows);
    addOptions(state, {{"Z", 2, zProb}});
    const Result expected = referenceResult(state);
    EXPECT_EQ(difference(expected, programResult(state)), "") << rows.size() << " options, limit " << limit;
    return state.tree.optionNodes.back()->chosen;
}

} // namespace

TEST(Differential, LargeFrontierNearTheReserve) {
    int chosen = 0;
    int left = 0;
    for (const std::size_t members : {20, 300}) {
        for (const bool underParent : {false, true}) {
            const std::vector<OptionRow> rows = largeFrontier(members, underParent);
            Bet withoutZ;
            addOptions(withoutZ, rows);
            const double edge = (referenceResult(withoutZ).c.value + 1e-8) / 2;
            for (int ulps = -4; ulps <= 4; ++ulps) {
                for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{16}})
                    (zChosen(rows, movedByUlps(edge, ulps), limit) ? chosen : left) += 1;
            }
        }
    }
    // On the edge: Z goes both ways.
    EXPECT_GT(chosen, 0);
    EXPECT_GT(left, 0);
}

// Stakes that cannot be shown: the same stop, marks and cleared stakes.
TEST_P(NonFinite, SameResultAsTheReference) {
    const auto& [param, exactFrontierLimit] = GetParam();
    Bet state(exactFrontierLimit);
    const auto [expected, found] = solvedByBoth(state, param.rows);
    EXPECT_FALSE(expected.outcome.opensWindow);
    EXPECT_EQ(found, "");
}

INSTANTIATE_TEST_SUITE_P(Trees, NonFinite,
                         testing::Combine(testing::ValuesIn(kNonFiniteCases),
                                          testing::Values(std::size_t{0}, std::size_t{16})),
                         [](const auto& info) { return labelAndLimit(info); });
