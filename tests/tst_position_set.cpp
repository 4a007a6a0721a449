// The set of chosen positions against std::set, over sizes that end inside a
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
        // Mostly inserts at first, then mostly erases, so the set fills and empties.
        const std::size_t position = anyPosition(rng);
        if ((step < 10000) == (rng() % 4 != 0)) {
            set.insert(position);
            model.insert(position);
        } else {
            set.erase(position);
            model.erase(position);
        }
        const std::size_t from = std::uniform_int_distribution<std::size_t>(0, size)(rng);
        const auto next = model.lower_bound(from);
        ASSERT_EQ(set.nextFrom(from), next == model.end() ? PositionSet::kNone : *next)
            << "from " << from << " after step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PositionSetTest, testing::Values(1, 63, 64, 65, 4096, 4097, 300000));
