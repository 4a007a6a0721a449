/*
 * Checks parseNumber through tables of texts: those it must turn into a given double and those it
 * must refuse with an empty optional. The first two suites draw their cases from number_texts.h,
 * so a text added there becomes a test here. The other two build their texts from the blank tables
 * below, putting a character before or after a plain "2" to see whether it is skipped or spoils
 * the number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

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
    // An assertion that ends the test, since the lines below dereference the optional.
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(*parsed, GetParam().value) << GetParam().text;
    // -0.0 == 0.0 holds, so the comparison above cannot tell a lost minus sign on zero; the sign
    // bit can.
    EXPECT_EQ(std::signbit(*parsed), std::signbit(GetParam().value)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, AcceptedNumber, testing::ValuesIn(numbertexts::kNumbers),
                         [](const auto& info) { return caseName(info.index, info.param.text); });

TEST_P(NotANumberText, IsRefused) { EXPECT_FALSE(parseNumber(GetParam()).has_value()) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Texts, NotANumberText, testing::ValuesIn(numbertexts::kNotNumbers),
                         [](const auto& info) { return caseName(info.index, info.param); });

// Every Unicode White_Space character is ignored around a number, and
// characters that only look blank are not white space. Each one is tried on
// either side of "2".
namespace {

struct Blank {
    // Serves as the test's name suffix, as in IsIgnoredOnEitherSide/U0009, so it may hold only
    // letters, digits and underscores and must be unique within its table.
    const char* label;
    const char* utf8;
};

constexpr Blank kWhiteSpace[] = {
    {"U0009", "\u0009"}, {"U000A", "\u000A"}, {"U000B", "\u000B"}, {"U000C", "\u000C"}, {"U000D", "\u000D"},
    {"U0020", "\u0020"}, {"U0085", "\u0085"}, {"U00A0", "\u00A0"}, {"U1680", "\u1680"}, {"U2000", "\u2000"},
    {"U2001", "\u2001"}, {"U2002", "\u2002"}, {"U2003", "\u2003"}, {"U2004", "\u2004"}, {"U2005", "\u2005"},
    {"U2006", "\u2006"}, {"U2007", "\u2007"}, {"U2008", "\u2008"}, {"U2009", "\u2009"}, {"U200A", "\u200A"},
    {"U2028", "\u2028"}, {"U2029", "\u2029"}, {"U202F", "\u202F"}, {"U205F", "\u205F"}, {"U3000", "\u3000"},
};

// Zero-width space, Mongolian vowel separator (white space no longer), word
// joiner, byte order mark, soft hyphen, and a blank's neighbours U+001F and U+0021.
constexpr Blank kNotWhiteSpace[] = {
    {"U200B", "\u200B"}, {"U180E", "\u180E"}, {"U2060", "\u2060"}, {"UFEFF", "\uFEFF"},
    {"U00AD", "\u00AD"}, {"U001F", "\u001F"}, {"U0021", "\u0021"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Blank;
// without it a failure would show the struct's raw bytes.
void PrintTo(const Blank& blank, std::ostream* os) { *os << blank.label; }

class WhiteSpace : public testing::TestWithParam<Blank> {};
class NotWhiteSpace : public testing::TestWithParam<Blank> {};

} // namespace

TEST_P(WhiteSpace, IsIgnoredOnEitherSide) {
    const std::string blank = GetParam().utf8;
    // Two in a row show that a run of blanks is skipped, not just one.
    const std::string twoBlanksBefore = blank + blank;
    for (const std::string& text : {blank + "2", "2" + blank, twoBlanksBefore + "2"})
        EXPECT_EQ(parseNumber(text), std::optional<double>(2)) << text;
}

TEST_P(NotWhiteSpace, MakesItNoNumber) {
    const std::string blank = GetParam().utf8;
    // Behind an ordinary space, which is itself skipped, the character must still be refused.
    const std::string afterABlank = " " + blank;
    for (const std::string& text : {blank + "2", "2" + blank, afterABlank + "2"})
        EXPECT_FALSE(parseNumber(text).has_value()) << text;
}

INSTANTIATE_TEST_SUITE_P(Blanks, WhiteSpace, testing::ValuesIn(kWhiteSpace),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(Blanks, NotWhiteSpace, testing::ValuesIn(kNotWhiteSpace),
                         [](const auto& info) { return std::string(info.param.label); });
