#pragma once

// A number the search knows exactly, or only to lie between two bounds, and
// the comparison its rules are written in. Each rule is one expression over
// this type: asked of the bounds it answers yes or no only when every value
// between them gives that answer, else "cannot tell"; asked of an exact value
// it is the plain comparison, so the search takes the rule's answer from the
// bounds when they tell and from the exact value when they do not.

enum class Truth { No, Yes, CannotTell };

struct Bounded {
    double low;
    double high;

    static constexpr Bounded exactly(double x) { return {x, x}; }
};

// a < b. On exact values the plain comparison, not-a-number included (no).
constexpr Truth isLess(Bounded a, Bounded b) {
    if (a.high < b.low)
        return Truth::Yes;
    if (!(a.low < b.high))
        return Truth::No;
    return Truth::CannotTell;
}

// A rule's answer: the one it gives over the bounds when they tell, else the
// one `exactAnswer()` gives over the exact value, worked out only then.
template <typename ExactAnswer>
bool decide(Truth fromBounds, ExactAnswer&& exactAnswer) {
    if (fromBounds != Truth::CannotTell)
        return fromBounds == Truth::Yes;
    return exactAnswer() == Truth::Yes;
}

// Both hold: no as soon as one does not, whatever the other.
constexpr Truth allOf(Truth a, Truth b) {
    if (a == Truth::No || b == Truth::No)
        return Truth::No;
    if (a == Truth::Yes && b == Truth::Yes)
        return Truth::Yes;
    return Truth::CannotTell;
}
