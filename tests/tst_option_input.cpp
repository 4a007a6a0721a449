/*
 * Pins down how the three texts of a new option are sorted into accepted, rejected or not a
 * number. One table of cases feeds a parameterised test, which passes the texts to check and
 * compares first the kind of verdict, then what it carries. Several rows hold two faults at once,
 * so the table also fixes which fault is reported. A separate test covers the sentence made from a
 * not-a-number verdict.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "input/option_input.h"

using namespace optioninput;

namespace {

struct InputCase {
    const char* label;
    const char* name;
    const char* odds;
    const char* prob;
    // The whole expected result, kind and contents together, so a row needs no separate outcome
    // flag.
    Verdict verdict;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InputCase; a failure then shows the row's label instead of raw bytes.
void PrintTo(const InputCase& param, std::ostream* os) { *os << param.label; }

class OptionInput : public testing::TestWithParam<InputCase> {};

} // namespace

TEST_P(OptionInput, ChecksInOrder) {
    const auto& param = GetParam();
    const Verdict verdict = check(param.name, param.odds, param.prob);
    // This has to stop the test on a mismatch: the std::get calls below throw if the expected
    // verdict holds another kind. For Rejected it is the whole comparison, as neither branch below
    // applies.
    ASSERT_EQ(verdict.index(), param.verdict.index());
    if (const auto* accepted = std::get_if<Accepted>(&verdict)) {
        EXPECT_EQ(accepted->odds.value, std::get<Accepted>(param.verdict).odds.value);
        EXPECT_EQ(accepted->prob.value, std::get<Accepted>(param.verdict).prob.value);
        // -0.0 and 0.0 compare equal, so the line above can't tell them apart; the row with "-0"
        // expects the sign to be kept.
        EXPECT_EQ(std::signbit(accepted->prob.value), std::signbit(std::get<Accepted>(param.verdict).prob.value));
    }
    if (const auto* notANumber = std::get_if<NotANumber>(&verdict)) {
        EXPECT_EQ(notANumber->field, std::get<NotANumber>(param.verdict).field);
        EXPECT_EQ(notANumber->text, std::get<NotANumber>(param.verdict).text);
        EXPECT_EQ(notANumber->tooLarge, std::get<NotANumber>(param.verdict).tooLarge);
    }
}

// Both numbers are parsed before a limit or an empty text leads to rejection. Odds "0.5" are below
// 1, yet with probability "0,5" the verdict is not a number, naming the probability. With "x" and
// "y" the odds are named, being tried first. An empty text is rejected, while one of blanks only
// is not a number. Overflow is refused, but "1e-400" underflows to an accepted 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, OptionInput,
    testing::Values(InputCase{"OddsOfOne", "A", "1", "0.5", Accepted{Odds{1}, Probability{0.5}}},
                    InputCase{"ProbZero", "A", "2", "0", Accepted{Odds{2}, Probability{0}}},
                    InputCase{"ProbOne", "A", "2", "1", Accepted{Odds{2}, Probability{1}}},
                    InputCase{"BlanksAround", "A", " 2 ", " 0.5 ", Accepted{Odds{2}, Probability{0.5}}},
                    InputCase{"BlankName", "   ", "2", "0.5", Accepted{Odds{2}, Probability{0.5}}},
                    InputCase{"LargestFiniteOdds", "A", "1.7976931348623157e308", "0.5",
                              Accepted{Odds{std::numeric_limits<double>::max()}, Probability{0.5}}},
                    // Past the largest double a text would read as infinite odds: refused
                    // like a text that is not a number, whatever its sign or field.
                    InputCase{"OverflowingOdds", "A", "1e400", "0.5", NotANumber{"kurz", "1e400", true}},
                    InputCase{"OverflowingNegativeOdds", "A", "-1e400", "0.5", NotANumber{"kurz", "-1e400", true}},
                    InputCase{"OverflowingProb", "A", "2", "1e400", NotANumber{"pravděpodobnost", "1e400", true}},
                    InputCase{"OverflowingOddsTriedFirst", "A", "1.8e308", "x", NotANumber{"kurz", "1.8e308", true}},
                    InputCase{"UnderflowIsZero", "A", "2", "1e-400", Accepted{Odds{2}, Probability{0}}},
                    InputCase{"OddsBelowOne", "A", "0.99", "0.5", Rejected{}},
                    // The first doubles past each limit, and a little past it.
                    InputCase{"OddsLastDoubleBelowOne", "A", "0.9999999999999999", "0.5", Rejected{}},
                    InputCase{"OddsJustBelowOne", "A", "0.9999999", "0.5", Rejected{}},
                    InputCase{"ProbFirstDoubleAboveOne", "A", "2", "1.0000000000000002", Rejected{}},
                    InputCase{"ProbJustAboveOne", "A", "2", "1.0000001", Rejected{}},
                    InputCase{"ProbNegativeZero", "A", "2", "-0", Accepted{Odds{2}, Probability{-0.0}}},
                    InputCase{"ProbSmallestNegative", "A", "2", "-5e-324", Rejected{}},
                    InputCase{"ProbAboveOne", "A", "2", "1.01", Rejected{}},
                    InputCase{"ProbNegative", "A", "2", "-0.1", Rejected{}},
                    InputCase{"EmptyName", "", "2", "0.5", Rejected{}},
                    InputCase{"EmptyOdds", "A", "", "0.5", Rejected{}},
                    InputCase{"EmptyProb", "A", "2", "", Rejected{}},
                    InputCase{"DecimalComma", "A", "1,5", "0.5", NotANumber{"kurz", "1,5"}},
                    InputCase{"Hexadecimal", "A", "0x10", "0.5", NotANumber{"kurz", "0x10"}},
                    InputCase{"OddsTriedFirst", "A", "x", "y", NotANumber{"kurz", "x"}},
                    InputCase{"EmptyOddsStillParsesProb", "A", "", "abc", NotANumber{"pravděpodobnost", "abc"}},
                    InputCase{"RejectedOddsStillParsesProb", "", "0.5", "0,5", NotANumber{"pravděpodobnost", "0,5"}},
                    InputCase{"BlankOdds", "A", "  ", "0.5", NotANumber{"kurz", "  "}}),
    [](const auto& info) { return std::string(info.param.label); });

// The flag for too large a number selects the ending of the sentence. The sentence carries no line
// break of its own.
TEST(OptionInputDiagnostic, NamesFieldTextAndWhy) {
    EXPECT_EQ(diagnostic(NotANumber{"kurz", "1,5"}), "Nová možnost nebyla přidána: kurz „1,5“ není číslo.");
    EXPECT_EQ(diagnostic(NotANumber{"pravděpodobnost", "1e400", true}),
              "Nová možnost nebyla přidána: pravděpodobnost „1e400“ je příliš velké číslo.");
}
