#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "model/option_tree.h"
#include "solver/candidate_index.h"
#include "solver/chosen_ancestors.h"
#include "solver/frontier.h"
#include "solver/frontier_bounds.h"
#include "solver/frontier_sizes_and_sums.h"
#include "solver/position_set.h"
#include "solver/preorder.h"
#include "solver/reserve.h"

// What the last search had to add up in walk order, and what it could decide
// from bounds: the benchmark shows these beside its timings.
struct SearchCounts {
    std::size_t revenuesAddedUp = 0; // residual revenues over small frontiers
    std::size_t revenuesBounded = 0; // over large frontiers, from running sums
    std::size_t revenuesSettled = 0; // over large frontiers, when bounds were not enough
    std::size_t reservesAddedUp = 0; // the root's frontier in walk order
    std::size_t passedOver = 0;      // candidates whose stake would have overdrawn
};

// The residual revenue of every option and the reserve, through one search.
// The search asks three things of it: the best candidate of a subtree, to
// choose a node, and the reserve. The answers are the procedure's to the last
// bit, with only the work whose result can change:
//  - choosing X changes the residual revenue of X's ancestors alone, from X's
//    parent up to X's nearest chosen ancestor (or up to the child of the root
//    when there is none); every other node would get the same frontier in the
//    same order, hence the same bits, and cannot newly fail;
//  - small frontiers are added up in walk order as they change; the root's
//    frontier and every frontier that grows past the exact-frontier limit are
//    kept as running sums with bounds on the walk-order sums, and added up
//    exactly only when the bounds cannot decide, for a winner, or, for the
//    reserve, when the search asks for it exact.
// "Chosen" is recorded in three places, all written by `markChosen` alone:
// the node's `chosen` flag (read by the report and the windows), the chosen
// positions (frontiers are walked over them), and the candidate index, where
// a node that is no candidate holds nothing. A candidate passed over because
// its stake would overdraw its chosen ancestor is recorded by `passOver`.
class ResidualRevenues {
public:
    struct Candidate {
        double revenue; // exact, never not-a-number
        std::size_t position;
    };
    using Interval = FrontierBounds::Interval;

    static constexpr std::size_t kDefaultExactFrontierLimit = 16;

    // Frontiers of up to `limit` nodes are added up in walk order whenever
    // they change; larger ones are kept as running sums with bounds. Every
    // limit gives the same results; a small one sends more decisions through
    // the bounds, which is what tests turn it for. Takes effect at `reset`.
    void setExactFrontierLimit(std::size_t limit) { exactFrontierLimitSetting_ = limit; }

    // `resetTree` of the whole tree: nothing chosen, every stake 0, every
    // revenue prob × odds, the reserve the integer 1. Lays the tree out anew.
    void reset(OptionTree& tree);

    const PreorderLayout& layout() const { return layout_; }

    // The one eligibility test of the search: whether the node at `position`
    // may still be chosen. Whatever it turns down stays turned down for the
    // rest of the search.
    bool isCandidate(std::size_t position) const {
        return position != 0 && !chosen_.contains(position) && !passedOver_.contains(position);
    }

    // `findBestRevenue` of the subtree at `top`, started with max 0: the
    // first candidate in preorder holding the highest revenue when that is
    // above zero; else `top` itself when it is a candidate with revenue zero;
    // else none.
    std::optional<Candidate> bestIn(std::size_t top);

    // Marks the node at `position` chosen and brings the residual revenues of
    // its ancestors up to date (`recomputeRevenue`). Returns whether it has a
    // chosen ancestor; only when it has none does the root's frontier change.
    // On a zero denominator the mark stays, the reserve is the exact one of
    // before this choice, and ZeroDenominatorError propagates.
    bool markChosen(std::size_t position);

    // Whether choosing the candidate at `position` would turn 1 − Q of its
    // nearest chosen ancestor V (the root does not count) below zero: Q summed
    // in walk order over V's frontier with the candidate in place of its own
    // frontier. V's stake would then leave a negative wealth in V's own
    // outcome. A denominator of exactly zero, or not a number, is not below
    // zero. Decided from V's running sums where their bounds tell.
    bool wouldOverdrawChosenAncestor(std::size_t position);

    // Takes the candidate at `position` out of this search for good; its
    // subtree keeps its candidates.
    void passOver(std::size_t position);

    // `recomputeC` after the last `markChosen`: kept as bounds when they are
    // enough and `exact` is false. On a zero denominator the reserve is the
    // exact one of before that choice, and ZeroDenominatorError propagates.
    void recomputeC(bool exact);

    // Bounds on the reserve while only they are known, else nothing.
    const std::optional<Interval>& reserveBounds() const { return reserveBounds_; }
    // Adds the reserve up in walk order if only its bounds are known.
    void settleReserve();
    // The reserve `c`: exact unless `reserveBounds` says otherwise.
    const Reserve& reserve() const { return c_; }

    const SearchCounts& counts() const { return counts_; }

private:
    Reserve addUpReserve();
    void makeReserveExact();
    void restoreReserveBefore(std::size_t chosen);

    FrontierBounds runningSumsOf(std::size_t position) const;
    // Every value the index is given passes here: what is no candidate keeps
    // holding nothing.
    void stageCandidate(std::size_t position, double value, bool exact) {
        if (isCandidate(position))
            candidates_.stage(position, value, exact);
    }
    void setResidualRevenue(std::size_t position, const FrontierSums& sums);
    void settleRevenue(std::size_t position);
    bool boundRevenue(std::size_t position);
    void recomputeSmallFrontiers(std::span<const std::size_t> topDown);

    std::optional<bool> overdrawFromBounds(std::size_t owner, std::size_t position) const;
    double oddsQuotientWith(std::size_t owner, std::size_t position) const;
    void collectAncestorsUpToChosen(std::size_t position); // into `ancestors_`
    void joinFrontiers(std::size_t chosen, std::span<const std::size_t> ancestors);
    void recomputeRevenue(std::span<const std::size_t> ancestors);

    std::size_t exactFrontierLimitSetting_ = kDefaultExactFrontierLimit;
    std::size_t exactFrontierLimit_ = kDefaultExactFrontierLimit; // for the search under way

    PreorderLayout layout_;
    CandidateIndex candidates_;
    PositionSet chosen_;
    PositionSet passedOver_;
    FrontierSizesAndSums frontiers_;

    ChosenAncestors chosenAncestors_;

    std::size_t lastChosen_ = 0;
    std::vector<std::size_t> ancestors_;         // of the node being chosen, its memory reused
    std::vector<std::size_t> enclosingFrontier_; // for the small frontiers, likewise

    Reserve c_;
    std::optional<Interval> reserveBounds_; // while set, `c_` is stale
    SearchCounts counts_;
};
