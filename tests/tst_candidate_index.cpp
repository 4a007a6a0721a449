// The candidate index against a plain scan: after changes staged in any
// order, some of them to the same position, every range answers with its
// highest value and the first position holding it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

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

// The index's answer for [first, last): the highest value, the first
// position holding it, and whether it is exact as that position's own entry.
testing::AssertionResult answersAsAScan(const CandidateIndex& index, const std::vector<double>& values,
                                        std::size_t first, std::size_t last) {
    const Scan expected = scan(values, first, last);
    const CandidateIndex::Entry best = index.best(first, last);
    const auto range = [&] { return testing::AssertionFailure() << "[" << first << ", " << last << "): "; };
    if (best.value != expected.value)
        return range() << best.value << " instead of " << expected.value;
    if (expected.value == std::numeric_limits<double>::lowest()) // nothing there
        return testing::AssertionSuccess();
    if (best.position != expected.position)
        return range() << "position " << best.position << " instead of " << expected.position;
    if (best.exact != index.isExact(best.position))
        return range() << "exact " << best.exact << " but its entry says " << index.isExact(best.position);
    return testing::AssertionSuccess();
}

// Random values over GetParam() positions, the index made over them, and
// changes staged to both.
class CandidateIndexTest : public testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        values_.resize(GetParam());
        for (double& value : values_)
            value = anyValue();
        index_.reset(values_.size(), [&](std::size_t position) { return values_[position]; });
    }
    std::size_t below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng_); }
    // Half of them from few distinct values, so that ties are common; the
    // rest from many, so that the highest of a large range changes too.
    double anyValue() {
        const double few[] = {-1, 0, 0.5, 1, 1, 2, std::nan("")};
        if (rng_() % 2 == 0)
            return few[below(7)];
        return static_cast<double>(below(64)) / 4;
    }
    void change(std::size_t position, bool exact) {
        values_[position] = anyValue();
        index_.stage(position, values_[position], exact);
    }

    std::mt19937_64 rng_{GetParam()};
    std::vector<double> values_;
    CandidateIndex index_;
};

} // namespace

TEST_P(CandidateIndexTest, AnswersEveryRangeAsAScanDoes) {
    const std::size_t size = GetParam();
    for (int round = 0; round < 300; ++round) {
        // A run of neighbours, or scattered positions in any order.
        const std::size_t changes = below(12) + 1;
        const bool run = rng_() % 2 == 0;
        const std::size_t start = below(size);
        for (std::size_t i = 0; i < changes; ++i)
            change(run ? std::min(size - 1, start + i) : below(size), i % 2 == 0);
        index_.refresh();
        for (int query = 0; query < 20; ++query) {
            const std::size_t a = below(size);
            const std::size_t b = below(size);
            ASSERT_TRUE(answersAsAScan(index_, values_, std::min(a, b), std::max(a, b) + 1)) << "in round " << round;
        }
    }
}

// Refreshed a block at a time, the index answers every range inside a block
// as a scan does, though the entries reaching past the blocks are left out of
// date.
TEST_P(CandidateIndexTest, AnswersRangesInsideBlocksRefreshedAlone) {
    const std::size_t size = GetParam();
    // Blocks of one position up to a third of them, the last ending at `size`.
    std::vector<std::size_t> blockStarts{0};
    while (blockStarts.back() < size)
        blockStarts.push_back(std::min(size, blockStarts.back() + 1 + below(size / 3 + 1)));
    const auto anyBlock = [&] {
        const std::size_t block = below(blockStarts.size() - 1);
        return std::pair(blockStarts[block], blockStarts[block + 1]);
    };
    for (int round = 0; round < 300; ++round) {
        const auto [first, last] = anyBlock();
        for (std::size_t i = below(4) + 1; i-- > 0;)
            change(first + below(last - first), i % 2 == 0);
        index_.refreshWithin(first, last);
        for (int query = 0; query < 20; ++query) {
            const auto [low, high] = anyBlock();
            const std::size_t a = low + below(high - low);
            const std::size_t b = low + below(high - low);
            ASSERT_TRUE(answersAsAScan(index_, values_, std::min(a, b), std::max(a, b) + 1)) << "in round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CandidateIndexTest, testing::Values(1, 2, 7, 9, 64, 100, 1000, 5000));
