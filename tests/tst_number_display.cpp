#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>

#include "case_names.h"
#include "display_text.h"
#include "reference/reference_display.h"

namespace {

struct DisplayCase {
    double value;
    const char* shown;
};

// The value to the last bit, and what it must show as.
void PrintTo(const DisplayCase& param, std::ostream* os) {
    *os << std::setprecision(17) << param.value << " shown as \"" << param.shown << '"';
}

class Display : public testing::TestWithParam<DisplayCase> {};
class RoundedDisplay : public testing::TestWithParam<DisplayCase> {};

constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST_P(Display, ShortestDigitsInPlainOrScientificNotation) {
    EXPECT_EQ(displayNumber(GetParam().value), GetParam().shown) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, Display,
    testing::Values(DisplayCase{2.0, "2.0"}, DisplayCase{0.26, "0.26"}, DisplayCase{123.0, "123.0"},
                    DisplayCase{5.77, "5.77"}, DisplayCase{0.1 + 0.2, "0.30000000000000004"},
                    DisplayCase{0.7499999999999999, "0.7499999999999999"}, DisplayCase{0.0001, "0.0001"},
                    DisplayCase{0.00012345, "0.00012345"}, DisplayCase{1e-05, "1e-05"}, DisplayCase{5e-05, "5e-05"},
                    DisplayCase{1.5e-07, "1.5e-07"}, DisplayCase{2.3e-05, "2.3e-05"},
                    DisplayCase{1e15, "1000000000000000.0"}, DisplayCase{9999999999999998.0, "9999999999999998.0"},
                    DisplayCase{1e16, "1e+16"}, DisplayCase{1.25e16, "1.25e+16"}, DisplayCase{123456.789, "123456.789"},
                    DisplayCase{0.0, "0.0"}, DisplayCase{-0.0, "-0.0"}, DisplayCase{-2.5, "-2.5"},
                    DisplayCase{-0.055556, "-0.055556"}, DisplayCase{-1e-05, "-1e-05"}, DisplayCase{1e300, "1e+300"},
                    DisplayCase{1.7976931348623157e308, "1.7976931348623157e+308"}, DisplayCase{5e-324, "5e-324"},
                    DisplayCase{1e-100, "1e-100"}, DisplayCase{kInf, "inf"}, DisplayCase{-kInf, "-inf"},
                    DisplayCase{std::numeric_limits<double>::quiet_NaN(), "nan"},
                    DisplayCase{-std::numeric_limits<double>::quiet_NaN(), "nan"}),
    [](const auto& info) { return caseName(info.index, info.param.shown); });

TEST_P(RoundedDisplay, RoundsExactBinaryValueTiesToEven) {
    EXPECT_EQ(displayStake(GetParam().value), GetParam().shown) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundedDisplay,
    testing::Values(DisplayCase{0.1234565, "0.123456"}, // stored just below the tie
                    DisplayCase{0.2500005, "0.250001"}, // stored just above the tie
                    DisplayCase{0.0078125, "0.007812"}, // 1/128, an exact tie: to even
                    DisplayCase{0.0234375, "0.023438"}, // 3/128, an exact tie: to even
                    DisplayCase{-0.0078125, "-0.007812"}, DisplayCase{0.5555555555555556, "0.555556"},
                    DisplayCase{-0.05555555555555558, "-0.055556"}, DisplayCase{0.7499999999999999, "0.75"},
                    DisplayCase{0.9999995, "1.0"}, // stored just above the tie
                    DisplayCase{0.99999949, "0.999999"}, DisplayCase{2.3e-05, "2.3e-05"}, DisplayCase{5e-05, "5e-05"},
                    DisplayCase{4e-07, "0.0"}, DisplayCase{-4e-07, "-0.0"}, DisplayCase{-1e-300, "-0.0"},
                    DisplayCase{1e16, "1e+16"}, DisplayCase{1e300, "1e+300"},
                    DisplayCase{-1.7976931348623157e308, "-1.7976931348623157e+308"}, DisplayCase{kInf, "inf"},
                    DisplayCase{std::numeric_limits<double>::quiet_NaN(), "nan"}),
    [](const auto& info) { return caseName(info.index, info.param.shown); });

TEST(ReserveDisplay, IntegerOneShowsWithoutPoint) {
    EXPECT_EQ(displayReserve(Reserve::integerOne()), "1");
    EXPECT_EQ(displayReserve(Reserve::fromDouble(1.0)), "1.0");
    EXPECT_EQ(displayReserve(Reserve::fromDouble(0.7499999999999999)), "0.75");
}

// The report writes its numbers straight into its text; the reference builds
// them a string per part. Both must agree on every kind of double: random bit
// patterns (subnormals, NaN and infinities among them), and every power of
// ten from 1e-330 to 1e+308 with its neighbours, where the notation and the
// count of digits change, and every power of two with its neighbours, where
// the doubles below lie twice as close as those above.
TEST(Display, WrittenInPlaceAsTheReferenceBuildsIt) {
    std::vector<double> values;
    std::mt19937_64 rng(20261216);
    for (int i = 0; i < 200000; ++i)
        values.push_back(std::bit_cast<double>(rng()));
    for (int exponent = -330; exponent <= 308; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (const double value : {std::nextafter(power, 0.0), power, std::nextafter(power, kInf)}) {
            values.push_back(value);
            values.push_back(-value);
        }
    }
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        for (const double value : {std::nextafter(power, 0.0), power, std::nextafter(power, kInf)})
            values.push_back(value);
    }
    for (const double value : values) {
        ASSERT_EQ(displayNumber(value), reference::displayNumber(value)) << std::bit_cast<std::uint64_t>(value);
        ASSERT_EQ(displayStake(value), reference::displayStake(value)) << std::bit_cast<std::uint64_t>(value);
    }
}

