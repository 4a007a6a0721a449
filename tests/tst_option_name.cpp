#include <gtest/gtest.h>

#include "input/option_name.h"

namespace {

struct NameCase {
    const char* label;
    const char* typed;
    const char* taken;
};

void PrintTo(const NameCase& param, std::ostream* os) { *os << param.label; }

class OptionName : public testing::TestWithParam<NameCase> {};

} // namespace

// Whatever a name brings, the report keeps one line per option: every line
// break and control character becomes one blank, and nothing else changes.
TEST_P(OptionName, TakesOneLine) { EXPECT_EQ(optioninput::singleLineName(GetParam().typed), GetParam().taken); }

INSTANTIATE_TEST_SUITE_P(
    Names, OptionName,
    testing::Values(NameCase{"Plain", "Domácí", "Domácí"}, NameCase{"BlanksKept", "  A  B ", "  A  B "},
                    NameCase{"LineFeed", "Řádek1\nŘádek2", "Řádek1 Řádek2"}, NameCase{"CarriageReturn", "A\rB", "A B"},
                    NameCase{"CrLfIsOneBreak", "A\r\nB", "A B"}, NameCase{"LfCrIsTwo", "A\n\rB", "A  B"},
                    NameCase{"Tab", "Řádek2\tTab", "Řádek2 Tab"},
                    NameCase{"PastedFromAPage", "Řádek1\nŘádek2\tTab", "Řádek1 Řádek2 Tab"},
                    NameCase{"LineSeparator", "A\u2028B", "A B"}, NameCase{"ParagraphSeparator", "A\u2029B", "A B"},
                    NameCase{"NextLine", "A\u0085B", "A B"}, NameCase{"OtherC1", "A\u009fB", "A B"},
                    NameCase{"DeleteAndEscape", "A\x7f\x1b[1mB", "A  [1mB"},
                    NameCase{"OnlyBreaks", "\r\n\t\u2028\u0085", "    "},
                    // Neighbours of the C1 block and of U+2028 in UTF-8 stay.
                    NameCase{"NoBreakSpaceKept", "A\u00a0B", "A\u00a0B"},
                    NameCase{"EnDashKept", "A\u2013B", "A\u2013B"},
                    NameCase{"NarrowNoBreakSpaceKept", "A\u202fB", "A\u202fB"}, NameCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

// A NUL in the middle of a pasted name is a control character too.
TEST(OptionName, NulBecomesABlank) { EXPECT_EQ(optioninput::singleLineName(std::string_view("A\0B", 3)), "A B"); }
