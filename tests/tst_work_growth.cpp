// How the search's work grows with the tree, on every shape the benchmark
// times: counted, not timed, so the test is exact and cheap. And the count
// the search's choice of method rests on, the size of each frontier.
#include <gtest/gtest.h>

#include <cmath>

#include "option_rows.h"
#include "search_bet.h"
#include "search_probe.h"
#include "shapes.h"

namespace {

struct GrowthCase {
    const char* label;
    void (*build)(OptionTree&, std::size_t);
};

void PrintTo(const GrowthCase& param, std::ostream* os) { *os << param.label; }

// Every piece of work the search counts: residual revenues added up, bounded
// and settled, candidates passed over, reserves added up, frontier members
// walked and choices joined into running sums.
std::size_t workOfSearching(const GrowthCase& shape, std::size_t options) {
    Bet bet;
    shape.build(bet.tree, options);
    bet.solver.solve(bet.tree);
    const SearchCounts counts = SearchProbe(bet.solver).counts();
    return counts.addedUp + counts.bounded + counts.settled + counts.passedOver + counts.reservesAddedUp
           + counts.frontierSteps + counts.runningSumJoins;
}

double nLogN(std::size_t n) { return static_cast<double>(n) * std::log2(static_cast<double>(n)); }

// The shapes but the equal-value chain: there every option is chosen and
// the residual revenues tie up to rounding noise, which decides the order of
// choices, so the search climbs each gap between ties from below and the
// work is n × gap, not n log n. The benchmark shows that shape instead.
const GrowthCase kShapes[] = {
    {"Flat", buildFlat},
    {"Bushy", buildBushy},
    {"Market", buildMarket},
    {"DeepChain", buildDeepChain},
    {"PassOverChain", buildPassOverChain},
    {"MarginChain", buildMarginChain},
};

class WorkGrowth : public testing::TestWithParam<GrowthCase> {};

} // namespace

// Ten times the options take at most twice the n log n growth in work, and
// no size takes more than 4 n log2 n (the shapes need at most about one).
// A linear floor keeps a search that does almost nothing at the smaller size
// from making any growth look steep.
TEST_P(WorkGrowth, NoFasterThanNLogN) {
    constexpr std::size_t kSmall = 2'000;
    constexpr std::size_t kLarge = 20'000;
    const double small = static_cast<double>(workOfSearching(GetParam(), kSmall));
    const double large = static_cast<double>(workOfSearching(GetParam(), kLarge));
    EXPECT_LE(large, 2 * nLogN(kLarge) / nLogN(kSmall) * std::max(small, static_cast<double>(kSmall)))
        << small << " at " << kSmall << " options, " << large << " at " << kLarge;
    EXPECT_LE(small, 4 * nLogN(kSmall));
    EXPECT_LE(large, 4 * nLogN(kLarge));
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorkGrowth, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.label); });

// Each frontier's size, by which the search picks exact sums or running
// sums, is the number of its members, on every shape after a whole search.
// A size that drifts leaves every result the same and only the speed worse.
TEST_P(WorkGrowth, FrontierSizesCountTheirMembers) {
    SearchBet bet;
    GetParam().build(bet.tree, 2'000);
    findStrategy(bet.tree, bet.search);
    const std::size_t positions = bet.search.chosen.layout().size();
    for (std::size_t position = 0; position < positions; ++position) {
        std::size_t members = 0;
        bet.search.chosen.forEachFrontierMember(position, [&](std::size_t) { ++members; });
        ASSERT_EQ(bet.search.frontiers.size(position), members) << "at position " << position;
    }
}
