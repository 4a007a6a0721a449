#include "solver/search/search_reserve.h"

#include "solver/search/quantities.h"

void SearchReserve::reset() {
    c_ = Reserve::integerOne();
    bounds_.reset();
    rootFrontierChangesSeen_ = frontiers_.rootFrontierChanges();
}

bool SearchReserve::allowsChoosingBelow(double threshold) {
    const auto allows = [threshold](auto c) { return allOf(isLess(kTolerance, c), isLess(c, threshold)); };
    return decide(allows, bounds_.value_or(Bounded::unknown()), [&] {
        settle();
        return c_.value;
    });
}

void SearchReserve::afterChoosing(std::size_t chosen) {
    if (frontiers_.rootFrontierChanges() == rootFrontierChangesSeen_)
        return; // the root's frontier, and so c, stays as it was
    rootFrontierChangesSeen_ = frontiers_.rootFrontierChanges();
    const RunningSums& rootSums = *frontiers_.kept(0);
    const Bounded bounds =
        reserveOf(chosen_.layout().prob(0), rootSums.prob(), rootSums.oddsQuotient(chosen_.layout().odds(0)));
    if (bounds.tells()) {
        c_ = Reserve::fromDouble(c_.value); // no longer the integer 1
        bounds_ = bounds;
        return;
    }
    try {
        addUp(ChosenOptions::kNone);
    } catch (const ZeroDenominatorError&) {
        settleBefore(chosen);
        throw;
    }
}

void SearchReserve::settle() {
    if (bounds_)
        addUp(ChosenOptions::kNone);
}

// The bounds of before the choice excluded a zero denominator, so adding up
// that frontier cannot fail.
void SearchReserve::settleBefore(std::size_t chosen) {
    if (bounds_)
        addUp(chosen);
}

Reserve SearchReserve::exact() const { return bounds_ ? Reserve::fromDouble(addedUp(ChosenOptions::kNone)) : c_; }

// The reserve over the root's frontier added up in walk order, with
// `leftOut` as before it was chosen.
double SearchReserve::addedUp(std::size_t leftOut) const {
    const FrontierSums sums = frontiers_.sum(0, leftOut);
    return reserveOf(chosen_.layout().prob(0), sums.prob, sums.oddsQuotient);
}

void SearchReserve::addUp(std::size_t leftOut) {
    ++counts_.reservesAddedUp;
    c_ = Reserve::fromDouble(addedUp(leftOut));
    bounds_.reset();
}
