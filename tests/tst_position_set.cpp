// The set of chosen positions against std::set as it fills, over sizes that end inside a
// word, on a word's edge, and with one, two and three summary levels.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "solver/bookkeeping/position_set.h"

namespace {

class PositionSetTest : public testing::TestWithParam<std::size_t> {};

} // namespace

TEST_P(PositionSetTest, FindsTheNextMemberAsAnOrderedSetDoes) {
    const std::size_t size = GetParam();
    std::mt19937_64 rng(size);
    std::uniform_int_distribution<std::size_t> anyPosition(0, size - 1);
    PositionSet set;
    set.reset(size);
    std::set<std::size_t> model;
    for (int step = 0; step < 20000; ++step) {
        // Inserts at a quarter of the steps, as a search only ever adds:
        // the set fills from sparse to dense.
        if (rng() % 4 == 0) {
            const std::size_t position = anyPosition(rng);
            set.insert(position);
            model.insert(position);
        }
        const std::size_t from = std::uniform_int_distribution<std::size_t>(0, size)(rng);
        const auto next = model.lower_bound(from);
        ASSERT_EQ(set.nextFrom(from), next == model.end() ? PositionSet::kNone : *next)
            << "from " << from << " after step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PositionSetTest, testing::Values(1, 63, 64, 65, 4096, 4097, 300000));
