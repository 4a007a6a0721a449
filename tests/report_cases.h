#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "option_rows.h"

// Trees and the exact text one press of "Najdi strategii" shows for each:
// every expected report lives here, for the core and the widget tests alike.
struct ReportCase {
    const char* label;
    std::vector<OptionRow> rows;
    std::string text;
};

inline const std::vector<ReportCase> kReportCases{
    {"NoOptions", {}, "Nevsadit částku: 1"},
    {"OneOption",
     {{"A", 3, 0.5}},
     "Vsadit na možnost A s kurzem 3.0 částku: 0.25\n"
     "Nevsadit částku: 0.75"},
    {"ThreeSiblings",
     {{"A", 3, 0.5}, {"B", 2, 0.3}, {"C", 4, 0.2}},
     "Vsadit na možnost A s kurzem 3.0 částku: 0.26\n"
     "Vsadit na možnost C s kurzem 4.0 částku: 0.02\n"
     "Nevsadit částku: 0.72"},
    {"NestedChosenBelowChosen",
     {{"A", 2, 0.6}, {"A1", 5, 0.3, 1}, {"B", 2.2, 0.4}},
     "Vsadit na možnost A s kurzem 2.0 částku: 0.5\n"
     "Vsadit na možnost A1 s kurzem 5.0 částku: 0.1\n"
     "Vsadit na možnost B s kurzem 2.2 částku: 0.4\n"
     "Nevsadit částku: 0.0"},
    {"LinesInTreeOrderNotChoiceOrder",
     {{"Home", 2.2, 0.5}, {"H2", 4, 0.25, 1}, {"Draw", 3.5, 0.25}, {"Away", 4, 0.25}},
     "Vsadit na možnost Home s kurzem 2.2 částku: 0.555556\n"
     "Vsadit na možnost H2 s kurzem 4.0 částku: -0.055556\n"
     "Vsadit na možnost Draw s kurzem 3.5 částku: 0.25\n"
     "Vsadit na možnost Away s kurzem 4.0 částku: 0.25\n"
     "Nevsadit částku: 0.0"},
    {"NegativeZeroStake",
     {{"A", 2.5, 0.4}, {"A1", 4, 0.25, 1}, {"B", 3, 0.4}},
     "Vsadit na možnost A s kurzem 2.5 částku: 0.1\n"
     "Vsadit na možnost A1 s kurzem 4.0 částku: -0.0\n"
     "Vsadit na možnost B s kurzem 3.0 částku: 0.15\n"
     "Nevsadit částku: 0.75"},
    {"ScientificStake",
     {{"A", 3, 0.5}, {"B", 5.77, 0.13}},
     "Vsadit na možnost A s kurzem 3.0 částku: 0.250012\n"
     "Vsadit na možnost B s kurzem 5.77 částku: 2.3e-05\n"
     "Nevsadit částku: 0.749965"},
    {"TinyStake",
     {{"X", 2, 0.500025}},
     "Vsadit na možnost X s kurzem 2.0 částku: 5e-05\n"
     "Nevsadit částku: 0.99995"},
    {"StakeRoundsToZero",
     {{"X", 2, 0.5000001}},
     "Vsadit na možnost X s kurzem 2.0 částku: 0.0\n"
     "Nevsadit částku: 1.0"},
    // Revenue 1.000000008 does not beat the reserve 1 by more than 1e-08;
    // 1.00000006 does.
    {"RevenueInsideTheTolerance", {{"X", 2, 0.500000004}}, "Nevsadit částku: 1"},
    {"RevenueJustOutsideTheTolerance",
     {{"X", 2, 0.50000003}},
     "Vsadit na možnost X s kurzem 2.0 částku: 0.0\n"
     "Nevsadit částku: 1.0"},
    // After A, B and C the reserve is 6e-09: D (revenue 0.5) still beats it,
    // but a reserve of at most 1e-08 ends the search.
    {"ReserveBelowTheTolerance",
     {{"A", 3, 0.5}, {"B", 3, 0.3}, {"C", 4, 0.2 - 5e-10}, {"D", 10, 0.05, 1}},
     "Vsadit na možnost A s kurzem 3.0 částku: 0.5\n"
     "Vsadit na možnost B s kurzem 3.0 částku: 0.3\n"
     "Vsadit na možnost C s kurzem 4.0 částku: 0.2\n"
     "Nevsadit částku: 0.0"},
    // After C, B and A (chosen in that order) the reserve added up in tree
    // order is one ulp below the same sums taken in the order of choice; D's
    // revenue less 1e-08 lies between the two, so D is chosen only on the
    // sums in tree order.
    {"ReserveAddedUpInTreeOrder",
     {{"A", 15, 0.1}, {"B", 8, 0.2}, {"C", 6, 0.3}, {"D", 2, 0.31168831668831165}},
     "Vsadit na možnost A s kurzem 15.0 částku: 0.058442\n"
     "Vsadit na možnost B s kurzem 8.0 částku: 0.122078\n"
     "Vsadit na možnost C s kurzem 6.0 částku: 0.196104\n"
     "Vsadit na možnost D s kurzem 2.0 částku: 0.0\n"
     "Nevsadit částku: 0.623377"},
    {"OddsShownInFull",
     {{"A", 2.1234567, 0.5}},
     "Vsadit na možnost A s kurzem 2.1234567 částku: 0.054945\n"
     "Nevsadit částku: 0.945055"},
    // The same tree as OneOption with A1 added: A1 is chosen, A is not.
    {"SubOptionTakesOver",
     {{"A", 3, 0.5}, {"A1", 4, 0.5, 1}},
     "Vsadit na možnost A1 s kurzem 4.0 částku: 0.333333\n"
     "Nevsadit částku: 0.666667"},
    {"OddsOfOne", {{"X", 1, 0.5}}, "Nevsadit částku: 1"},
    {"NothingBeatsTheReserve", {{"A", 2, 0.5}, {"A1", 4, 0.25, 1}, {"A2", 4, 0.25, 1}}, "Nevsadit částku: 1"},
    // After A the reserve is 0.8 and A1's revenue 0.95 beats it, but with A1
    // chosen A's 1 − Q would be 1 − 2/1.9 < 0: A's stake would leave
    // 0.8 − 2.3 × 2 if A happened without A1. A1 is passed over; A alone
    // takes 0.6 − 0.8/2.
    {"SubOptionWouldOverdraw",
     {{"A", 2, 0.6}, {"A1", 1.9, 0.5, 1}},
     "Vsadit na možnost A s kurzem 2.0 částku: 0.2\n"
     "Nevsadit částku: 0.8"},
    // A football market: Home, then H1 under it (1 − 2/3.6 > 0); H2 would
    // make Home's 1 − Q = 1 − 2/3.6 − 2/3.8 < 0 and is passed over. Home:
    // 0.25 ÷ (1 − 2/3.6) − 0.9/2 = 0.1125; H1: 0.3 − (0.9 + 0.1125 × 2)/3.6.
    {"FootballSubMarketWithMargin",
     {{"Home", 2.0, 0.55}, {"Draw", 3.4, 0.25}, {"Away", 4.2, 0.2}, {"H1", 3.6, 0.30, 1}, {"H2", 3.8, 0.25, 1}},
     "Vsadit na možnost Home s kurzem 2.0 částku: 0.1125\n"
     "Vsadit na možnost H1 s kurzem 3.6 částku: -0.0125\n"
     "Nevsadit částku: 0.9"},
    {"NamesArePlainData",
     {{"{0} %s {1}", 3, 0.5}},
     "Vsadit na možnost {0} %s {1} s kurzem 3.0 částku: 0.25\n"
     "Nevsadit částku: 0.75"},
    // The user guide's examples (docs/navod.md), with its trees and names;
    // tst_guide holds the guide's text against them.
    {"GuideTwoMatchesInOneTree",
     {{"Zápas 1", 1.8, 0.6}, {"Zápas 2", 1.9, 0.6}},
     "Vsadit na možnost Zápas 1 s kurzem 1.8 částku: -0.757143\n"
     "Vsadit na možnost Zápas 2 s kurzem 1.9 částku: -0.685714\n"
     "Nevsadit částku: 2.442857"},
    {"GuideMatch",
     {{"Domácí", 2.2, 0.5}, {"D2", 4, 0.25, 1}, {"Remíza", 3.5, 0.25}, {"Hosté", 4, 0.25}},
     "Vsadit na možnost Domácí s kurzem 2.2 částku: 0.555556\n"
     "Vsadit na možnost D2 s kurzem 4.0 částku: -0.055556\n"
     "Vsadit na možnost Remíza s kurzem 3.5 částku: 0.25\n"
     "Vsadit na možnost Hosté s kurzem 4.0 částku: 0.25\n"
     "Nevsadit částku: 0.0"},
    {"GuideAwayLessLikely",
     {{"Domácí", 2.2, 0.5}, {"Remíza", 3.5, 0.25}, {"Hosté", 4, 0.24}},
     "Vsadit na možnost Domácí s kurzem 2.2 částku: 0.1\n"
     "Vsadit na možnost Hosté s kurzem 4.0 částku: 0.02\n"
     "Nevsadit částku: 0.88"},
    {"GuideBookmakersMargin",
     {{"Domácí", 2.2, 0.5}, {"Remíza", 3.2, 0.25}, {"Hosté", 3.6, 0.25}},
     "Vsadit na možnost Domácí s kurzem 2.2 částku: 0.083333\n"
     "Nevsadit částku: 0.916667"},
    {"GuideNegativeStake",
     {{"Domácí", 2.2, 0.5}, {"D1", 3, 0.3, 1}, {"D2", 4.5, 0.2, 1}, {"Remíza", 3.5, 0.25}, {"Hosté", 4, 0.25}},
     "Vsadit na možnost Domácí s kurzem 2.2 částku: 0.586957\n"
     "Vsadit na možnost D2 s kurzem 4.5 částku: -0.086957\n"
     "Vsadit na možnost Remíza s kurzem 3.5 částku: 0.25\n"
     "Vsadit na možnost Hosté s kurzem 4.0 částku: 0.25\n"
     "Nevsadit částku: 0.0"},
    {"GuideNegativeStakeMovesOn",
     {{"Domácí", 2.2, 0.5}, {"D1", 3, 0.3, 1}, {"Remíza", 3.5, 0.25}, {"Hosté", 4, 0.25}},
     "Vsadit na možnost Domácí s kurzem 2.2 částku: 0.75\n"
     "Vsadit na možnost D1 s kurzem 3.0 částku: -0.25\n"
     "Vsadit na možnost Remíza s kurzem 3.5 částku: 0.25\n"
     "Vsadit na možnost Hosté s kurzem 4.0 částku: 0.25\n"
     "Nevsadit částku: 0.0"},
    {"GuideNoSubOptions",
     {{"Domácí", 2.2, 0.5}, {"Remíza", 3.5, 0.25}, {"Hosté", 4, 0.25}},
     "Vsadit na možnost Domácí s kurzem 2.2 částku: 0.5\n"
     "Vsadit na možnost Remíza s kurzem 3.5 částku: 0.25\n"
     "Vsadit na možnost Hosté s kurzem 4.0 částku: 0.25\n"
     "Nevsadit částku: 0.0"},
    {"GuideSubOptionPassedOver",
     {{"Domácí", 2.0, 0.55}, {"Remíza", 3.4, 0.25}, {"Hosté", 4.2, 0.2}, {"D1", 3.6, 0.3, 1}, {"D2", 3.8, 0.25, 1}},
     "Vsadit na možnost Domácí s kurzem 2.0 částku: 0.1125\n"
     "Vsadit na možnost D1 s kurzem 3.6 částku: -0.0125\n"
     "Nevsadit částku: 0.9"},
    // Two markets of one match whose results can happen together, in one
    // tree and each in a tree of its own.
    {"GuideOverlappingMarkets",
     {{"Domácí", 2.4, 0.45}, {"Víc než 2.5 gólu", 2.1, 0.5}},
     "Vsadit na možnost Domácí s kurzem 2.4 částku: 0.255556\n"
     "Vsadit na možnost Víc než 2.5 gólu s kurzem 2.1 částku: 0.277778\n"
     "Nevsadit částku: 0.466667"},
    {"GuideHomeMarketAlone",
     {{"Domácí", 2.4, 0.45}},
     "Vsadit na možnost Domácí s kurzem 2.4 částku: 0.057143\n"
     "Nevsadit částku: 0.942857"},
    {"GuideGoalsMarketAlone",
     {{"Víc než 2.5 gólu", 2.1, 0.5}},
     "Vsadit na možnost Víc než 2.5 gólu s kurzem 2.1 částku: 0.045455\n"
     "Nevsadit částku: 0.954545"},
    // A sub-option lowers the reserve when nothing above it is chosen.
    {"GuideSubOptionAlone",
     {{"Domácí", 1.5, 0.5}, {"D2", 10, 0.25, 1}},
     "Vsadit na možnost D2 s kurzem 10.0 částku: 0.166667\n"
     "Nevsadit částku: 0.833333"},
    // A lay whose liability makes the strategy tie up 1.59875 of the bankroll.
    {"GuideLayTiesUp",
     {{"A", 1.1, 0.99}, {"A1", 1.5, 0.6, 1}},
     "Vsadit na možnost A s kurzem 1.1 částku: 1.3625\n"
     "Vsadit na možnost A1 s kurzem 1.5 částku: -0.4725\n"
     "Nevsadit částku: 0.11"},
    // A lay whose liability makes the strategy tie up more than twice the
    // bankroll: half of every stake is still too much.
    {"GuideHalfNotEnough",
     {{"B", 1.2, 0.95}, {"B1", 1.4, 0.6, 1}},
     "Vsadit na možnost B s kurzem 1.2 částku: 2.2\n"
     "Vsadit na možnost B1 s kurzem 1.4 částku: -1.5\n"
     "Nevsadit částku: 0.3"},
    // A draw-no-bet entered as an ordinary option, and truthfully in a tree
    // of its own with the probability given no draw.
    {"GuideDrawNoBetAsLoss", {{"Domácí bez remízy", 1.6, 0.5}}, "Nevsadit částku: 1"},
    {"GuideDrawNoBetOwnTree",
     {{"Domácí bez remízy", 1.6, 0.666667}},
     "Vsadit na možnost Domácí bez remízy s kurzem 1.6 částku: 0.111112\n"
     "Nevsadit částku: 0.888888"},
    // Nested markets of one match in one tree: each line of goals inside the
    // one below it.
    {"GuideNestedGoals",
     {{"Víc než 1.5 gólu", 1.3, 0.78}, {"Víc než 2.5 gólu", 2.0, 0.52, 1}, {"Víc než 3.5 gólu", 3.3, 0.27, 2}},
     "Vsadit na možnost Víc než 1.5 gólu s kurzem 1.3 částku: 0.009524\n"
     "Vsadit na možnost Víc než 2.5 gólu s kurzem 2.0 částku: 0.037143\n"
     "Nevsadit částku: 0.953333"},
    // The bookmaker's margin example with Domácí at an exchange's net odds.
    {"GuideCommission",
     {{"Domácí", 2.14, 0.5}, {"Remíza", 3.2, 0.25}, {"Hosté", 3.6, 0.25}},
     "Vsadit na možnost Domácí s kurzem 2.14 částku: 0.061404\n"
     "Nevsadit částku: 0.938596"},
    // The main example with the exchange's 2 % commission on the lay entered
    // into D2's odds: 1 + (4 − 1) ÷ (1 − 0.02).
    {"GuideLayCommissionInOdds",
     {{"Domácí", 2.2, 0.5}, {"D2", 4.061224, 0.25, 1}, {"Remíza", 3.5, 0.25}, {"Hosté", 4, 0.25}},
     "Vsadit na možnost Domácí s kurzem 2.2 částku: 0.545504\n"
     "Vsadit na možnost D2 s kurzem 4.061224 částku: -0.045504\n"
     "Vsadit na možnost Remíza s kurzem 3.5 částku: 0.25\n"
     "Vsadit na možnost Hosté s kurzem 4.0 částku: 0.25\n"
     "Nevsadit částku: 0.0"},
    // Sub-options whose probabilities add up past their parent's: stakes that
    // look plausible.
    {"GuideInconsistentTree",
     {{"Domácí", 2.2, 0.5}, {"D1", 3, 0.35, 1}, {"D2", 4.5, 0.3, 1}, {"Remíza", 3.5, 0.25}, {"Hosté", 4, 0.25}},
     "Vsadit na možnost Domácí s kurzem 2.2 částku: 0.675\n"
     "Vsadit na možnost D1 s kurzem 3.0 částku: -0.145\n"
     "Vsadit na možnost D2 s kurzem 4.5 částku: -0.03\n"
     "Vsadit na možnost Remíza s kurzem 3.5 částku: 0.25\n"
     "Vsadit na možnost Hosté s kurzem 4.0 částku: 0.25\n"
     "Nevsadit částku: 0.0"}};

inline void PrintTo(const ReportCase& row, std::ostream* os) { *os << row.label << ":\n" << describe(row.rows); }

inline const ReportCase& reportCase(std::string_view label) {
    for (const auto& reportCase : kReportCases)
        if (reportCase.label == label)
            return reportCase;
    throw std::invalid_argument("no report case " + std::string(label));
}
