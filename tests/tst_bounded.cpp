// The arithmetic of bounds: each operation's bounds hold the double that the
// same operation computes from any values within its operands' bounds, and
// bounds that could not hold it (a denominator that may be zero, a corner
// that is not finite) tell nothing.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "seed.h"
#include "solver/bookkeeping/bounded.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// A value within `bounds`, its ends included now and then.
double within(Bounded bounds, std::mt19937_64& rng) {
    switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
    case 0:
        return bounds.low;
    case 1:
        return bounds.high;
    default:
        return std::uniform_real_distribution<double>(bounds.low, bounds.high)(rng);
    }
}

// Bounds around `centre`, as wide as the search's are or much wider.
Bounded around(double centre, std::mt19937_64& rng) {
    const double width = std::abs(centre) * std::pow(10.0, std::uniform_real_distribution<double>(-16, 0)(rng));
    return {centre - width * std::uniform_real_distribution<double>(0, 1)(rng),
            centre + width * std::uniform_real_distribution<double>(0, 1)(rng)};
}

void expectHolds(Bounded bounds, double value) {
    ASSERT_TRUE(bounds.tells()) << value;
    EXPECT_LE(bounds.low, value);
    EXPECT_GE(bounds.high, value);
}

} // namespace

// Every operation a formula may be written in, between two bounds and
// between bounds and a double in either order.
TEST(Bounded, HoldWhatTheSameOperationsComputeWithin) {
    std::mt19937_64 rng(seedFor("Bounded"));
    std::uniform_real_distribution<double> centre(-4, 4);
    for (int i = 0; i < 200000; ++i) {
        const double a = centre(rng);
        const Bounded b = around(centre(rng), rng);
        const Bounded c = around(centre(rng), rng);
        const double x = within(b, rng);
        const double y = within(c, rng);
        expectHolds(b + c, x + y);
        expectHolds(b + a, x + a);
        expectHolds(a + b, a + x);
        expectHolds(b - c, x - y);
        expectHolds(b - a, x - a);
        expectHolds(a - b, a - x);
        expectHolds(b * c, x * y);
        expectHolds(b * a, x * a);
        expectHolds(a * b, a * x);
        if (c.low > 0 || c.high < 0) {
            expectHolds(b / c, x / y);
            expectHolds(a / c, a / y);
        }
        if (a != 0)
            expectHolds(b / a, x / a);
        if (testing::Test::HasFailure())
            return;
    }
}

// What a zero denominator or an overflow would make of the bounds: nothing
// they could vouch for.
TEST(Bounded, TellNothingWhereTheyCouldNotHold) {
    const struct {
        const char* label;
        Bounded result;
    } cases[] = {
        {"denominator across zero", Bounded{1, 2} / Bounded{-1, 1}},
        {"denominator from zero", Bounded{1, 2} / Bounded{0, 1}},
        {"denominator up to zero", Bounded{1, 2} / Bounded{-1, 0}},
        {"denominator zero", Bounded{1, 2} / Bounded::exactly(0)},
        {"quotient overflows", Bounded{1, 2} / Bounded{1e-308, 1}},
        {"product overflows", Bounded{1, 1e308} * 10},
        {"difference overflows", -1.7e308 - Bounded{1e308, 1.7e308}},
        {"unknown minuend", 1.0 - Bounded::unknown()},
        {"unknown times zero", Bounded::unknown() * 0},
        {"unknown times zero bounds", Bounded::unknown() * Bounded::exactly(0)},
        {"sum overflows", Bounded{1, 1.7e308} + Bounded{1, 1.7e308}},
        {"by zero", Bounded{1, 2} / 0.0},
        {"infinite bound", Bounded{1, kInf} * 1},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.result.tells()) << c.label;
        EXPECT_EQ(isLess(c.result, Bounded::exactly(0)), Truth::CannotTell) << c.label;
    }
    // Within reach, the same operations tell.
    EXPECT_TRUE((Bounded{1, 2} / Bounded{0.5, 1}).tells());
    EXPECT_TRUE((Bounded{1, 2} / Bounded{-1, -0.5}).tells());
}

// The bounds' own next doubles step exactly as the library's do, at zero and
// its signs, across the subnormals, at the ends of the range and beyond.
TEST(Bounded, StepToTheNextDoubleAsTheLibraryDoes) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kTiny = std::numeric_limits<double>::denorm_min();
    constexpr double kNormal = std::numeric_limits<double>::min();
    std::vector<double> values{0.0, -0.0, kTiny, -kTiny, kNormal, -kNormal, kMax, -kMax, kInf, -kInf, 1, -1, 0.1, -2};
    std::mt19937_64 rng(seedFor("next double"));
    while (values.size() < 10000) {
        const double any = std::bit_cast<double>(rng()); // of every magnitude and sign
        if (!std::isnan(any))
            values.push_back(any);
    }
    for (const double x : values) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(bounded::nextUp(x)),
                  std::bit_cast<std::uint64_t>(std::nextafter(x, kInf)))
            << x;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(bounded::nextDown(x)),
                  std::bit_cast<std::uint64_t>(std::nextafter(x, -kInf)))
            << x;
    }
    EXPECT_TRUE(std::isnan(bounded::nextUp(std::nan(""))));
    EXPECT_TRUE(std::isnan(bounded::nextDown(std::nan(""))));
}
