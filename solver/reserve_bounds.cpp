/*
 * Bounds a quotient of two sums whose terms come and go, at constant cost per update. Each node's
 * probability and inverse odds go into two running sums that track their own rounding error; a
 * query widens both into intervals and divides one by the other. An empty result means only that
 * no usable bound exists.
 */
#include "solver/reserve_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;
constexpr double kInf = std::numeric_limits<double>::infinity();

double down(double x) { return std::nextafter(x, -kInf); }
double up(double x) { return std::nextafter(x, kInf); }

} // namespace

void ReserveBounds::RunningSum::change(double term, int sign) {
    total += sign * term;
    // Grows on removal too, so the spread allows for every term ever added or taken away until
    // clear().
    magnitude += std::abs(term);
    // Twice the rounding bound, for the rounding of these bounds themselves.
    error += 2 * kUnitRoundoff * std::abs(total);
    magnitudeError += 2 * kUnitRoundoff * magnitude;
}

std::optional<ReserveBounds::Interval> ReserveBounds::RunningSum::sequential(std::size_t count) const {
    // Adding k terms rounds k − 1 times; the test keeps the unsigned count from wrapping at zero.
    const double m = count > 0 ? static_cast<double>(count - 1) : 0.0;
    if (m * kUnitRoundoff >= 0.5)
        return std::nullopt;
    const double gamma = up(m * kUnitRoundoff / (1 - m * kUnitRoundoff));
    const double spread = up(2 * (error + gamma * (magnitude + magnitudeError)));
    const Interval bounds{down(total - spread), up(total + spread)};
    if (!std::isfinite(bounds.low) || !std::isfinite(bounds.high))
        return std::nullopt;
    return bounds;
}

// A non-finite term would spoil the totals for good, so it is only counted, and its removal undoes
// that. A node must leave with the values it joined with.
void ReserveBounds::change(const Node& node, int sign) {
    const double inverseOdds = 1.0 / node.odds;
    if (!std::isfinite(node.prob) || !std::isfinite(inverseOdds)) {
        nonFinite_ = sign > 0 ? nonFinite_ + 1 : nonFinite_ - 1;
        return;
    }
    prob_.change(node.prob, sign);
    inverseOdds_.change(inverseOdds, sign);
    count_ = sign > 0 ? count_ + 1 : count_ - 1;
}

std::optional<ReserveBounds::Interval> ReserveBounds::reserve(double rootProb) const {
    if (nonFinite_ > 0)
        return std::nullopt;
    const auto p = prob_.sequential(count_);
    const auto q = inverseOdds_.sequential(count_);
    if (!p || !q)
        return std::nullopt;
    // Rounding is monotone: fl(a − P) lies between its values at P's bounds.
    const Interval numerator{rootProb - p->high, rootProb - p->low};
    const Interval denominator{1 - q->high, 1 - q->low};
    if (!(denominator.low > 0 || denominator.high < 0))
        return std::nullopt;
    // Either end may give the extreme, depending on signs: [0.7, 0.8] ÷ [0.5, 0.8] runs from 0.7 ÷
    // 0.8 = 0.875 to 0.8 ÷ 0.5 = 1.6.
    const double corners[] = {numerator.low / denominator.low, numerator.low / denominator.high,
                              numerator.high / denominator.low, numerator.high / denominator.high};
    const Interval c{*std::min_element(std::begin(corners), std::end(corners)),
                     *std::max_element(std::begin(corners), std::end(corners))};
    if (!std::isfinite(c.low) || !std::isfinite(c.high))
        return std::nullopt;
    return c;
}