// The program rounds to six places with to_chars and from_chars; the
// reference through printf("%.6f") and strtod. Both must give the same double
// to the last bit, on the rule's edge cases and on random doubles.
namespace {

void expectSameRounding(double value) {
    const double program = roundTo6(value);
    const double reference = reference::roundTo6(value);
    EXPECT_TRUE(std::bit_cast<std::uint64_t>(program) == std::bit_cast<std::uint64_t>(reference)
                || (std::isnan(program) && std::isnan(reference)))
        << std::setprecision(17) << value << " rounds to " << program << " instead of " << reference;
}

} // namespace

TEST(RoundTo6, AsTheReferenceOnTheEdges) {
    std::vector<double> values{0.0,
                               -0.0,
                               0.0078125,
                               0.0234375,
                               -0.0078125,
                               0.1234565,
                               0.2500005,
                               0.9999995,
                               0.0000005,
                               0.0000015,
                               -0.0000005,
                               4e-07,
                               -4e-07,
                               -1e-300,
                               5e-324,
                               -5e-324,
                               1e300,
                               -1e300,
                               1e16,
                               2.5e15 + 0.5,
                               1.7976931348623157e308,
                               -1.7976931348623157e308,
                               kInf,
                               -kInf,
                               std::numeric_limits<double>::quiet_NaN()};
    // Every exact tie k/128 and k/64 up to 4 (halfway between two 6-place
    // decimals when k is odd), and the doubles either side of each.
    for (int k = -512; k <= 512; ++k) {
        const double tie = k / 128.0;
        values.insert(values.end(), {tie, std::nextafter(tie, -kInf), std::nextafter(tie, kInf)});
    }
    // Halfway between two 6-place decimals as typed: stored just off the tie.
    for (int k = 0; k < 2000; ++k) {
        const double typed = (2 * k + 1) * 5e-7;
        values.insert(values.end(), {typed, -typed, std::nextafter(typed, 0.0), std::nextafter(typed, kInf)});
    }
    for (const double value : values)
        expectSameRounding(value);
}

// Random doubles of every magnitude, and random values of the size stakes
// have; a few seconds at most.
TEST(RoundTo6, AsTheReferenceOnRandomDoubles) {
    std::mt19937_64 rng(20261216);
    std::uniform_real_distribution<double> stakeSized(-2.0, 2.0);
    for (int i = 0; i < 1'000'000; ++i) {
        const double anyBits = std::bit_cast<double>(rng());
        const double stake = stakeSized(rng);
        const double reference[] = {reference::roundTo6(anyBits), reference::roundTo6(stake)};
        const double program[] = {roundTo6(anyBits), roundTo6(stake)};
        for (int j = 0; j < 2; ++j) {
            if (std::bit_cast<std::uint64_t>(program[j]) != std::bit_cast<std::uint64_t>(reference[j])
                && !(std::isnan(program[j]) && std::isnan(reference[j]))) {
                expectSameRounding(j == 0 ? anyBits : stake);
                return;
            }
        }
    }
}
