#include "solver/search/search_reserve.h"

#include "solver/action_errors.h"

void SearchReserve::reset() {
    c_ = Reserve::integerOne();
    bounds_.reset();
    rootFrontierChangesSeen_ = frontiers_.rootFrontierChanges();
    addedUp_ = 0;
}

bool SearchReserve::allowsChoosingBelow(double threshold) {
    const Truth fromBounds = bounds_ ? allowsChoosing(*bounds_, threshold) : Truth::CannotTell;
    return decide(fromBounds, [&] {
        settle();
        return allowsChoosing(Bounded::exactly(c_.value), threshold);
    });
}

void SearchReserve::afterChoosing(std::size_t chosen) {
    if (frontiers_.rootFrontierChanges() == rootFrontierChangesSeen_)
        return; // the root's frontier, and so c, stays as it was
    rootFrontierChangesSeen_ = frontiers_.rootFrontierChanges();
    if (const auto bounds = frontiers_.kept(0)->reserve(*chosen_.layout().node(0))) {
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

// (root.prob − P) ÷ (1 − Q) over the root's frontier in walk order, with
// `leftOut` as before it was chosen.
double SearchReserve::addedUp(std::size_t leftOut) const {
    const FrontierSums sums = frontiers_.sum(0, leftOut);
    return divideOrThrow(chosen_.layout().prob(0) - sums.prob, 1 - sums.oddsQuotient, "rezerva");
}

void SearchReserve::addUp(std::size_t leftOut) {
    ++addedUp_;
    c_ = Reserve::fromDouble(addedUp(leftOut));
    bounds_.reset();
}
