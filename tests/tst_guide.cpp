// The user guide (docs/navod.md) against the program: every number it states
// about its examples is worked out here from the program's own stakes and
// reserves, and tied to the sentence it stands in. A test of its own
// (ctest -L guide), so that an edit of the guide's wording is checked apart
// from the program; its report blocks are checked with the report's rows
// (tst_guide_reports.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "display_text.h"
#include "guide_text.h"
#include "option_rows.h"
#include "report_cases.h"
#include "search_bet.h"
#include "search_probe.h"

namespace {

// How the guide writes a fraction of the bankroll (as the program shows it,
// in code font) and an amount in crowns (Czech, grouped by non-breaking spaces).
std::string asFraction(double value) { return "`" + displayStake(value) + "`"; }
std::string asCrowns(double value) {
    std::string digits = std::to_string(std::lround(value));
    for (auto group = static_cast<std::ptrdiff_t>(digits.size()) - 3; group > 0; group -= 3)
        digits.insert(static_cast<std::size_t>(group), "\u00a0");
    return digits + "\u00a0Kč";
}

// A percentage as the guide writes it: Czech, with `decimals` decimals, a
// minus sign and a non-breaking space before the per cent sign.
std::string percent(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const long units = std::lround(value * 100 * scale);
    const long whole = std::abs(units);
    std::string text = (units < 0 ? "\u2212" : "") + std::to_string(whole / static_cast<long>(scale));
    if (decimals > 0) {
        std::string fraction = std::to_string(whole % static_cast<long>(scale));
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += "," + fraction;
    }
    return text + "\u00a0%";
}
std::string asPercent(double value) { return percent(value, 2); }

// Long-run growth per bet, e to the mean logarithm of the bankroll after
// the bet, minus 1, over outcomes given as chance and bankroll.
struct Outcome {
    double chance;
    double wealth;
};
double meanLog(const std::vector<Outcome>& outcomes) {
    double mean = 0;
    for (const Outcome& outcome : outcomes)
        mean += outcome.chance * std::log(outcome.wealth);
    return mean;
}
double longRun(const std::vector<Outcome>& outcomes) { return std::exp(meanLog(outcomes)) - 1; }

constexpr double kBankroll = 10000;               // crowns, in the guide's example
constexpr double kHalf = 0.5;                     // the fraction of every stake bet
constexpr double kQuarter = 0.25;                 // the fraction for a season
constexpr double kCommission = 0.05;              // an exchange's, on a back bet's winnings
constexpr double kLayCommission = 0.02;           // on a lay's winnings
constexpr double kHigherLayOdds = 4.1;            // D2 laid at odds above the bookmaker's 4
constexpr double kTrueHomeChance = 0.475;         // the home win entered as 0.5
constexpr double kMarginLimit = 0.04;             // the bookmaker's largest stake on Domácí
constexpr double kHomeLimit = 0.3;                // the same for the strategy of three stakes
constexpr double kBothWinOften = 0.35;            // two home wins in two matches, together
constexpr double kHighLayCommission = 0.05;       // on a lay's winnings, at a quarter
constexpr double kWorseLayOdds = 4.2;             // D2 laid 5 % above the bookmaker's 4
constexpr double kLargerErrors[] = {0.47, 0.465}; // true home chances, entered as 0.5
constexpr int kSeasonBets = 500;                  // bets within which the bankroll may halve
constexpr double kLowerD2 = 0.24;                 // D2 of the passed-over tree estimated lower
constexpr double kClosingOdds = 2.15;             // Domácí's closing odds, below the 2.2 taken
constexpr double kOfferedComplement = 1.3;        // a bookmaker's odds on "not D2"
constexpr double kGroupChance = 0.5;              // the estimates of a group of bets
constexpr double kGroupBets = 100;                // bets in the group
constexpr double kDifference = 0.05;              // a difference in hit rate worth seeing

// A guide row solved: its stakes and odds by option name, and the reserve.
class Solved {
public:
    explicit Solved(const char* caseLabel) {
        addOptions(bet_, reportCase(caseLabel).rows);
        bet_.solver.solve(bet_.tree);
    }
    double stake(const std::string& name) const { return node(name).amount; }
    double odds(const std::string& name) const { return node(name).odds; }
    double prob(const std::string& name) const { return node(name).prob; }
    double revenue(const std::string& name) const { return node(name).prob * node(name).odds; }
    double reserve() const { return SearchProbe(bet_.solver).reserve().value; }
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
    double positiveStakes() const {
        double sum = 0;
        for (const Node* node : bet_.tree.optionNodes)
            sum += std::max(0.0, node->amount);
        return sum;
    }
    // Long-run growth of staking `stakes` (by name; none on the others) on a
    // tree of options under "Lambda" alone: each option happens with its
    // probability, or with the one `chances` gives it, and none of them
    // with what is left.
    double longRunGrowthOf(const std::map<std::string, double>& stakes,
                           const std::map<std::string, double>& chances = {}) const {
        double staked = 0;
        for (const auto& [name, amount] : stakes)
            staked += amount;
        std::vector<Outcome> outcomes;
        double left = 1;
        for (const auto& option : bet_.tree.root->children) {
            const auto chance = chances.find(option->name);
            const double p = chance == chances.end() ? option->prob : chance->second;
            const auto amount = stakes.find(option->name);
            outcomes.push_back({p, 1 - staked + (amount == stakes.end() ? 0 : amount->second) * option->odds});
            left -= p;
        }
        if (left > 0)
            outcomes.push_back({left, 1 - staked});
        return longRun(outcomes);
    }
    // The same with `multiple` × every stake of the program.
    double longRunGrowth(double multiple, double homeChance = -1) const {
        std::map<std::string, double> stakes;
        for (const auto& option : bet_.tree.root->children)
            stakes[option->name] = multiple * option->amount;
        if (homeChance < 0)
            return longRunGrowthOf(stakes);
        return longRunGrowthOf(stakes, {{"Domácí", homeChance}});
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

// The largest fraction of the lay example's strategy that its bankroll holds.
double largestFractionOfTheLay() { return 1 / Solved("GuideLayTiesUp").tiedUp(); }

double layLiability() {
    const Solved match("GuideMatch");
    return -match.stake("D2") * (match.odds("D2") - 1);
}

// Bets on the main example's match as placed: stakes on Domácí, Remíza and
// Hosté, and a lay on D2 at `layOdds` of `backersStake`, which wins
// `backersStake` less the exchange's `commission` when D2 does not happen
// and loses `backersStake` × (`layOdds` − 1), its liability, when it does.
struct MatchBets {
    double home;
    double draw;
    double away;
    double backersStake;
    double layOdds;
    double commission;
};

// The long-run growth of `fraction` of those bets, or else of the fraction
// 1 ÷ T; what they do not tie up stays in hand. The match's four outcomes:
// D2; another home win; a draw; an away win.
double growthOf(const MatchBets& bets, double fraction = -1) {
    const Solved match("GuideMatch");
    const double liability = bets.backersStake * (bets.layOdds - 1);
    const double tiedUp = bets.home + bets.draw + bets.away + liability;
    if (fraction < 0)
        fraction = 1 / tiedUp;
    const double inHand = 1 - fraction * tiedUp;
    const double layWon = fraction * (liability + bets.backersStake * (1 - bets.commission));
    const double home = inHand + fraction * bets.home * match.odds("Domácí");
    return longRun({{match.prob("D2"), home},
                    {match.prob("Domácí") - match.prob("D2"), home + layWon},
                    {match.prob("Remíza"), inHand + fraction * bets.draw * match.odds("Remíza") + layWon},
                    {match.prob("Hosté"), inHand + fraction * bets.away * match.odds("Hosté") + layWon}});
}

// The program's stakes for a tree of the main example's shape, the lay
// placed on the exchange at `layOdds` with the exchange's `commission`.
MatchBets placedAsComputed(const char* caseLabel, double layOdds, double commission) {
    const Solved tree(caseLabel);
    return {tree.stake("Domácí"), tree.stake("Remíza"), tree.stake("Hosté"), -tree.stake("D2"), layOdds, commission};
}

// The main example's stakes, worked out without commission at D2's odds of
// 4, placed at `layOdds` with `commission`.
double growthWithTheLay(double layOdds, double commission, double fraction = -1) {
    return growthOf(placedAsComputed("GuideMatch", layOdds, commission), fraction);
}

// What a lay at odds k with commission p on its winnings pays, as a lay
// without commission: at odds 1 + (k − 1) ÷ (1 − p).
double layOddsWithCommission(double odds, double commission) { return 1 + (odds - 1) / (1 - commission); }

// The stakes worked out with the commission in D2's odds: the backer's stake
// to enter on the exchange at 4, so that the lay wins the program's stake
// after commission.
double backersStakeWithCommission() { return -Solved("GuideLayCommissionInOdds").stake("D2") / (1 - kLayCommission); }
MatchBets placedWithCommissionInTheOdds() {
    MatchBets bets = placedAsComputed("GuideLayCommissionInOdds", Solved("GuideMatch").odds("D2"), kLayCommission);
    bets.backersStake = backersStakeWithCommission();
    return bets;
}

// Whether a lay placed on the exchange at D2's odds, its commission taken
// from its winnings, pays in both outcomes of D2 as the program counts a lay
// without commission at the odds worked out for it.
bool layWithCommissionPaysAsEntered() {
    const double exchangeOdds = Solved("GuideMatch").odds("D2");
    const double backersStake = backersStakeWithCommission();
    const double asCounted = backersStake * (1 - kLayCommission);
    const double countedOdds = layOddsWithCommission(exchangeOdds, kLayCommission);
    return std::abs(asCounted - -Solved("GuideLayCommissionInOdds").stake("D2")) < 1e-15
           && std::abs(backersStake * (exchangeOdds - 1) - asCounted * (countedOdds - 1)) < 1e-15;
}

// A mix that ties up the whole bankroll and no more, stakes plus the lay's
// liability, and grows faster than the fraction 1 ÷ T of the program's.
constexpr MatchBets kBetterMix{0.4726, 0.2134, 0.218, 0.032, 4, 0};
double tiedUpByTheMix() {
    return kBetterMix.home + kBetterMix.draw + kBetterMix.away + kBetterMix.backersStake * (kBetterMix.layOdds - 1);
}
MatchBets theMixWithCommission() {
    MatchBets bets = kBetterMix;
    bets.commission = kLayCommission;
    return bets;
}

// The share of the full stake's long-run growth that a fraction of it keeps,
// with a right estimate, in the example with a margin.
double shareOfTheFullGrowth(double fraction) {
    const Solved margin("GuideBookmakersMargin");
    return margin.longRunGrowth(fraction) / margin.longRunGrowth(1);
}

// The chance that the bankroll falls to half within `bets` bets of the
// example with a margin, `multiple` × its stake each time, when the home
// win's true chance is `homeChance`: worked out exactly over the counts of
// wins after each bet, a path ending once it reaches half.
double chanceOfHalvingWithin(double multiple, double homeChance, int bets) {
    const Solved margin("GuideBookmakersMargin");
    const double stake = multiple * margin.stake("Domácí");
    const double up = std::log(1 + stake * (margin.odds("Domácí") - 1));
    const double down = std::log(1 - stake);
    std::vector<double> byWins{1.0}; // chance of each count of wins, still above half
    double halved = 0;
    for (int bet = 1; bet <= bets; ++bet) {
        std::vector<double> next(byWins.size() + 1, 0.0);
        for (std::size_t wins = 0; wins < byWins.size(); ++wins) {
            next[wins + 1] += byWins[wins] * homeChance;
            next[wins] += byWins[wins] * (1 - homeChance);
        }
        for (std::size_t wins = 0; wins < next.size(); ++wins) {
            const double logWealth =
                static_cast<double>(wins) * up + static_cast<double>(bet - static_cast<int>(wins)) * down;
            if (logWealth <= std::log(0.5)) {
                halved += next[wins];
                next[wins] = 0;
            }
        }
        byWins = std::move(next);
    }
    return halved;
}

// The sure trade on an option and its sub-options in a guide row: one unit
// on the option, and against each sub-option the option's odds ÷ its odds.
class SureTrade {
public:
    SureTrade(const char* caseLabel, std::string option, std::vector<std::string> subOptions)
        : tree_(caseLabel),
          option_(std::move(option)),
          subOptions_(std::move(subOptions)) {}

    // Q: the option's odds over each sub-option's, added up.
    double oddsQuotient() const {
        double sum = 0;
        for (const std::string& sub : subOptions_)
            sum += layStake(sub);
        return sum;
    }
    double layStake(const std::string& sub) const { return tree_.odds(option_) / tree_.odds(sub); }
    // What the bet on the option gains, when the option wins or not.
    double backGain(bool optionWins) const { return optionWins ? tree_.odds(option_) - 1 : -1.0; }
    // What the lay on `sub` gains when `happening` is the sub-option that
    // happens ("" for none).
    double layGain(const std::string& sub, const std::string& happening) const {
        return sub == happening ? -layStake(sub) * (tree_.odds(sub) - 1) : layStake(sub);
    }
    // Everything together, in one outcome.
    double gain(bool optionWins, const std::string& happening) const {
        double total = backGain(optionWins);
        for (const std::string& sub : subOptions_)
            total += layGain(sub, happening);
        return total;
    }
    // The gains in every outcome: each sub-option, then the option with none
    // of them, then anything else.
    std::vector<double> gains() const {
        std::vector<double> all;
        for (const std::string& sub : subOptions_)
            all.push_back(gain(true, sub));
        all.push_back(gain(true, ""));
        all.push_back(gain(false, ""));
        return all;
    }
    double least() const {
        const std::vector<double> all = gains();
        return *std::min_element(all.begin(), all.end());
    }
    // What the trade ties up per unit on the option: that unit and each
    // lay's liability.
    double tiedUp() const {
        double sum = 1;
        for (const std::string& sub : subOptions_)
            sum += layStake(sub) * (tree_.odds(sub) - 1);
        return sum;
    }
    const std::vector<std::string>& subOptions() const { return subOptions_; }

private:
    Solved tree_;
    std::string option_;
    std::vector<std::string> subOptions_;
};
SureTrade thePassedOverTrade() { return {"GuideSubOptionPassedOver", "Domácí", {"D1", "D2"}}; }

// Whether that trade gains in every outcome, and most in the one its owner
// gave no chance: Domácí with neither sub-option.
bool gainsAlwaysAndMostWhenNeitherHappens() {
    const std::vector<double> gains = thePassedOverTrade().gains();
    const double neither = gains[gains.size() - 2];
    return *std::min_element(gains.begin(), gains.end()) > 0 && *std::max_element(gains.begin(), gains.end()) == neither
           && std::count(gains.begin(), gains.end(), neither) == 1;
}

// One row of the guide's table of that trade: the gain of the bet on
// Domácí, of each lay, and in all, in one outcome.
std::string tradeRow(const std::string& outcome, bool home, const std::string& happening) {
    const SureTrade trade = thePassedOverTrade();
    std::string row = "| " + outcome + " | " + asFraction(trade.backGain(home));
    for (const std::string& sub : trade.subOptions())
        row += " | " + asFraction(trade.layGain(sub, happening));
    return row + " | " + asFraction(trade.gain(home, happening)) + " |";
}

// The program's stake formula, worked out here by hand, if the passed-over
// D2 were chosen with probability `d2Prob`: Domácí's stake, and what the
// strategy leaves when Domácí win with neither D1 nor D2. The reserve is the
// program's, which the sub-options do not change.
struct WithD2 {
    double home;
    double d1;
    double d2;
    double homeAlone;
};
WithD2 stakesWithD2Chosen(double d2Prob) {
    const Solved tree("GuideSubOptionPassedOver");
    const double c = tree.reserve();
    const double home = (tree.prob("Domácí") - tree.prob("D1") - d2Prob) / (1 - thePassedOverTrade().oddsQuotient())
                        - c / tree.odds("Domácí");
    const double handedDown = c + home * tree.odds("Domácí");
    return {home, tree.prob("D1") - handedDown / tree.odds("D1"), d2Prob - handedDown / tree.odds("D2"), handedDown};
}

// A claim in words, tied to its sentence as a number is: the words when the
// computation bears them out, else what it shows instead.
std::string claim(bool holds, const char* words) { return holds ? words : std::string("not so: ") + words; }

// 1 ÷ odds added up over the three results of a match: 1 for odds with no
// margin, more with a bookmaker's margin, less for a sure bet.
double sumOfInverseOdds(const char* caseLabel) {
    const Solved match(caseLabel);
    return 1 / match.odds("Domácí") + 1 / match.odds("Remíza") + 1 / match.odds("Hosté");
}

double homeWithoutD1OrD2() {
    const Solved passedOver("GuideSubOptionPassedOver");
    return passedOver.prob("Domácí") - passedOver.prob("D1") - passedOver.prob("D2");
}

double subOptionsOfTheInconsistentTree() {
    const Solved inconsistent("GuideInconsistentTree");
    return inconsistent.prob("D1") + inconsistent.prob("D2");
}

double drawNoBetReturn() {
    const double home = reportCase("GuideDrawNoBetAsLoss").rows[0].prob;
    const double draw = reportCase("GuideMatch").rows[2].prob;
    return home * Solved("GuideDrawNoBetAsLoss").odds("Domácí bez remízy") + draw * 1;
}

double homeWinGivenNoDraw() {
    const double home = reportCase("GuideDrawNoBetAsLoss").rows[0].prob;
    const double draw = reportCase("GuideMatch").rows[2].prob;
    return home / (home + draw);
}

double netOdds() {
    const double odds = Solved("GuideBookmakersMargin").odds("Domácí");
    return 1 + (odds - 1) * (1 - kCommission);
}

// The standard continuous approximation of the chance that the bankroll
// ever halves when a fraction f of every stake is bet: 0.5^(2 ÷ f − 1).
double chanceOfHalving(double fraction) { return std::pow(0.5, 2 / fraction - 1); }

// Two home wins in two matches, each its own tree's stake: the chance of
// each, the stake, and the pair's outcomes when both win with `bothWin`.
double pairedChance() { return Solved("GuideHomeMarketAlone").prob("Domácí"); }
double pairedStake() { return Solved("GuideHomeMarketAlone").stake("Domácí"); }
std::vector<Outcome> pairOutcomes(double stake, double bothWin) {
    const double odds = Solved("GuideHomeMarketAlone").odds("Domácí");
    const double one = pairedChance() - bothWin;
    return {{bothWin, 1 - 2 * stake + 2 * stake * odds},
            {2 * one, 1 - 2 * stake + stake * odds},
            {1 - bothWin - 2 * one, 1 - 2 * stake}};
}
double pairGrowth(double stake, double bothWin) { return longRun(pairOutcomes(stake, bothWin)); }
// The best equal stake for the pair: the mean logarithm is concave in it,
// so a ternary search finds its top.
double bestPairedStake(double bothWin) {
    double low = 0;
    double high = 0.5 - 1e-12;
    for (int step = 0; step < 200; ++step) {
        const double a = low + (high - low) / 3;
        const double b = high - (high - low) / 3;
        if (meanLog(pairOutcomes(a, bothWin)) < meanLog(pairOutcomes(b, bothWin)))
            low = a;
        else
            high = b;
    }
    return low;
}
// The separate stakes' share of the pair's best growth, in mean logarithms.
double shareOfTheBestPair(double bothWin) {
    return meanLog(pairOutcomes(pairedStake(), bothWin)) / meanLog(pairOutcomes(bestPairedStake(bothWin), bothWin));
}

// The closing odds on Domácí against which the odds taken are judged: the
// value by the closing market, its margin taken out as the guide teaches.
double valueByTheClose() {
    const Solved margin("GuideBookmakersMargin");
    return margin.odds("Domácí") * (1 / kClosingOdds) / sumOfInverseOdds("GuideBookmakersMargin");
}
double breakEvenClose() {
    return Solved("GuideBookmakersMargin").odds("Domácí") / sumOfInverseOdds("GuideBookmakersMargin");
}

// Laying X at odds k as backing "not X" at k ÷ (k − 1), the liability as the
// stake.
double complementOdds(double odds) { return odds / (odds - 1); }
double complementStake() { return layLiability(); }
double complementWins() { return complementStake() * (complementOdds(Solved("GuideMatch").odds("D2")) - 1); }

// The hit rate's standard error in a group of bets around one half, and the
// group that a difference of that size needs to stand two errors out.
double standardError() { return std::sqrt(kGroupChance * (1 - kGroupChance) / kGroupBets); }
long betsForTheDifference() { return std::lround(kGroupChance * (1 - kGroupChance) / std::pow(kDifference / 2, 2)); }

// The hand check of a single option under Lambda: (p × k − 1) ÷ (k − 1).
double singleOptionByHand() {
    const Solved alone("GuideHomeMarketAlone");
    return (alone.prob("Domácí") * alone.odds("Domácí") - 1) / (alone.odds("Domácí") - 1);
}

// A number the guide states, tied to the sentence it stands in: the words
// around it, which stand in the guide once, with blanks and line breaks
// read as one blank.
struct GuideNumber {
    const char* what;
    std::string sentence;
    std::string number;
    std::function<std::string()> worked;
};

const std::vector<GuideNumber> kGuideNumbers{
    {"the first example's stake in crowns", "z\u00a010\u00a0000\u00a0Kč vsadíte 833\u00a0Kč", asCrowns(833),
     [] { return asCrowns(kBankroll * Solved("GuideBookmakersMargin").stake("Domácí")); }},
    {"Domácí's value", "má `Domácí` hodnotu `0.5` × `2.2` = `1.1`", "`1.1`",
     [] { return asFraction(Solved("GuideMatch").revenue("Domácí")); }},
    {"Domácí's value in the first step", "`Domácí` s\u00a0hodnotou `1.1` převyšuje", "`1.1`",
     [] { return asFraction(Solved("GuideMatch").revenue("Domácí")); }},
    {"Hosté's value", "`Hosté` `0.25` × `4` = `1.0`", "`1.0`",
     [] { return asFraction(Solved("GuideMatch").revenue("Hosté")); }},
    {"Hosté's value in the second step", "`Hosté` s\u00a0hodnotou `1.0` převyšují", "`1.0`",
     [] { return asFraction(Solved("GuideMatch").revenue("Hosté")); }},
    {"D2's value in the third step", "`D2` s\u00a0hodnotou `1.0` převyšuje rezervu také", "`1.0`",
     [] { return asFraction(Solved("GuideMatch").revenue("D2")); }},
    {"Remíza's value", "a\u00a0`Remíza` `0.25` × `3.5` = `0.875`", "`0.875`",
     [] { return asFraction(Solved("GuideMatch").revenue("Remíza")); }},
    {"Remíza's value in the fourth step", "`Remíza` má hodnotu jen `0.875`", "`0.875`",
     [] { return asFraction(Solved("GuideMatch").revenue("Remíza")); }},
    {"the reserve after Domácí", "Program na ni vsadí a\u00a0rezerva klesne na `0.916667`", "`0.916667`",
     [] { return asFraction(reserveAfter("GuideMatch", 1)); }},
    {"the reserve Hosté beat", "převyšují `0.916667`", "`0.916667`",
     [] { return asFraction(reserveAfter("GuideMatch", 1)); }},
    {"the reserve after Hosté", "Program na ně vsadí a\u00a0rezerva klesne na `0.846154`", "`0.846154`",
     [] { return asFraction(reserveAfter("GuideMatch", 2)); }},
    {"the reserve after D2", "Převyšuje ale rezervu `0.846154`", "`0.846154`",
     [] { return asFraction(reserveAfter("GuideMatch", 3)); }},
    {"the reserve after Remíza", "Rezerva klesne na `0.0`", "`0.0`",
     [] { return asFraction(reserveAfter("GuideMatch", 4)); }},
    {"the margin's reserve after Domácí", "Po sázce na `Domácí` je rezerva `0.916667`", "`0.916667`",
     [] { return asFraction(reserveAfter("GuideBookmakersMargin", 1)); }},
    {"the margin's Hosté value", "hodnota hostů, `0.25` × `3.6` = `0.9`", "`0.9`",
     [] { return asFraction(Solved("GuideBookmakersMargin").revenue("Hosté")); }},
    {"the margin's Remíza value", "hodnota remízy, `0.25` × `3.2` = `0.8`", "`0.8`",
     [] { return asFraction(Solved("GuideBookmakersMargin").revenue("Remíza")); }},
    {"the unchosen parent's value", "`0.5`) má hodnotu jen `0.75`", "`0.75`",
     [] { return asFraction(Solved("GuideSubOptionAlone").revenue("Domácí")); }},
    {"the sub-option's value", "(`10`, `0.25`) má hodnotu `2.5`", "`2.5`",
     [] { return asFraction(Solved("GuideSubOptionAlone").revenue("D2")); }},
    {"the sure bet's inverse odds", "1 ÷ `4` = `0.99026` je méně než 1", "`0.99026`",
     [] { return asFraction(sumOfInverseOdds("GuideNoSubOptions")); }},
    {"the sure bet's inverse odds in crowns", "součet převrácených kurzů `0.99026` je menší", "`0.99026`",
     [] { return asFraction(sumOfInverseOdds("GuideNoSubOptions")); }},
    {"the reserve after Domácí and Hosté", "je rezerva `0.88` a\u00a0hodnota remízy", "`0.88`",
     [] { return asFraction(reserveAfter("GuideAwayLessLikely", 2)); }},
    {"a draw", "zbude vám jen `0.25` × `3.5` = `0.875` kapitálu", "`0.875`",
     [] { return asFraction(Solved("GuideMatch").wealthWhen({"Remíza"})); }},
    {"the lay's stake", "Když `D2` nenastane, získáte `0.055556` kapitálu", "`0.055556`",
     [] { return asFraction(-Solved("GuideMatch").stake("D2")); }},
    {"the lay's loss", "zaplatíte tento podíl násobený (kurzem − 1): `0.055556` × (`4` − 1) = `0.166667`", "`0.166667`",
     [] { return asFraction(layLiability()); }},
    {"D2 happening", "o\u00a0dva góly a\u00a0víc nechá `1.0` kapitálu", "`1.0`",
     [] {
         return asFraction(Solved("GuideMatch").wealthWhen({"Domácí", "D2"}));
     }},
    {"another home win", "při jiné výhře domácích `1.222222`", "`1.222222`",
     [] { return asFraction(Solved("GuideMatch").wealthWhen({"Domácí"})); }},
    {"Domácí alone", "Samotná sázka `0.5` na `Domácí` vám nechá `1.1`", "`1.1`",
     [] { return asFraction(Solved("GuideNoSubOptions").stake("Domácí") * Solved("GuideMatch").odds("Domácí")); }},
    {"the positive stakes", "kladné podíly v\u00a0příkladu dávají dohromady `1.055556`", "`1.055556`",
     [] { return asFraction(Solved("GuideMatch").positiveStakes()); }},
    {"the lay's liability", "(liability), tedy `0.055556` × (`4` − 1) = `0.166667`", "`0.166667`",
     [] { return asFraction(layLiability()); }},
    {"all the strategy holds", "`1.055556` + `0.166667` = `1.222222`", "`1.222222`",
     [] { return asFraction(Solved("GuideMatch").tiedUp()); }},
    {"the main example's T", "V\u00a0příkladu T = `1.222222`", "`1.222222`",
     [] { return asFraction(Solved("GuideMatch").tiedUp()); }},
    {"half of it", "s\u00a0polovinou vážete `0.611111`", "`0.611111`",
     [] { return asFraction(kHalf * Solved("GuideMatch").tiedUp()); }},
    {"the lay example's liability factor", "T = `1.3625` + `0.4725`", "`0.4725`",
     [] { return asFraction(-Solved("GuideLayTiesUp").stake("A1")); }},
    {"the lay example's T", "(`1.5` − 1) = `1.59875`", "`1.59875`",
     [] { return asFraction(Solved("GuideLayTiesUp").tiedUp()); }},
    {"the lay example at half", "S\u00a0polovinou vážete `0.799375` kapitálu, méně než celý", "`0.799375`",
     [] { return asFraction(kHalf * Solved("GuideLayTiesUp").tiedUp()); }},
    {"half is enough there", "S\u00a0polovinou vážete `0.799375` kapitálu, méně než celý", "méně než celý",
     [] { return claim(kHalf * Solved("GuideLayTiesUp").tiedUp() < 1, "méně než celý"); }},
    {"the largest fraction", "zlomek smí být až `0.625489`", "`0.625489`",
     [] { return asFraction(largestFractionOfTheLay()); }},
    {"the largest fraction on the accounts", "Se zlomkem `0.625489` potřebujete", "`0.625489`",
     [] { return asFraction(largestFractionOfTheLay()); }},
    {"at the bookmaker", "potřebujete u\u00a0kanceláře `0.852228`", "`0.852228`",
     [] { return asFraction(largestFractionOfTheLay() * Solved("GuideLayTiesUp").positiveStakes()); }},
    {"at the exchange", "a\u00a0na burze `0.147772`", "`0.147772`",
     [] { return asFraction(largestFractionOfTheLay() * Solved("GuideLayTiesUp").liabilities()); }},
    {"the second example's liability factor", "T = `2.2` + `1.5`", "`1.5`",
     [] { return asFraction(-Solved("GuideHalfNotEnough").stake("B1")); }},
    {"the second example's T", "(`1.4` − 1) = `2.8`", "`2.8`",
     [] { return asFraction(Solved("GuideHalfNotEnough").tiedUp()); }},
    {"the second example at half", "S\u00a0polovinou byste vázali `1.4` kapitálu, víc, než máte", "`1.4`",
     [] { return asFraction(kHalf * Solved("GuideHalfNotEnough").tiedUp()); }},
    {"half is not enough there", "S\u00a0polovinou byste vázali `1.4` kapitálu, víc, než máte", "víc, než máte",
     [] { return claim(kHalf * Solved("GuideHalfNotEnough").tiedUp() > 1, "víc, než máte"); }},
    {"the second example's largest fraction", "zlomek smí být nejvýš `0.357143`", "`0.357143`",
     [] { return asFraction(1 / Solved("GuideHalfNotEnough").tiedUp()); }},
    {"the lay at a quarter", "bez provize dlouhodobě o\u00a00,56\u00a0% na sázku", asPercent(0.0056),
     [] { return asPercent(growthWithTheLay(4, 0, kQuarter)); }},
    {"a quarter without the lay", "také se čtvrtinou, o\u00a00,44\u00a0%", asPercent(0.0044),
     [] { return asPercent(Solved("GuideNoSubOptions").longRunGrowth(kQuarter)); }},
    {"the commission on the lay", "Se 2\u00a0% provize z\u00a0výhry sázky proti roste o\u00a00,54\u00a0%",
     percent(0.02, 0), [] { return percent(kLayCommission, 0); }},
    {"a quarter with commission", "Se 2\u00a0% provize z\u00a0výhry sázky proti roste o\u00a00,54\u00a0%",
     asPercent(0.0054), [] { return asPercent(growthWithTheLay(4, kLayCommission, kQuarter)); }},
    {"a quarter at higher odds", "o\u00a02,5\u00a0% vyšším, o\u00a00,52\u00a0%", asPercent(0.0052),
     [] { return asPercent(growthWithTheLay(kHigherLayOdds, 0, kQuarter)); }},
    {"how much higher", "místo `4.0`, o\u00a02,5\u00a0% vyšším", percent(0.025, 1),
     [] { return percent(kHigherLayOdds / Solved("GuideMatch").odds("D2") - 1, 1); }},
    {"a quarter with more commission", "a\u00a0s\u00a05\u00a0% provize o\u00a00,51\u00a0%", asPercent(0.0051),
     [] { return asPercent(growthWithTheLay(4, kHighLayCommission, kQuarter)); }},
    {"the lay still pays at a quarter", "o\u00a00,51\u00a0%: se čtvrtinou se sázka proti pořád vyplatí",
     "pořád vyplatí",
     [] {
         const double without = Solved("GuideNoSubOptions").longRunGrowth(kQuarter);
         return claim(growthWithTheLay(4, kHighLayCommission, kQuarter) > without
                          && growthWithTheLay(kHigherLayOdds, 0, kQuarter) > without
                          && growthWithTheLay(4, kLayCommission, kQuarter) > without,
                      "pořád vyplatí");
     }},
    {"the worse odds", "a\u00a0kurzem `4.2` zároveň", "`4.2`", [] { return asFraction(kWorseLayOdds); }},
    {"both at a quarter", "zároveň klesne růst na 0,438\u00a0%", percent(0.00438, 3),
     [] { return percent(growthWithTheLay(kWorseLayOdds, kHighLayCommission, kQuarter), 3); }},
    {"without the lay, closer", "pod 0,442\u00a0% bez sázky proti", percent(0.00442, 3),
     [] { return percent(Solved("GuideNoSubOptions").longRunGrowth(kQuarter), 3); }},
    {"the lay at its odds", "se sázkou proti bez provize o\u00a01,49\u00a0% na sázku", asPercent(0.0149),
     [] { return asPercent(growthWithTheLay(4, 0)); }},
    {"the strategy without the lay", "celá strategie bez `D2` o\u00a01,44\u00a0%", asPercent(0.0144),
     [] { return asPercent(Solved("GuideNoSubOptions").longRunGrowth(1)); }},
    {"the lay with commission", "stačí 2\u00a0% provize a\u00a0růst klesne na 1,42\u00a0%", asPercent(0.0142),
     [] { return asPercent(growthWithTheLay(4, kLayCommission)); }},
    {"the lay at higher odds", "nebo kurz `4.1` a\u00a0klesne na 1,37\u00a0%", asPercent(0.0137),
     [] { return asPercent(growthWithTheLay(kHigherLayOdds, 0)); }},
    {"the lay loses at 1 ÷ T", "1,37\u00a0%, méně než bez sázky proti", "méně než bez sázky proti",
     [] {
         const double without = Solved("GuideNoSubOptions").longRunGrowth(1);
         return claim(growthWithTheLay(4, kLayCommission) < without && growthWithTheLay(kHigherLayOdds, 0) < without,
                      "méně než bez sázky proti");
     }},
    {"Domácí's odds over D1's and D2's", "`2.0` ÷ `3.8` = `1.081871`", "`1.081871`",
     [] { return asFraction(thePassedOverTrade().oddsQuotient()); }},
    {"Domácí without D1 or D2", "má pravděpodobnost `0.55` − `0.3` − `0.25` = `0.0`", "`0.0`",
     [] { return asFraction(homeWithoutD1OrD2()); }},
    {"the lay on D1 per unit", "proti `D1` za `3.6` sázku 1 ÷ `1.8`", "`1.8`",
     [] { return asFraction(1 / thePassedOverTrade().layStake("D1")); }},
    {"the lay on D2 per unit", "proti `D2` za `3.8` sázku 1 ÷ `1.9`", "`1.9`",
     [] { return asFraction(1 / thePassedOverTrade().layStake("D2")); }},
    {"the trade wins whatever happens", "Bez provize pak vyděláte, ať zápas skončí jakkoli, a\u00a0nejvíc právě",
     "ať zápas skončí jakkoli, a\u00a0nejvíc",
     [] { return claim(gainsAlwaysAndMostWhenNeitherHappens(), "ať zápas skončí jakkoli, a\u00a0nejvíc"); }},
    {"the trade when D1 happens", "| `D1` | `1.0` | `-1.444444` | `0.526316` | `0.081871` |",
     "| `D1` | `1.0` | `-1.444444` | `0.526316` | `0.081871` |", [] { return tradeRow("`D1`", true, "D1"); }},
    {"the trade when D2 happens", "| `D2` | `1.0` | `0.555556` | `-1.473684` | `0.081871` |",
     "| `D2` | `1.0` | `0.555556` | `-1.473684` | `0.081871` |", [] { return tradeRow("`D2`", true, "D2"); }},
    {"the trade on another home win", "| jiná výhra domácích | `1.0` | `0.555556` | `0.526316` | `2.081871` |",
     "| jiná výhra domácích | `1.0` | `0.555556` | `0.526316` | `2.081871` |",
     [] { return tradeRow("jiná výhra domácích", true, ""); }},
    {"the trade otherwise", "| remíza nebo výhra hostů | `-1.0` | `0.555556` | `0.526316` | `0.081871` |",
     "| remíza nebo výhra hostů | `-1.0` | `0.555556` | `0.526316` | `0.081871` |",
     [] { return tradeRow("remíza nebo výhra hostů", false, ""); }},
    {"the program's stake on Domácí with D2", "vsadil by proti samotné možnosti `Domácí` (`-0.45`)", "`-0.45`",
     [] { return asFraction(stakesWithD2Chosen(Solved("GuideSubOptionPassedOver").prob("D2")).home); }},
    {"its stakes on D1 and D2", "a\u00a0na `D1` a\u00a0`D2` (`0.3` a\u00a0`0.25`)", "(`0.3` a\u00a0`0.25`)",
     [] {
         const WithD2 stakes = stakesWithD2Chosen(Solved("GuideSubOptionPassedOver").prob("D2"));
         return "(" + asFraction(stakes.d1) + " a\u00a0" + asFraction(stakes.d2) + ")";
     }},
    {"nothing left", "ani `D1`, ani `D2`, nezbylo by vám nic", "nezbylo by vám nic",
     [] {
         return claim(std::abs(stakesWithD2Chosen(Solved("GuideSubOptionPassedOver").prob("D2")).homeAlone) < 1e-9,
                      "nezbylo by vám nic");
     }},
    {"D2 estimated lower", "abyste `D2` odhadli na `0.24` místo", "`0.24`", [] { return asFraction(kLowerD2); }},
    {"more than you have", "by vás jeho podíly stály o\u00a0`0.244286` víc, než máte", "`0.244286`",
     [] { return asFraction(-stakesWithD2Chosen(kLowerD2).homeAlone); }},
    {"the other tree's quotient", "`2.2` ÷ `3` + `2.2` ÷ `4.5` = `1.222222`", "`1.222222`",
     [] {
         return asFraction(SureTrade("GuideNegativeStake", "Domácí", {"D1", "D2"}).oddsQuotient());
     }},
    {"the other tree's trade", "vydělá 22\u00a0% vkladu na `Domácí`, ať zápas skončí jakkoli", percent(0.22, 0),
     [] {
         return percent(SureTrade("GuideNegativeStake", "Domácí", {"D1", "D2"}).least(), 0);
     }},
    {"one strategy ties up", "vsadí celý kapitál (`0.5` + `0.25` + `0.25` = `1.0`)", "`1.0`",
     [] { return asFraction(Solved("GuideNoSubOptions").tiedUp()); }},
    {"two of them", "je součet `2.0`", "`2.0`", [] { return asFraction(2 * Solved("GuideNoSubOptions").tiedUp()); }},
    {"the fraction for both", "a\u00a0zlomek nejvýš `0.5`", "`0.5`",
     [] { return asFraction(1 / (2 * Solved("GuideNoSubOptions").tiedUp())); }},
    {"the separate stake", "dáte její podíl `0.057143`", "`0.057143`", [] { return asFraction(pairedStake()); }},
    {"both win when independent", "obě sázky s\u00a0pravděpodobností `0.2025`", "`0.2025`",
     [] { return asFraction(pairedChance() * pairedChance()); }},
    {"growth when independent", "roste dlouhodobě o\u00a00,45\u00a0% na dvojici", asPercent(0.0045),
     [] { return asPercent(pairGrowth(pairedStake(), pairedChance() * pairedChance())); }},
    {"growth when they move together", "se stejnými podíly o\u00a00,19\u00a0%", asPercent(0.0019),
     [] { return asPercent(pairGrowth(pairedStake(), kBothWinOften)); }},
    {"its share of the best", "jen 65\u00a0% toho", percent(0.65, 0),
     [] { return percent(shareOfTheBestPair(kBothWinOften), 0); }},
    {"the best growth for the pair", "nejlepší podíly pro dvojici (0,29\u00a0%)", asPercent(0.0029),
     [] { return asPercent(pairGrowth(bestPairedStake(kBothWinOften), kBothWinOften)); }},
    {"growth when they always win together", "kapitál roste o\u00a00,00\u00a0%", asPercent(0),
     [] { return asPercent(pairGrowth(pairedStake(), pairedChance())); }},
    {"its share then", "2\u00a0% možného", percent(0.02, 0),
     [] { return percent(shareOfTheBestPair(pairedChance()), 0); }},
    {"the best growth then", "možného (0,23\u00a0%)", asPercent(0.0023),
     [] { return asPercent(pairGrowth(bestPairedStake(pairedChance()), pairedChance())); }},
    {"draw no bet as an ordinary option", "(`1.6`, `0.5`) má hodnotu `0.8`", "`0.8`",
     [] { return asFraction(Solved("GuideDrawNoBetAsLoss").revenue("Domácí bez remízy")); }},
    {"what it really returns", "`0.25` × 1 = `1.05`", "`1.05`", [] { return asFraction(drawNoBetReturn()); }},
    {"the home win given no draw", "(`0.5` + `0.25`) = `0.666667`", "`0.666667`",
     [] { return asFraction(homeWinGivenNoDraw()); }},
    {"the market's probability", "je to `0.454545`, o\u00a0něco víc", "`0.454545`",
     [] { return asFraction(1 / Solved("GuideBookmakersMargin").odds("Domácí")); }},
    {"the inverse odds' sum", "1 ÷ `3.6` = `1.044823`", "`1.044823`",
     [] { return asFraction(sumOfInverseOdds("GuideBookmakersMargin")); }},
    {"the market's probability again", "s\u00a0pravděpodobností `0.454545` ÷", "`0.454545`",
     [] { return asFraction(1 / Solved("GuideBookmakersMargin").odds("Domácí")); }},
    {"the inverse odds' sum again", "÷ `1.044823` = `0.435045`", "`1.044823`",
     [] { return asFraction(sumOfInverseOdds("GuideBookmakersMargin")); }},
    {"the market's probability without the margin", "= `0.435045`. Odhadujete-li", "`0.435045`",
     [] {
         return asFraction(1 / Solved("GuideBookmakersMargin").odds("Domácí")
                           / sumOfInverseOdds("GuideBookmakersMargin"));
     }},
    {"the margin's stake", "(`Domácí` `0.083333`) roste", "`0.083333`",
     [] { return asFraction(Solved("GuideBookmakersMargin").stake("Domácí")); }},
    {"growth at the full stake", "dlouhodobě o\u00a00,42\u00a0% na sázku", asPercent(0.0042),
     [] { return asPercent(Solved("GuideBookmakersMargin").longRunGrowth(1)); }},
    {"growth at half", "s\u00a0polovinou o\u00a00,31\u00a0%", asPercent(0.0031),
     [] { return asPercent(Solved("GuideBookmakersMargin").longRunGrowth(kHalf)); }},
    {"growth at a quarter", "a\u00a0se čtvrtinou o\u00a00,18\u00a0%", asPercent(0.0018),
     [] { return asPercent(Solved("GuideBookmakersMargin").longRunGrowth(kQuarter)); }},
    {"half's share of the growth", "dává v\u00a0příkladu s\u00a0marží polovina 75\u00a0%", percent(0.75, 0),
     [] { return percent(shareOfTheFullGrowth(kHalf), 0); }},
    {"a quarter's share", "a\u00a0čtvrtina jen 44\u00a0%", percent(0.44, 0),
     [] { return percent(shareOfTheFullGrowth(kQuarter), 0); }},
    {"growth at twice the stake", "neroste vůbec (0,00\u00a0%)", asPercent(0),
     [] { return asPercent(Solved("GuideBookmakersMargin").longRunGrowth(2)); }},
    {"growth at three times", "(−1,26\u00a0% na sázku)", asPercent(-0.0126),
     [] { return asPercent(Solved("GuideBookmakersMargin").longRunGrowth(3)); }},
    {"the full stake on a wrong estimate", "s\u00a0celým podílem dlouhodobě zmenšuje (−0,04\u00a0%", asPercent(-0.0004),
     [] { return asPercent(Solved("GuideBookmakersMargin").longRunGrowth(1, kTrueHomeChance)); }},
    {"half the stake on a wrong estimate", "s\u00a0polovinou roste o\u00a00,08\u00a0%", asPercent(0.0008),
     [] { return asPercent(Solved("GuideBookmakersMargin").longRunGrowth(kHalf, kTrueHomeChance)); }},
    {"a quarter on a wrong estimate", "a\u00a0se čtvrtinou o\u00a00,07\u00a0%", asPercent(0.0007),
     [] { return asPercent(Solved("GuideBookmakersMargin").longRunGrowth(kQuarter, kTrueHomeChance)); }},
    {"the error", "S\u00a0chybou `0.025` tedy ještě vyhrává polovina", "`0.025`",
     [] { return asFraction(Solved("GuideBookmakersMargin").prob("Domácí") - kTrueHomeChance); }},
    {"half wins at that error", "S\u00a0chybou `0.025` tedy ještě vyhrává polovina", "vyhrává polovina",
     [] {
         const Solved margin("GuideBookmakersMargin");
         return claim(margin.longRunGrowth(kHalf, kTrueHomeChance) > margin.longRunGrowth(kQuarter, kTrueHomeChance),
                      "vyhrává polovina");
     }},
    {"a larger error", "při skutečných `0.47` roste", "`0.47`", [] { return asFraction(kLargerErrors[0]); }},
    {"a quarter at 0.47", "`0.47` roste o\u00a00,045\u00a0%", percent(0.00045, 3),
     [] { return percent(Solved("GuideBookmakersMargin").longRunGrowth(kQuarter, kLargerErrors[0]), 3); }},
    {"half at 0.47", "a\u00a0polovina o\u00a00,037\u00a0%", percent(0.00037, 3),
     [] { return percent(Solved("GuideBookmakersMargin").longRunGrowth(kHalf, kLargerErrors[0]), 3); }},
    {"a larger error still", "při `0.465` roste čtvrtina", "`0.465`", [] { return asFraction(kLargerErrors[1]); }},
    {"a quarter at 0.465", "roste čtvrtina o\u00a00,022\u00a0%", percent(0.00022, 3),
     [] { return percent(Solved("GuideBookmakersMargin").longRunGrowth(kQuarter, kLargerErrors[1]), 3); }},
    {"half at 0.465", "kapitál už zmenšuje (−0,008\u00a0%)", percent(-0.00008, 3),
     [] { return percent(Solved("GuideBookmakersMargin").longRunGrowth(kHalf, kLargerErrors[1]), 3); }},
    {"halving at full stakes", "s\u00a0pravděpodobností asi 50\u00a0% při celých", percent(0.5, 0),
     [] { return percent(chanceOfHalving(1), 0); }},
    {"halving at half", "12,5\u00a0% s\u00a0polovinou", percent(0.125, 1),
     [] { return percent(chanceOfHalving(kHalf), 1); }},
    {"halving at a quarter", "a\u00a0jen 0,78\u00a0% se čtvrtinou", asPercent(0.0078),
     [] { return asPercent(chanceOfHalving(kQuarter)); }},
    {"the bets of a season", "během 500 sázek na polovinu", "500", [] { return std::to_string(kSeasonBets); }},
    {"halving at full stakes, estimate off", "s\u00a0pravděpodobností 74\u00a0% při celých", percent(0.74, 0),
     [] { return percent(chanceOfHalvingWithin(1, kTrueHomeChance, kSeasonBets), 0); }},
    {"halving at half, estimate off", "35\u00a0% s\u00a0polovinou a\u00a06\u00a0%", percent(0.35, 0),
     [] { return percent(chanceOfHalvingWithin(kHalf, kTrueHomeChance, kSeasonBets), 0); }},
    {"halving at a quarter, estimate off", "a\u00a06\u00a0% se čtvrtinou (spočítáno", percent(0.06, 0),
     [] { return percent(chanceOfHalvingWithin(kQuarter, kTrueHomeChance, kSeasonBets), 0); }},
    {"the net odds", "s\u00a0provizí 5\u00a0% zadejte `2.14`", "`2.14`", [] { return asFraction(netOdds()); }},
    {"the commission in per cent", "s\u00a0provizí 5\u00a0%", percent(0.05, 0), [] { return percent(kCommission, 0); }},
    {"the margin's stake, capped", "se sázkou `0.04` místo `0.083333`", "`0.083333`",
     [] { return asFraction(Solved("GuideBookmakersMargin").stake("Domácí")); }},
    {"the capped stake's growth", "dlouhodobě o\u00a00,30\u00a0% na sázku; když", asPercent(0.003),
     [] {
         return asPercent(Solved("GuideBookmakersMargin").longRunGrowthOf({{"Domácí", kMarginLimit}}));
     }},
    {"the three stakes' growth", "roste dlouhodobě o\u00a01,44\u00a0% na sázku. Smíte-li", asPercent(0.0144),
     [] { return asPercent(Solved("GuideNoSubOptions").longRunGrowth(1)); }},
    {"the other stakes kept", "necháte, kapitál se dlouhodobě zmenšuje (−1,17\u00a0% na sázku)", asPercent(-0.0117),
     [] {
         return asPercent(
             Solved("GuideNoSubOptions").longRunGrowthOf({{"Domácí", kHomeLimit}, {"Remíza", 0.25}, {"Hosté", 0.25}}));
     }},
    {"the ratio", "v\u00a0poměru `0.3` ÷ `0.5` = `0.6`", "`0.6`",
     [] { return asFraction(kHomeLimit / Solved("GuideNoSubOptions").stake("Domácí")); }},
    {"every stake shrunk", "= `0.6`, roste o\u00a00,97\u00a0% na sázku", asPercent(0.0097),
     [] {
         return asPercent(
             Solved("GuideNoSubOptions").longRunGrowth(kHomeLimit / Solved("GuideNoSubOptions").stake("Domácí")));
     }},
    {"the full stake on Domácí", "vsadit 5\u00a0000\u00a0Kč na domácí", asCrowns(5000),
     [] { return asCrowns(kBankroll * Solved("GuideNoSubOptions").stake("Domácí")); }},
    {"the full stake on Remíza", "2\u00a0500\u00a0Kč na remízu", asCrowns(2500),
     [] { return asCrowns(kBankroll * Solved("GuideNoSubOptions").stake("Remíza")); }},
    {"the full stake on Hosté", "2\u00a0500\u00a0Kč na hosty", asCrowns(2500),
     [] { return asCrowns(kBankroll * Solved("GuideNoSubOptions").stake("Hosté")); }},
    {"a home win, all bet", "budete mít 11\u00a0000\u00a0Kč", asCrowns(11000),
     [] { return asCrowns(kBankroll * Solved("GuideNoSubOptions").wealthWhen({"Domácí"})); }},
    {"a draw, all bet", "po remíze 8\u00a0750\u00a0Kč", asCrowns(8750),
     [] { return asCrowns(kBankroll * Solved("GuideNoSubOptions").wealthWhen({"Remíza"})); }},
    {"an away win, all bet", "8\u00a0750\u00a0Kč a\u00a0po výhře hostů 10\u00a0000\u00a0Kč", asCrowns(10000),
     [] { return asCrowns(kBankroll * Solved("GuideNoSubOptions").wealthWhen({"Hosté"})); }},
    {"half the stake on Domácí", "S\u00a0polovinou vsadíte 2\u00a0500\u00a0Kč", asCrowns(2500),
     [] { return asCrowns(kBankroll * kHalf * Solved("GuideNoSubOptions").stake("Domácí")); }},
    {"half the stake on Remíza", "2\u00a0500\u00a0Kč, 1\u00a0250\u00a0Kč a", asCrowns(1250),
     [] { return asCrowns(kBankroll * kHalf * Solved("GuideNoSubOptions").stake("Remíza")); }},
    {"half the stake on Hosté", "a\u00a01\u00a0250\u00a0Kč a\u00a05\u00a0000", asCrowns(1250),
     [] { return asCrowns(kBankroll * kHalf * Solved("GuideNoSubOptions").stake("Hosté")); }},
    {"kept back with half", "a\u00a05\u00a0000\u00a0Kč si necháte", asCrowns(5000),
     [] { return asCrowns(kBankroll * (1 - kHalf * (1 - Solved("GuideNoSubOptions").reserve()))); }},
    {"a home win, half bet", "pak budete mít 10\u00a0500\u00a0Kč", asCrowns(10500),
     [] { return asCrowns(kBankroll * (1 - kHalf + kHalf * Solved("GuideNoSubOptions").wealthWhen({"Domácí"}))); }},
    {"a draw, half bet", "po remíze 9\u00a0375\u00a0Kč", asCrowns(9375),
     [] { return asCrowns(kBankroll * (1 - kHalf + kHalf * Solved("GuideNoSubOptions").wealthWhen({"Remíza"}))); }},
    {"an away win, half bet", "9\u00a0375\u00a0Kč a\u00a0po výhře hostů 10\u00a0000\u00a0Kč", asCrowns(10000),
     [] { return asCrowns(kBankroll * (1 - kHalf + kHalf * Solved("GuideNoSubOptions").wealthWhen({"Hosté"}))); }},
    {"the margin's stake in crowns", "vsadíte z\u00a010\u00a0000\u00a0Kč jen 833\u00a0Kč", asCrowns(833),
     [] { return asCrowns(kBankroll * Solved("GuideBookmakersMargin").stake("Domácí")); }},
    {"a quarter of it", "a\u00a0se čtvrtinou 208\u00a0Kč", asCrowns(208),
     [] { return asCrowns(kBankroll * kQuarter * Solved("GuideBookmakersMargin").stake("Domácí")); }},
    {"a small stake", "`2.3e-05` znamená `0.000023`", "`2.3e-05`", [] { return asFraction(0.000023); }},
    {"both markets staked", "vsadí dohromady `0.533333`", "`0.533333`",
     [] { return asFraction(Solved("GuideOverlappingMarkets").positiveStakes()); }},
    {"the lay's odds with commission", "se 2\u00a0% provize zadejte `4.061224`", "`4.061224`",
     [] { return asFraction(layOddsWithCommission(Solved("GuideMatch").odds("D2"), kLayCommission)); }},
    {"those odds are the tree's", "se 2\u00a0% provize zadejte `4.061224`", "`4.061224`",
     [] { return asFraction(Solved("GuideLayCommissionInOdds").odds("D2")); }},
    {"the lay's stake entered", "zadejte `0.045504` ÷ (1 − `0.02`) = `0.046433` kapitálu", "`0.045504`",
     [] { return asFraction(-Solved("GuideLayCommissionInOdds").stake("D2")); }},
    {"the commission", "zadejte `0.045504` ÷ (1 − `0.02`) = `0.046433` kapitálu", "`0.02`",
     [] { return asFraction(kLayCommission); }},
    {"the backer's stake on the exchange", "zadejte `0.045504` ÷ (1 − `0.02`) = `0.046433` kapitálu", "`0.046433`",
     [] { return asFraction(backersStakeWithCommission()); }},
    {"what the lay wins after commission", "získáte po provizi právě `0.045504`", "`0.045504`",
     [] { return asFraction(backersStakeWithCommission() * (1 - kLayCommission)); }},
    {"what the lay may lose", "přijdete o\u00a0`0.139299`, stejně jako se sázkou proti za `4.061224` bez provize",
     "`0.139299`", [] { return asFraction(backersStakeWithCommission() * (Solved("GuideMatch").odds("D2") - 1)); }},
    {"as the program counts the lay",
     "přijdete o\u00a0`0.139299`, stejně jako se sázkou proti za `4.061224` bez provize",
     "stejně jako se sázkou proti za `4.061224` bez provize",
     [] { return claim(layWithCommissionPaysAsEntered(), "stejně jako se sázkou proti za `4.061224` bez provize"); }},
    {"the lay with commission in its odds",
     "kapitál roste o\u00a01,445\u00a0% na sázku, víc než 1,437\u00a0% bez sázky proti", percent(0.01445, 3),
     [] { return percent(growthOf(placedWithCommissionInTheOdds()), 3); }},
    {"without the lay, to three places",
     "kapitál roste o\u00a01,445\u00a0% na sázku, víc než 1,437\u00a0% bez sázky proti", percent(0.01437, 3),
     [] { return percent(Solved("GuideNoSubOptions").longRunGrowth(1), 3); }},
    {"the lay with commission pays", "kapitál roste o\u00a01,445\u00a0% na sázku, víc než 1,437\u00a0% bez sázky proti",
     "víc než",
     [] {
         return claim(growthOf(placedWithCommissionInTheOdds()) > Solved("GuideNoSubOptions").longRunGrowth(1),
                      "víc než");
     }},
    {"the mix's stake on Domácí",
     "Podíly `Domácí` `0.4726`, `Remíza` `0.2134`, `Hosté` `0.218` a\u00a0proti `D2` `0.032`",
     "Podíly `Domácí` `0.4726`, `Remíza` `0.2134`, `Hosté` `0.218` a\u00a0proti `D2` `0.032`",
     [] {
         return "Podíly `Domácí` " + asFraction(kBetterMix.home) + ", `Remíza` " + asFraction(kBetterMix.draw)
                + ", `Hosté` " + asFraction(kBetterMix.away) + " a\u00a0proti `D2` "
                + asFraction(kBetterMix.backersStake);
     }},
    {"what the mix ties up", "(`4` − 1) = `1.0` kapitálu, tedy nejvýš celý", "`1.0`",
     [] { return asFraction(tiedUpByTheMix()); }},
    {"the mix fits the bankroll", "(`4` − 1) = `1.0` kapitálu, tedy nejvýš celý", "nejvýš celý",
     [] { return claim(tiedUpByTheMix() <= 1 + 1e-12, "nejvýš celý"); }},
    {"the mix's growth", "roste o\u00a01,520\u00a0% na sázku, víc než 1,490\u00a0% se zlomkem 1 ÷ T",
     percent(0.0152, 3), [] { return percent(growthOf(kBetterMix, 1), 3); }},
    {"1 ÷ T's growth, to three places", "roste o\u00a01,520\u00a0% na sázku, víc než 1,490\u00a0% se zlomkem 1 ÷ T",
     percent(0.0149, 3), [] { return percent(growthWithTheLay(4, 0), 3); }},
    {"the mix beats 1 ÷ T", "roste o\u00a01,520\u00a0% na sázku, víc než 1,490\u00a0% se zlomkem 1 ÷ T", "víc než",
     [] { return claim(growthOf(kBetterMix, 1) > growthWithTheLay(4, 0), "víc než"); }},
    {"the mix with commission",
     "Se 2\u00a0% provize ze sázky proti roste o\u00a01,472\u00a0%, pořád víc než bez sázky proti", percent(0.01472, 3),
     [] { return percent(growthOf(theMixWithCommission(), 1), 3); }},
    {"the mix with commission still pays",
     "Se 2\u00a0% provize ze sázky proti roste o\u00a01,472\u00a0%, pořád víc než bez sázky proti",
     "pořád víc než bez sázky proti",
     [] {
         return claim(growthOf(theMixWithCommission(), 1) > Solved("GuideNoSubOptions").longRunGrowth(1),
                      "pořád víc než bez sázky proti");
     }},
    {"the margin of the closing market",
     "(součet `1.044823`) má hodnotu `2.2` × (1 ÷ `2.15`) ÷ `1.044823` = `0.979358`, tedy prodělává", "`1.044823`",
     [] { return asFraction(sumOfInverseOdds("GuideBookmakersMargin")); }},
    {"the closing odds",
     "(součet `1.044823`) má hodnotu `2.2` × (1 ÷ `2.15`) ÷ `1.044823` = `0.979358`, tedy prodělává", "`2.15`",
     [] { return asFraction(kClosingOdds); }},
    {"the value by the close",
     "(součet `1.044823`) má hodnotu `2.2` × (1 ÷ `2.15`) ÷ `1.044823` = `0.979358`, tedy prodělává", "`0.979358`",
     [] { return asFraction(valueByTheClose()); }},
    {"higher odds than the close that lose",
     "(součet `1.044823`) má hodnotu `2.2` × (1 ÷ `2.15`) ÷ `1.044823` = `0.979358`, tedy prodělává", "prodělává",
     [] {
         return claim(Solved("GuideBookmakersMargin").odds("Domácí") > kClosingOdds && valueByTheClose() < 1,
                      "prodělává");
     }},
    {"the break-even close", "až při zavíracím kurzu nejvýš `2.2` ÷ `1.044823` = `2.105619`", "`2.105619`",
     [] { return asFraction(breakEvenClose()); }},
    {"what the sure trade ties up", "s\u00a0možnými ztrátami obou sázek proti `4.177778` na každou korunu",
     "`4.177778`",
     [] {
         return asFraction(SureTrade("GuideNegativeStake", "Domácí", {"D1", "D2"}).tiedUp());
     }},
    {"what it earns on that", "na takto vázané peníze vydělá jen 5,3\u00a0%", percent(0.053, 1),
     [] {
         const SureTrade trade("GuideNegativeStake", "Domácí", {"D1", "D2"});
         return percent(trade.least() / trade.tiedUp(), 1);
     }},
    {"what the passed-over trade ties up",
     "Obchod z\u00a0předchozího příkladu váže `3.918129` a\u00a0vydělá `0.081871`, tedy 2,1\u00a0%", "`3.918129`",
     [] { return asFraction(thePassedOverTrade().tiedUp()); }},
    {"what it earns", "Obchod z\u00a0předchozího příkladu váže `3.918129` a\u00a0vydělá `0.081871`, tedy 2,1\u00a0%",
     "`0.081871`", [] { return asFraction(thePassedOverTrade().least()); }},
    {"what it earns on what it ties up",
     "Obchod z\u00a0předchozího příkladu váže `3.918129` a\u00a0vydělá `0.081871`, tedy 2,1\u00a0%", percent(0.021, 1),
     [] { return percent(thePassedOverTrade().least() / thePassedOverTrade().tiedUp(), 1); }},
    {"the complement's odds", "za `4` ÷ (`4` − 1) = `1.333333`", "`1.333333`",
     [] { return asFraction(complementOdds(Solved("GuideMatch").odds("D2"))); }},
    {"the complement's stake", "vsaďte `0.055556` × (`4` − 1) = `0.166667` kapitálu", "`0.166667`",
     [] { return asFraction(complementStake()); }},
    {"what the complement wins", "vyhrajete `0.166667` × (`1.333333` − 1) = `0.055556`", "`0.055556`",
     [] { return asFraction(complementWins()); }},
    {"as the lay does", "přijdete o\u00a0`0.166667`, přesně jako se sázkou proti", "přesně jako se sázkou proti",
     [] {
         return claim(std::abs(complementWins() + Solved("GuideMatch").stake("D2")) < 1e-12
                          && std::abs(complementStake() - layLiability()) < 1e-12,
                      "přesně jako se sázkou proti");
     }},
    {"the lay odds of an offered complement", "za `1.3` je to `4.333333`", "`4.333333`",
     [] { return asFraction(complementOdds(kOfferedComplement)); }},
    {"one strategy's T", "(T = `1.0`) a\u00a0se čtvrtinou vážou obě dohromady `0.25` + `0.25` = `0.5` kapitálu",
     "`1.0`", [] { return asFraction(Solved("GuideNoSubOptions").tiedUp()); }},
    {"a quarter of it ties up", "(T = `1.0`) a\u00a0se čtvrtinou vážou obě dohromady `0.25` + `0.25` = `0.5` kapitálu",
     "`0.25` + `0.25`",
     [] {
         const double each = kQuarter * Solved("GuideNoSubOptions").tiedUp();
         return asFraction(each) + " + " + asFraction(each);
     }},
    {"two of them at a quarter",
     "(T = `1.0`) a\u00a0se čtvrtinou vážou obě dohromady `0.25` + `0.25` = `0.5` kapitálu, méně než celý", "`0.5`",
     [] { return asFraction(2 * kQuarter * Solved("GuideNoSubOptions").tiedUp()); }},
    {"both fit", "(T = `1.0`) a\u00a0se čtvrtinou vážou obě dohromady `0.25` + `0.25` = `0.5` kapitálu, méně než celý",
     "méně než celý", [] { return claim(2 * kQuarter * Solved("GuideNoSubOptions").tiedUp() < 1, "méně než celý"); }},
    {"the group's estimates", "se 100 sázkami ve skupině kolem `0.5`", "`0.5`",
     [] { return asFraction(kGroupChance); }},
    {"the group's size", "se 100 sázkami ve skupině kolem `0.5`", "100",
     [] { return std::to_string(std::lround(kGroupBets)); }},
    {"the standard error", "asi 5 procentních bodů (druhá odmocnina z\u00a0`0.5` × `0.5` ÷ 100 = `0.05`)", "`0.05`",
     [] { return asFraction(standardError()); }},
    {"in points", "asi 5 procentních bodů (druhá odmocnina", "5 procentních bodů",
     [] { return std::to_string(std::lround(100 * standardError())) + " procentních bodů"; }},
    {"the difference", "Aby rozdíl 5 bodů převýšil dvě směrodatné chyby", "5 bodů",
     [] { return std::to_string(std::lround(100 * kDifference)) + " bodů"; }},
    {"the bets it needs", "potřebuje skupina asi 400 sázek", "400",
     [] { return std::to_string(betsForTheDifference()); }},
    {"the hand check", "(`0.45` × `2.4` − 1) ÷ (`2.4` − 1) = `0.057143`, přesně jako ve výpisu", "`0.057143`",
     [] { return asFraction(singleOptionByHand()); }},
    {"the hand check agrees", "(`0.45` × `2.4` − 1) ÷ (`2.4` − 1) = `0.057143`, přesně jako ve výpisu",
     "přesně jako ve výpisu",
     [] { return claim(displayStake(singleOptionByHand()) == displayStake(pairedStake()), "přesně jako ve výpisu"); }},
    {"D1 and D2 of the inconsistent tree", "dávají `D1` (`3`, `0.35`) a\u00a0`D2` (`4.5`, `0.3`) dohromady `0.65`",
     "`0.65`", [] { return asFraction(subOptionsOfTheInconsistentTree()); }},
};

// What the guide once said and the program's own stakes refute: none of it
// may come back.
struct RefutedClaim {
    const char* what;
    std::string words;
    std::function<bool()> refuted;
};

const std::vector<RefutedClaim> kRefutedClaims{
    // Entered into the odds, the commission on a lay is counted to the bit:
    // the lay placed on the exchange pays as the program counts it.
    {"the lay's commission cannot be counted", "provizi ze sázky proti program započítat neumí",
     [] {
         return layWithCommissionPaysAsEntered()
                && growthOf(placedWithCommissionInTheOdds()) > Solved("GuideNoSubOptions").longRunGrowth(1);
     }},
    // Odds above the closing odds can still lose once the margin is out.
    {"higher odds than the close beat the market", "Když jste většinou dostali vyšší kurz",
     [] { return Solved("GuideBookmakersMargin").odds("Domácí") > kClosingOdds && valueByTheClose() < 1; }},
};

// The guide with every run of blanks and line breaks read as one blank, so
// that a sentence reads the same however its lines are broken.
std::string guideAsRunningText() {
    std::string text;
    for (const char ch : guide()) {
        const bool blank = ch == ' ' || ch == '\n';
        if (blank && !text.empty() && text.back() == ' ')
            continue;
        text += blank ? ' ' : ch;
    }
    return text;
}

} // namespace

TEST(Guide, EveryNumberItStatesIsWhatTheProgramGivesWhereItStands) {
    const std::string text = guideAsRunningText();
    for (const GuideNumber& number : kGuideNumbers) {
        EXPECT_EQ(number.worked(), number.number) << number.what;
        EXPECT_NE(number.sentence.find(number.number), std::string::npos)
            << number.what << ": " << number.number << " is not in its sentence";
        const std::size_t at = text.find(number.sentence);
        EXPECT_NE(at, std::string::npos) << number.what << ": the guide lacks\n" << number.sentence;
        if (at != std::string::npos) {
            EXPECT_EQ(text.find(number.sentence, at + 1), std::string::npos)
                << number.what << ": the sentence stands twice\n"
                << number.sentence;
        }
    }
}

TEST(Guide, RepeatsNoClaimTheProgramRefutes) {
    const std::string text = guideAsRunningText();
    for (const RefutedClaim& claim : kRefutedClaims) {
        EXPECT_TRUE(claim.refuted()) << claim.what;
        EXPECT_EQ(text.find(claim.words), std::string::npos) << claim.what << ": the guide says again\n" << claim.words;
    }
}

// What the guide says of a zero denominator under "Lambda": odds whose
// inverses add up to exactly 1 give a report, probabilities that add up past
// 1 do not.
TEST(Guide, ZeroDenominatorComesFromTheProbabilities) {
    Bet evenOdds;
    addOptions(evenOdds, {{"A", 3, 0.5}, {"B", 3, 0.3}, {"C", 3, 0.2}});
    const StrategyOutcome report = evenOdds.solver.solve(evenOdds.tree);
    EXPECT_TRUE(report.opensWindow);
    EXPECT_EQ(report.diagnostic, "");
    Bet tooLikely;
    addOptions(tooLikely, {{"A", 2, 0.6}, {"B", 2, 0.6}});
    EXPECT_FALSE(tooLikely.solver.solve(tooLikely.tree).opensWindow);
}
