// The user guide (docs/navod.md) against the program. Every report the guide
// shows is the text of one of the report table's guide rows, and every other
// number it states about them is worked out here from the program's own
// stakes and reserves.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "display_text.h"
#include "option_rows.h"
#include "report_cases.h"
#include "search_bet.h"

namespace {

const std::string& guide() {
    static const std::string text = [] {
        std::ifstream file(KELLY_GUIDE);
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }();
    return text;
}

// A line of a report block: indented as code, at the top level or inside a
// list item, and starting as a report line does.
bool isReportLine(const std::string& line) {
    const std::size_t text = line.find_first_not_of(' ');
    if (text == std::string::npos || text < 4)
        return false;
    const std::string_view rest = std::string_view(line).substr(text);
    return rest.starts_with("Vsadit na možnost ") || rest.starts_with("Nevsadit částku: ");
}

// The guide's indented report blocks, each as the window would show it.
std::vector<std::string> reportBlocksOfTheGuide() {
    std::vector<std::string> blocks;
    std::istringstream lines(guide());
    bool inBlock = false;
    for (std::string line; std::getline(lines, line);) {
        if (!isReportLine(line)) {
            inBlock = false;
            continue;
        }
        if (!inBlock)
            blocks.emplace_back();
        else
            blocks.back() += '\n';
        blocks.back() += line.substr(line.find_first_not_of(' '));
        inBlock = true;
    }
    return blocks;
}

bool isGuideRow(const ReportCase& row) { return std::string_view(row.label).starts_with("Guide"); }

} // namespace

TEST(Guide, EveryReportItShowsIsAGuideRowAndEveryGuideRowIsShown) {
    const std::vector<std::string> blocks = reportBlocksOfTheGuide();
    ASSERT_FALSE(blocks.empty()) << "no report blocks in " << KELLY_GUIDE;
    for (const std::string& block : blocks) {
        const bool known = std::any_of(kReportCases.begin(), kReportCases.end(),
                                       [&](const ReportCase& row) { return isGuideRow(row) && row.text == block; });
        EXPECT_TRUE(known) << "the guide shows a report no guide row has:\n" << block;
    }
    for (const ReportCase& row : kReportCases) {
        if (isGuideRow(row)) {
            EXPECT_NE(std::find(blocks.begin(), blocks.end(), row.text), blocks.end()) << row.label;
        }
    }
}

