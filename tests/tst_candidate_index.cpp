// The candidate index against a plain scan: after changes staged in any
// order, some of them to the same position, every range answers with its
// highest value and the first position holding it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "solver/bookkeeping/candidate_index.h"

namespace {

struct Scan {
    double value;
    std::size_t position;
};

// The highest value in [first, last), the first position holding it;
// not-a-number holds no place.
Scan scan(const std::vector<double>& values, std::size_t first, std::size_t last) {
    Scan best{std::numeric_limits<double>::lowest(), first};
    for (std::size_t position = first; position < last; ++position) {
        if (values[position] > best.value)
            best = {values[position], position};
    }
    return best;
}

class CandidateIndexTest : public testing::TestWithParam<std::size_t> {};

} // namespace

TEST_P(CandidateIndexTest, AnswersEveryRangeAsAScanDoes) {
    const std::size_t size = GetParam();
    std::mt19937_64 rng(size);
    const auto anyPosition = [&] { return std::uniform_int_distribution<std::size_t>(0, size - 1)(rng); };
    // Few distinct values, so that ties are common.
    const auto anyValue = [&] {
        const double values[] = {-1, 0, 0.5, 1, 1, 2, std::nan("")};
        return values[std::uniform_int_distribution<std::size_t>(0, 6)(rng)];
    };
    std::vector<double> values(size);
    for (double& value : values)
        value = anyValue();
    CandidateIndex index;
    index.reset(values.size(), [&](std::size_t position) { return values[position]; });
    for (int round = 0; round < 300; ++round) {
        // A run of neighbours, or scattered positions in any order.
        const std::size_t changes = std::uniform_int_distribution<std::size_t>(1, 12)(rng);
        const bool run = rng() % 2 == 0;
        const std::size_t start = anyPosition();
        for (std::size_t i = 0; i < changes; ++i) {
            const std::size_t position = run ? std::min(size - 1, start + i) : anyPosition();
            values[position] = anyValue();
            index.stage(position, values[position], i % 2 == 0);
        }
        index.refresh();
        for (int query = 0; query < 20; ++query) {
            const std::size_t a = anyPosition();
            const std::size_t b = anyPosition();
            const std::size_t first = std::min(a, b);
            const std::size_t last = std::max(a, b) + 1;
            const Scan expected = scan(values, first, last);
            const CandidateIndex::Entry best = index.best(first, last);
            ASSERT_EQ(best.value, expected.value) << "[" << first << ", " << last << ") in round " << round;
            if (expected.value > std::numeric_limits<double>::lowest()) {
                ASSERT_EQ(best.position, expected.position) << "[" << first << ", " << last << ")";
                ASSERT_EQ(best.exact, index.isExact(best.position));
            }
        }
    }
}

// Refreshed a block at a time, the index answers every range inside a block
// as a scan does, though the entries reaching past the blocks are left out of
// date.
TEST_P(CandidateIndexTest, AnswersRangesInsideBlocksRefreshedAlone) {
    const std::size_t size = GetParam();
    std::mt19937_64 rng(size + 1);
    const auto below = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng); };
    const auto anyValue = [&] {
        const double values[] = {-1, 0, 0.5, 1, 1, 2, std::nan("")};
        return values[below(7)];
    };
    // Blocks of one position up to a third of them, the last ending at `size`.
    std::vector<std::size_t> blockStarts{0};
    while (blockStarts.back() < size)
        blockStarts.push_back(std::min(size, blockStarts.back() + 1 + below(size / 3 + 1)));
    std::vector<double> values(size);
    for (double& value : values)
        value = anyValue();
    CandidateIndex index;
    index.reset(values.size(), [&](std::size_t position) { return values[position]; });
    for (int round = 0; round < 300; ++round) {
        const std::size_t block = below(blockStarts.size() - 1);
        const std::size_t first = blockStarts[block];
        const std::size_t width = blockStarts[block + 1] - first;
        for (std::size_t i = below(4) + 1; i-- > 0;) {
            const std::size_t position = first + below(width);
            values[position] = anyValue();
            index.stage(position, values[position], i % 2 == 0);
        }
        index.refreshWithin(first, first + width);
        for (int query = 0; query < 20; ++query) {
            const std::size_t asked = below(blockStarts.size() - 1);
            const std::size_t a = blockStarts[asked] + below(blockStarts[asked + 1] - blockStarts[asked]);
            const std::size_t b = blockStarts[asked] + below(blockStarts[asked + 1] - blockStarts[asked]);
            const std::size_t low = std::min(a, b);
            const std::size_t high = std::max(a, b) + 1;
            const Scan expected = scan(values, low, high);
            const CandidateIndex::Entry best = index.best(low, high);
            ASSERT_EQ(best.value, expected.value) << "[" << low << ", " << high << ") in round " << round;
            if (expected.value > std::numeric_limits<double>::lowest()) {
                ASSERT_EQ(best.position, expected.position) << "[" << low << ", " << high << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CandidateIndexTest, testing::Values(1, 2, 7, 64, 100, 1000));
