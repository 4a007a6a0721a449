#include <gtest/gtest.h>

#include <cmath>

#include "case_names.h"
#include "input/number_syntax.h"
#include "number_texts.h"

using numbertexts::Number;

namespace {

class AcceptedNumber : public testing::TestWithParam<Number> {};
class NotANumberText : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(AcceptedNumber, ParsesToTheNearestDouble) {
    const auto parsed = parseNumber(GetParam().text);
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(*parsed, GetParam().value) << GetParam().text;
    EXPECT_EQ(std::signbit(*parsed), std::signbit(GetParam().value)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, AcceptedNumber, testing::ValuesIn(numbertexts::kNumbers),
                         [](const auto& info) { return caseName(info.index, info.param.text); });

TEST_P(NotANumberText, IsRefused) { EXPECT_FALSE(parseNumber(GetParam()).has_value()) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Texts, NotANumberText, testing::ValuesIn(numbertexts::kNotNumbers),
                         [](const auto& info) { return caseName(info.index, info.param); });
