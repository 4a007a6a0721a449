#include "solver/search.h"

// The greedy procedure, step by step. The queue lives here; the residual
// revenues, the marks and the reserve live in `ResidualRevenues`, which
// answers each step exactly while doing only the work whose result can
// change. While the search runs, the reserve may be known only by bounds;
// the loop's tests then read the bounds, and the reserve is added up exactly
// only when they cannot decide, when a caller watches pass by pass, and once
// at the end.
//
// One step is the program's own, for soundness: a front candidate whose
// stake would turn its nearest chosen ancestor's 1 − Q below zero is passed
// over, since that ancestor's stake would then leave a negative wealth in an
// outcome that can happen.

namespace {

constexpr double kTolerance = 1e-08;

// Empties the queue, sets `c` to the integer 1 and clears the marks of the
// last search.
void resetTree(OptionTree& tree, SearchState& state) {
    state.priorityQueue.clear();
    state.revenues.reset(tree);
}

// Queues the best candidate of the subtree at `top`, if it has one.
void addBestToPriorityQueue(SearchState& state, std::size_t top) {
    if (const auto best = state.revenues.bestIn(top))
        state.priorityQueue.push(best->revenue, best->position);
}

// Queues the best candidate of each child of the root. The queue never holds
// more than one candidate of each child's subtree.
void findFirstRevenues(SearchState& state) {
    const PreorderLayout& layout = state.revenues.layout();
    std::size_t children = 0;
    for (std::size_t top = 1; top < layout.size(); top = layout.end(top))
        ++children;
    state.priorityQueue.reserve(children);
    for (std::size_t top = 1; top < layout.size(); top = layout.end(top)) {
        if (const auto best = state.revenues.bestIn(top))
            state.priorityQueue.pushFirst(best->revenue, best->position);
    }
    state.priorityQueue.sortFirst();
}

// The loop's tests on the reserve, "10^-8 < c" and "c < threshold", from
// bounds on c: nothing when they cannot tell.
std::optional<bool> reserveTestsFromBounds(const ResidualRevenues::Interval& c, double threshold) {
    if (c.high <= kTolerance)
        return false;
    if (kTolerance < c.low && c.high < threshold)
        return true;
    if (kTolerance < c.low && c.low >= threshold)
        return false;
    return std::nullopt;
}

// The loop's three tests, in order: the queue is not empty, 10^-8 < c, and
// c < (front revenue − 10^-8), with c read once for both. The reserve is
// added up exactly only when its bounds cannot decide.
bool frontMayBeChosen(SearchState& state) {
    if (state.priorityQueue.empty())
        return false;
    const double threshold = state.priorityQueue.front().revenue - kTolerance;
    if (const auto& bounds = state.revenues.reserveBounds()) {
        if (const auto decided = reserveTestsFromBounds(*bounds, threshold))
            return *decided;
        state.revenues.settleReserve();
    }
    const double c = state.revenues.reserve().value;
    return kTolerance < c && c < threshold;
}

// One pass of the search: chooses the front candidate if the loop's tests
// allow, and returns it (null at the end). A front candidate whose stake
// would overdraw its nearest chosen ancestor is passed over first, and the
// best other candidate of its subtree of the root queued in its place.
// `keepReserveExact` leaves `c` exact after the pass.
Node* choose(SearchState& state, bool keepReserveExact) {
    ResidualRevenues& revenues = state.revenues;
    const PreorderLayout& layout = revenues.layout();
    while (frontMayBeChosen(state)) {
        const std::size_t front = state.priorityQueue.front().position;
        state.priorityQueue.popFront();
        if (revenues.wouldOverdrawChosenAncestor(front)) {
            revenues.passOver(front);
            addBestToPriorityQueue(state, layout.top(front));
            continue;
        }
        const bool hasChosenAncestor = revenues.markChosen(front); // with recomputeRevenue
        addBestToPriorityQueue(state, layout.top(front));
        if (!hasChosenAncestor) // otherwise the root's frontier, and so c, stays as it was
            revenues.recomputeC(keepReserveExact);
        return layout.node(front);
    }
    return nullptr;
}

} // namespace

void startSearch(OptionTree& tree, SearchState& state) {
    resetTree(tree, state);
    findFirstRevenues(state);
}

Node* chooseNext(SearchState& state) { return choose(state, true); }

void findStrategy(OptionTree& tree, SearchState& state) {
    startSearch(tree, state);
    while (choose(state, false) != nullptr) {
    }
    state.revenues.settleReserve();
}