namespace {

// A guide row solved: its stakes and odds by option name, and the reserve.
class Solved {
public:
    explicit Solved(const char* caseLabel) {
        addOptions(bet_, reportCase(caseLabel).rows);
        bet_.solver.solve(bet_.tree);
    }
    double stake(const std::string& name) const { return node(name).amount; }
    double odds(const std::string& name) const { return node(name).odds; }
    double revenue(const std::string& name) const { return node(name).prob * node(name).odds; }
    double reserve() const { return bet_.solver.reserve().value; }
    // What the strategy leaves when `happening` options happen, every other
    // option not: the reserve plus stake × odds of each.
    double wealthWhen(const std::vector<std::string>& happening) const {
        double wealth = reserve();
        for (const std::string& name : happening)
            wealth += stake(name) * odds(name);
        return wealth;
    }
    // What the strategy ties up: its positive stakes, and each lay's
    // liability, |stake| × (odds − 1).
    double tiedUp() const {
        double sum = 0;
        for (const Node* node : bet_.tree.optionNodes)
            sum += node->amount > 0 ? node->amount : -node->amount * (node->odds - 1);
        return sum;
    }
    // The liabilities alone, which an exchange blocks.
    double liabilities() const { return tiedUp() - positiveStakes(); }
    // The mean growth of the logarithm of the bankroll per bet when
    // `multiple` × every stake is bet, for a tree of options under "Lambda"
    // alone: each option happens with its probability, and none of them
    // with what is left.
    double growth(double multiple) const {
        double staked = 0;
        double left = 1;
        for (const auto& node : bet_.tree.root->children) {
            staked += node->amount;
            left -= node->prob;
        }
        double mean = left > 0 ? left * std::log(1 - multiple * staked) : 0;
        for (const auto& node : bet_.tree.root->children)
            mean += node->prob * std::log(1 - multiple * staked + multiple * node->amount * node->odds);
        return mean;
    }
    double positiveStakes() const {
        double sum = 0;
        for (const Node* node : bet_.tree.optionNodes)
            sum += std::max(0.0, node->amount);
        return sum;
    }

private:
    const Node& node(const std::string& name) const {
        for (const Node* node : bet_.tree.optionNodes)
            if (node->name == name)
                return *node;
        throw std::invalid_argument("no option " + name);
    }
    Bet bet_;
};

// The reserve after the first `choices` choices of a guide row's search.
double reserveAfter(const char* caseLabel, int choices) {
    SearchBet bet;
    addOptions(bet, reportCase(caseLabel).rows);
    startSearch(bet.tree, bet.search);
    for (int choice = 0; choice < choices; ++choice)
        chooseNext(bet.search);
    return bet.search.reserve.exact().value;
}

// How the guide writes a fraction of the bankroll (as the program shows it,
// in code font) and an amount in crowns (Czech, grouped by non-breaking spaces).
std::string asFraction(double value) { return "`" + displayStake(value) + "`"; }
std::string asCrowns(double value) {
    std::string digits = std::to_string(std::lround(value));
    for (auto group = static_cast<std::ptrdiff_t>(digits.size()) - 3; group > 0; group -= 3)
        digits.insert(static_cast<std::size_t>(group), "\u00a0");
    return digits + "\u00a0Kč";
}

// A percentage as the guide writes it: Czech, two decimals, a minus sign
// and a non-breaking space before the per cent sign.
std::string asPercent(double value) {
    const long hundredths = std::lround(value * 10000);
    const long whole = std::abs(hundredths);
    const std::string decimals = std::to_string(whole % 100);
    return (hundredths < 0 ? "\u2212" : "") + std::to_string(whole / 100) + "," + (decimals.size() < 2 ? "0" : "")
           + decimals + "\u00a0%";
}

struct GuideNumber {
    const char* what;
    std::string inGuide;
    std::function<std::string()> worked;
};

constexpr double kBankroll = 10000; // crowns, in the guide's example
constexpr double kHalf = 0.5;       // the fraction of every stake bet
constexpr double kQuarter = 0.25;   // the fraction for a beginner
constexpr double kCommission = 0.05;

// The largest fraction of the lay example's strategy that its bankroll holds.
double largestFractionOfTheLay() { return 1 / Solved("GuideLayTiesUp").tiedUp(); }

const std::vector<GuideNumber> kGuideNumbers{
    // Revenues and the reserve as the search goes.
    {"Domácí's revenue", "`1.1`", [] { return asFraction(Solved("GuideMatch").revenue("Domácí")); }},
    {"Hosté's revenue", "`1.0`", [] { return asFraction(Solved("GuideMatch").revenue("Hosté")); }},
    {"Remíza's revenue", "`0.875`", [] { return asFraction(Solved("GuideMatch").revenue("Remíza")); }},
    {"the reserve after Domácí", "`0.916667`", [] { return asFraction(reserveAfter("GuideMatch", 1)); }},
    {"the reserve after Hosté", "`0.846154`", [] { return asFraction(reserveAfter("GuideMatch", 2)); }},
    {"the reserve after D2", "`0.846154`", [] { return asFraction(reserveAfter("GuideMatch", 3)); }},
    {"the margin's reserve after Domácí", "`0.916667`",
     [] { return asFraction(reserveAfter("GuideBookmakersMargin", 1)); }},
    {"the margin's Hosté revenue", "`0.9`",
     [] { return asFraction(Solved("GuideBookmakersMargin").revenue("Hosté")); }},
    {"the margin's Remíza revenue", "`0.8`",
     [] { return asFraction(Solved("GuideBookmakersMargin").revenue("Remíza")); }},
    // What the zero reserve leaves after a draw.
    {"a draw", "`0.875`", [] { return asFraction(Solved("GuideMatch").wealthWhen({"Remíza"})); }},
    // The lay bet on D2.
    {"the lay's stake", "`0.055556`", [] { return asFraction(-Solved("GuideMatch").stake("D2")); }},
    {"D2 happening", "`1.0`",
     [] {
         return asFraction(Solved("GuideMatch").wealthWhen({"Domácí", "D2"}));
     }},
    {"another home win", "`1.222222`", [] { return asFraction(Solved("GuideMatch").wealthWhen({"Domácí"})); }},
    {"Domácí alone", "`1.1`",
     [] { return asFraction(Solved("GuideNoSubOptions").stake("Domácí") * Solved("GuideMatch").odds("Domácí")); }},
    {"the positive stakes", "`1.055556`", [] { return asFraction(Solved("GuideMatch").positiveStakes()); }},
    {"the lay's liability", "`0.166667`",
     [] {
         const Solved match("GuideMatch");
         return asFraction(-match.stake("D2") * (match.odds("D2") - 1));
     }},
    {"all the strategy holds", "`1.222222`",
     [] {
         const Solved match("GuideMatch");
         return asFraction(match.positiveStakes() - match.stake("D2") * (match.odds("D2") - 1));
     }},
    {"half of it", "`0.611111`",
     [] {
         const Solved match("GuideMatch");
         return asFraction(kHalf * (match.positiveStakes() - match.stake("D2") * (match.odds("D2") - 1)));
     }},
    // The example in crowns.
    {"the full stake on Domácí", asCrowns(5000),
     [] { return asCrowns(kBankroll * Solved("GuideNoSubOptions").stake("Domácí")); }},
    {"the full stake on Remíza", asCrowns(2500),
     [] { return asCrowns(kBankroll * Solved("GuideNoSubOptions").stake("Remíza")); }},
    {"a home win, all bet", asCrowns(11000),
     [] { return asCrowns(kBankroll * Solved("GuideNoSubOptions").wealthWhen({"Domácí"})); }},
    {"a draw, all bet", asCrowns(8750),
     [] { return asCrowns(kBankroll * Solved("GuideNoSubOptions").wealthWhen({"Remíza"})); }},
    {"an away win, all bet", asCrowns(10000),
     [] { return asCrowns(kBankroll * Solved("GuideNoSubOptions").wealthWhen({"Hosté"})); }},
    {"half the stake on Remíza", asCrowns(1250),
     [] { return asCrowns(kBankroll * kHalf * Solved("GuideNoSubOptions").stake("Remíza")); }},
    {"kept back with half", asCrowns(5000),
     [] { return asCrowns(kBankroll * (1 - kHalf * (1 - Solved("GuideNoSubOptions").reserve()))); }},
    // Half the strategy leaves 1 − ½ + ½ × (what the whole strategy leaves).
    {"a home win, half bet", asCrowns(10500),
     [] { return asCrowns(kBankroll * (1 - kHalf + kHalf * Solved("GuideNoSubOptions").wealthWhen({"Domácí"}))); }},
    {"a draw, half bet", asCrowns(9375),
     [] { return asCrowns(kBankroll * (1 - kHalf + kHalf * Solved("GuideNoSubOptions").wealthWhen({"Remíza"}))); }},
    {"an away win, half bet", asCrowns(10000),
     [] { return asCrowns(kBankroll * (1 - kHalf + kHalf * Solved("GuideNoSubOptions").wealthWhen({"Hosté"}))); }},
    // How small stakes read.
    {"a small stake", "`2.3e-05`", [] { return asFraction(0.000023); }},
    // Two markets of one match in one tree.
    {"both markets staked", "`0.533333`",
     [] { return asFraction(Solved("GuideOverlappingMarkets").positiveStakes()); }},
    // A sub-option with nothing chosen above it.
    {"the unchosen parent's revenue", "`0.75`",
     [] { return asFraction(Solved("GuideSubOptionAlone").revenue("Domácí")); }},
    {"the sub-option's revenue", "`2.5`", [] { return asFraction(Solved("GuideSubOptionAlone").revenue("D2")); }},
    // Why Remíza is no longer worth it as insurance.
    {"the reserve after Domácí and Hosté", "`0.88`", [] { return asFraction(reserveAfter("GuideAwayLessLikely", 2)); }},
    {"the sure bet's inverse odds", "`0.99026`",
     [] {
         const Solved match("GuideNoSubOptions");
         return asFraction(1 / match.odds("Domácí") + 1 / match.odds("Remíza") + 1 / match.odds("Hosté"));
     }},
    // What a lay ties up.
    {"the lay example's T", "`1.59875`", [] { return asFraction(Solved("GuideLayTiesUp").tiedUp()); }},
    {"the lay example's liability factor", "`0.4725`",
     [] { return asFraction(-Solved("GuideLayTiesUp").stake("A1")); }},
    {"the lay example at half", "`0.799375`", [] { return asFraction(kHalf * Solved("GuideLayTiesUp").tiedUp()); }},
    {"the largest fraction", "`0.625489`", [] { return asFraction(largestFractionOfTheLay()); }},
    {"at the bookmaker", "`0.852228`",
     [] { return asFraction(largestFractionOfTheLay() * Solved("GuideLayTiesUp").positiveStakes()); }},
    {"at the exchange", "`0.147772`",
     [] { return asFraction(largestFractionOfTheLay() * Solved("GuideLayTiesUp").liabilities()); }},
    {"the main example's T", "`1.222222`", [] { return asFraction(Solved("GuideMatch").tiedUp()); }},
    // Why the search passes D2 over.
    {"D1 and D2 cover Domácí", "`0.55`",
     [] {
         const ReportCase& passedOver = reportCase("GuideSubOptionPassedOver");
         return asFraction(passedOver.rows[3].prob + passedOver.rows[4].prob);
     }},
    {"Domácí's odds over D1's and D2's", "`1.081871`",
     [] {
         const Solved passedOver("GuideSubOptionPassedOver");
         return asFraction(passedOver.odds("Domácí") / passedOver.odds("D1")
                           + passedOver.odds("Domácí") / passedOver.odds("D2"));
     }},
    // Events at the same time.
    {"one strategy ties up", "`1.0`", [] { return asFraction(Solved("GuideNoSubOptions").tiedUp()); }},
    {"two of them", "`2.0`", [] { return asFraction(2 * Solved("GuideNoSubOptions").tiedUp()); }},
    {"the fraction for both", "`0.5`", [] { return asFraction(1 / (2 * Solved("GuideNoSubOptions").tiedUp())); }},
    // A draw-no-bet bet.
    {"draw no bet as an ordinary option", "`0.8`",
     [] { return asFraction(Solved("GuideDrawNoBetAsLoss").revenue("Domácí bez remízy")); }},
    {"what it really returns", "`1.05`",
     [] {
         const double home = reportCase("GuideDrawNoBetAsLoss").rows[0].prob;
         const double draw = reportCase("GuideMatch").rows[2].prob;
         return asFraction(home * Solved("GuideDrawNoBetAsLoss").odds("Domácí bez remízy") + draw * 1);
     }},
    {"the home win given no draw", "`0.666667`",
     [] {
         const double home = reportCase("GuideDrawNoBetAsLoss").rows[0].prob;
         const double draw = reportCase("GuideMatch").rows[2].prob;
         return asFraction(home / (home + draw));
     }},
    // The market's view, and what overstaking costs.
    {"the market's probability", "`0.454545`",
     [] { return asFraction(1 / Solved("GuideBookmakersMargin").odds("Domácí")); }},
    {"growth at the full stake", "0,41\u00a0%", [] { return asPercent(Solved("GuideBookmakersMargin").growth(1)); }},
    {"growth at half", "0,31\u00a0%", [] { return asPercent(Solved("GuideBookmakersMargin").growth(kHalf)); }},
    {"growth at a quarter", "0,18\u00a0%", [] { return asPercent(Solved("GuideBookmakersMargin").growth(kQuarter)); }},
    {"growth at twice the stake", "0,00\u00a0%", [] { return asPercent(Solved("GuideBookmakersMargin").growth(2)); }},
    {"growth at three times", "\u22121,27\u00a0%", [] { return asPercent(Solved("GuideBookmakersMargin").growth(3)); }},
    // Commission.
    {"the net odds", "`2.14`",
     [] {
         const double odds = Solved("GuideBookmakersMargin").odds("Domácí");
         return asFraction(1 + (odds - 1) * (1 - kCommission));
     }},
    {"the net odds in the commission row", "`2.14`",
     [] { return asFraction(Solved("GuideCommission").odds("Domácí")); }},
    {"the commission in per cent", "5\u00a0%",
     [] { return std::to_string(std::lround(kCommission * 100)) + "\u00a0%"; }},
    // The realistic example in crowns.
    {"the margin's stake in crowns", asCrowns(833),
     [] { return asCrowns(kBankroll * Solved("GuideBookmakersMargin").stake("Domácí")); }},
    {"a quarter of it", asCrowns(208),
     [] { return asCrowns(kBankroll * kQuarter * Solved("GuideBookmakersMargin").stake("Domácí")); }},
    // An inconsistent tree.
    {"D1 and D2 of the inconsistent tree", "`0.65`",
     [] {
         const ReportCase& inconsistent = reportCase("GuideInconsistentTree");
         return asFraction(inconsistent.rows[1].prob + inconsistent.rows[2].prob);
     }},
};

} // namespace

TEST(Guide, EveryNumberItStatesIsWhatTheProgramGives) {
    for (const GuideNumber& number : kGuideNumbers) {
        EXPECT_EQ(number.worked(), number.inGuide) << number.what;
        EXPECT_NE(guide().find(number.inGuide), std::string::npos)
            << number.what << ": the guide lacks " << number.inGuide;
    }
}
