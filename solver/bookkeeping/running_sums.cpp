#include "solver/bookkeeping/running_sums.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;
constexpr double kInf = std::numeric_limits<double>::infinity();

double down(double x) { return std::nextafter(x, -kInf); }
double up(double x) { return std::nextafter(x, kInf); }

bool finite(const Bounded& interval) { return std::isfinite(interval.low) && std::isfinite(interval.high); }

// The interval from two values in either order.
Bounded between(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

} // namespace

void RunningSums::RunningSum::addInPlaceOf(double term, const RunningSum& leaving) {
    const double joined = total + term;
    total = joined - leaving.total;
    error += leaving.error + 2 * kUnitRoundoff * (std::abs(joined) + std::abs(total));
    magnitude += std::abs(term); // the leaving terms were counted when they came
    magnitudeError += 2 * kUnitRoundoff * magnitude;
}

std::optional<Bounded> RunningSums::RunningSum::sequential(std::size_t count, double termRounding) const {
    const double m = count > 0 ? static_cast<double>(count - 1) : 0.0;
    if (m * kUnitRoundoff >= 0.5)
        return std::nullopt;
    const double gamma = up(m * kUnitRoundoff / (1 - m * kUnitRoundoff));
    const double perMagnitude = gamma + termRounding * (1 + gamma);
    const double spread = up(2 * (error + perMagnitude * (magnitude + magnitudeError)));
    const Bounded bounds{down(total - spread), up(total + spread)};
    if (!finite(bounds))
        return std::nullopt;
    return bounds;
}

void RunningSums::join(const Node& chosen, const RunningSums& below) {
    const double inverseOdds = 1.0 / chosen.odds;
    count_ -= below.count_;
    nonFinite_ -= below.nonFinite_;
    const bool finiteTerms = std::isfinite(chosen.prob) && std::isfinite(inverseOdds);
    prob_.addInPlaceOf(finiteTerms ? chosen.prob : 0.0, below.prob_);
    inverseOdds_.addInPlaceOf(finiteTerms ? inverseOdds : 0.0, below.inverseOdds_);
    ++(finiteTerms ? count_ : nonFinite_);
}

std::optional<Bounded> RunningSums::denominator(const Node& owner) const {
    if (nonFinite_ > 0)
        return std::nullopt;
    // Each term owner.odds ÷ odds stands for owner.odds × (1 ÷ odds).
    const auto r = inverseOdds_.sequential(count_, 3 * kUnitRoundoff);
    if (!r)
        return std::nullopt;
    const double a = owner.odds;
    const Bounded scaled = between(a * r->low, a * r->high);
    const Bounded q{down(scaled.low), up(scaled.high)};
    const Bounded denominator{1 - q.high, 1 - q.low};
    if (!finite(q) || !finite(denominator))
        return std::nullopt;
    return denominator;
}

std::optional<Bounded> RunningSums::quotient(const Node& owner, bool timesOdds) const {
    const auto denominator = this->denominator(owner); // nothing when a term is not finite
    if (!denominator)
        return std::nullopt;
    const auto p = prob_.sequential(count_, 0);
    if (!p)
        return std::nullopt;
    // Rounding is monotone: fl(prob − P) lies between its values at P's
    // bounds, and likewise every later step.
    const double a = owner.odds;
    Bounded numerator{owner.prob - p->high, owner.prob - p->low};
    if (timesOdds)
        numerator = between(numerator.low * a, numerator.high * a);
    if (!finite(numerator))
        return std::nullopt;
    if (!(denominator->low > 0 || denominator->high < 0))
        return std::nullopt;
    const double corners[] = {numerator.low / denominator->low, numerator.low / denominator->high,
                              numerator.high / denominator->low, numerator.high / denominator->high};
    if (!std::all_of(std::begin(corners), std::end(corners), [](double x) { return std::isfinite(x); }))
        return std::nullopt;
    return Bounded{*std::min_element(std::begin(corners), std::end(corners)),
                   *std::max_element(std::begin(corners), std::end(corners))};
}
