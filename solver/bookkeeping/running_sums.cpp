#include "solver/bookkeeping/running_sums.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;

} // namespace

void RunningSums::RunningSum::addInPlaceOf(double term, const RunningSum& leaving) {
    const double joined = total + term;
    total = joined - leaving.total;
    error += leaving.error + 2 * kUnitRoundoff * (std::abs(joined) + std::abs(total));
    magnitude += std::abs(term); // the leaving terms were counted when they came
    magnitudeError += 2 * kUnitRoundoff * magnitude;
}

Bounded RunningSums::RunningSum::sequential(std::size_t count, double termRounding) const {
    // γ(m) = m·u ÷ (1 − m·u) without the division, which a bound waits on:
    // for m·u ≤ 2^-20, 1 ÷ (1 − m·u) ≤ 1 + 2·m·u ≤ 1 + 2^-19. Beyond that,
    // at 2^33 terms, no bounds are given; the counts kept here stop below 2^32.
    const double m = count > 0 ? static_cast<double>(count - 1) : 0.0;
    if (m * kUnitRoundoff > 0x1p-20)
        return Bounded::unknown();
    const double gamma = bounded::nextUp(m * kUnitRoundoff * (1 + 0x1p-19));
    const double perMagnitude = gamma + termRounding * (1 + gamma);
    const double spread = bounded::nextUp(2 * (error + perMagnitude * (magnitude + magnitudeError)));
    return bounded::checked(bounded::nextDown(total - spread), bounded::nextUp(total + spread));
}

void RunningSums::join(double prob, double odds, const RunningSums& below) {
    const double inverseOdds = 1.0 / odds;
    count_ -= below.count_;
    nonFinite_ -= below.nonFinite_;
    const bool finiteTerms = std::isfinite(prob) && std::isfinite(inverseOdds);
    prob_.addInPlaceOf(finiteTerms ? prob : 0.0, below.prob_);
    inverseOdds_.addInPlaceOf(finiteTerms ? inverseOdds : 0.0, below.inverseOdds_);
    ++(finiteTerms ? count_ : nonFinite_);
}

Bounded RunningSums::prob() const {
    if (nonFinite_ > 0)
        return Bounded::unknown();
    return prob_.sequential(count_, 0);
}

Bounded RunningSums::oddsQuotient(double ownerOdds) const {
    if (nonFinite_ > 0)
        return Bounded::unknown();
    // Each term ownerOdds ÷ odds stands for ownerOdds × (1 ÷ odds).
    const Bounded scaled = inverseOdds_.sequential(count_, 3 * kUnitRoundoff) * ownerOdds;
    return bounded::checked(bounded::nextDown(scaled.low), bounded::nextUp(scaled.high));
}
