#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/number_syntax.h"

namespace {

struct NumberCase {
    const char* text;
    double value;
};

void PrintTo(const NumberCase& param, std::ostream* os) { *os << '"' << param.text << '"'; }

class AcceptedNumber : public testing::TestWithParam<NumberCase> {};
class NotANumberText : public testing::TestWithParam<const char*> {};

constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST_P(AcceptedNumber, ParsesToTheNearestDouble) {
    const auto parsed = parseNumber(GetParam().text);
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(*parsed, GetParam().value) << GetParam().text;
    EXPECT_EQ(std::signbit(*parsed), std::signbit(GetParam().value)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AcceptedNumber,
    testing::Values(NumberCase{"2", 2}, NumberCase{" 2 ", 2}, NumberCase{"\t1.5\n", 1.5},
                    NumberCase{"\u00A02\u00A0", 2}, NumberCase{"\u30000.5\u2003", 0.5},
                    NumberCase{".5", 0.5}, NumberCase{"5.", 5}, NumberCase{"+3", 3},
                    NumberCase{"-0.1", -0.1}, NumberCase{"-0", -0.0}, NumberCase{"007", 7},
                    NumberCase{"1e3", 1000}, NumberCase{"1E+3", 1000}, NumberCase{"2.5e-1", 0.25},
                    NumberCase{".5e1", 5}, NumberCase{"5.e-1", 0.5},
                    NumberCase{"0.1234565", 0.1234565}, NumberCase{"0.30000000000000004", 0.1 + 0.2},
                    NumberCase{"1e400", kInf}, NumberCase{"-1e400", -kInf},
                    NumberCase{"123456789e99999999999999999999", kInf},
                    NumberCase{"1e-400", 0.0}, NumberCase{"-1e-400", -0.0},
                    NumberCase{"0.0000000001e-99999999999999999999", 0.0},
                    NumberCase{"0e99999999999999999999", 0.0},
                    NumberCase{"1000000000000000000000000000000e-440", 0.0}));

TEST_P(NotANumberText, IsRefused) {
    EXPECT_FALSE(parseNumber(GetParam()).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NotANumberText,
    testing::Values("", " ", "\u00A0", "1,5", "0x10", "0x1p3", "inf", "-inf", "infinity", "nan",
                    "NaN", "1_000", "\u0661\u0662", "\uFF11\uFF12", ".", "+", "-", "e5", "1e",
                    "1e+", "--1", "+-1", "1.2.3", "1 2", "1e5.5", "\u200B1", "1\u200B", "١", "½",
                    "1d", "1f", "\xFF" "1", "1\xC2",
                    // Malformed UTF-8 is not white space, even where it seems to
                    // spell a blank: overlong forms, encoded surrogates, truncated
                    // sequences, code points beyond U+10FFFF.
                    "\xC0\xA0" "5", "5\xC0\xA0", "\xC1\x80" "5", "\xE0\x80\xA0" "5",
                    "\xF0\x80\x80\xA0" "5", "\xE0\x82\xA0" "5", "5\xED\xA0\x80", "\xED\xBF\xBF" "5",
                    "\xE3\x80" "5", "5\xE3\x80", "\xF4\x90\x80\x80" "5", "\x80" "5", "5\xA0"));
