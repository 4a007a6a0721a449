// The report and the number syntax do not follow the user's locale: a Czech
// desktop writes decimal commas, the program reads and writes points.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "input/number_syntax.h"
#include "option_rows.h"
#include "report_cases.h"

namespace {

class CzechLocale : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "cs_CZ.UTF-8"), nullptr) << "the cs_CZ.UTF-8 locale is not installed";
        previous_ = std::locale::global(std::locale("cs_CZ.UTF-8"));
        ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
    }
    void TearDown() override {
        std::locale::global(previous_);
        std::setlocale(LC_ALL, "C");
    }

private:
    std::locale previous_;
};

} // namespace

TEST_F(CzechLocale, NumbersStillUseAPoint) {
    EXPECT_EQ(parseNumber("2.5"), 2.5);
    EXPECT_EQ(parseNumber(" 1e-3 "), 1e-3);
    EXPECT_EQ(parseNumber("2,5"), std::nullopt);
}

TEST_F(CzechLocale, ReportStillPrintsPoints) {
    Bet state;
    addOptions(state, reportCase("ScientificStake").rows);
    EXPECT_EQ(strategyText(state), reportCase("ScientificStake").text);
}
