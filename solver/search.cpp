#include "solver/search.h"

#include <algorithm>

#include "solver/frontier.h"
#include "solver/zero_denominator_error.h"

// The procedure's steps, each doing only the work whose result can change:
//  - choosing X changes the residual revenue of X's ancestors alone, from X's
//    parent up to X's nearest chosen ancestor (or up to the child of the root
//    when there is none); every other node would get the same frontier in the
//    same order, hence the same bits, and cannot newly fail;
//  - the best candidate of a subtree is the first node in preorder holding the
//    highest unchosen revenue when that is above zero, the subtree's own top
//    node when it is unchosen with revenue zero and nothing is higher, and
//    otherwise none; the candidate index answers that per range.
//  - decisions need a large frontier's sums only to compare: the root's
//    frontier and every frontier that has grown large are kept as running
//    sums with bounds on the sequential sums, and added up exactly in walk
//    order only when the bounds cannot decide, for a winner, or, for the
//    reserve, once at the end. Small frontiers are added up as they change.
// The residual revenues live in the candidate index, exact or as bounds; the
// nodes' own `revenue` fields keep prob × odds.

namespace {

constexpr double kTolerance = 1e-08;

// Frontiers up to this size are added up exactly whenever they change; on
// larger ones the bounds decide nearly every comparison for a fraction of the
// cost.
constexpr std::size_t kExactFrontier = 16;

// Clears the marks of the last search and lays the tree out afresh.
void resetTree(OptionTree& tree, SearchState& state) {
    state.layout.layOut(tree);
    std::vector<double> revenues;
    revenues.reserve(state.layout.size());
    for (std::size_t position = 0; position < state.layout.size(); ++position) {
        Node* node = state.layout.node(position);
        node->chosen = false;
        node->amount = 0;
        revenues.push_back(node->prob * node->odds);
    }
    state.candidates.reset(revenues);
    state.candidates.remove(0); // the root is never a candidate
    state.chosenPositions.reset(state.layout.size());
    state.counts = {};
    state.frontiers.reset(state.layout.size());
    state.reserveBetween.reset();
}

// The reserve from the frontier of the root, added up exactly in walk order.
Reserve exactReserve(OptionTree& tree, SearchState& state) {
    ++state.counts.reservesAddedUp;
    const FrontierSums frontier = sumFrontier(state, 0);
    return Reserve::fromDouble(divideOrThrow(tree.root->prob - frontier.prob, 1 - frontier.oddsQuotient, "rezerva"));
}

// The reserve as it stood before the node at `chosen` was chosen, made exact:
// a pass that fails keeps the reserve of the pass before it.
void settlePreviousReserve(OptionTree& tree, SearchState& state, std::size_t chosen) {
    if (!state.reserveBetween)
        return;
    state.chosenPositions.erase(chosen); // frontiers are read from the chosen positions
    state.c = exactReserve(tree, state); // computed once before, so it cannot fail
    state.chosenPositions.insert(chosen);
    state.reserveBetween.reset();
}

// Makes `c` exact when only its bounds are known.
void settleReserve(OptionTree& tree, SearchState& state) {
    if (state.reserveBetween) {
        state.c = exactReserve(tree, state);
        state.reserveBetween.reset();
    }
}

// Sets the reserve from the frontier of the root after the node at `chosen`
// was chosen: as bounds when they are enough and `exact` is not asked for.
void recomputeC(OptionTree& tree, SearchState& state, std::size_t chosen, bool exact) {
    const auto bounds = state.frontiers.bounds(0)->reserve(*tree.root);
    if (bounds && !exact) {
        state.c = Reserve::fromDouble(state.c.value); // no longer the integer 1
        state.reserveBetween = bounds;
        return;
    }
    try {
        state.c = exactReserve(tree, state);
        state.reserveBetween.reset();
    } catch (const ZeroDenominatorError&) {
        settlePreviousReserve(tree, state, chosen);
        throw;
    }
}

// ((prob − P) × odds) ÷ (1 − Q) from the sums over the node's own frontier.
void setResidualRevenue(SearchState& state, std::size_t position, const FrontierSums& sums) {
    const PreorderLayout& layout = state.layout;
    const double revenue =
        divideOrThrow((layout.prob(position) - sums.prob) * layout.odds(position), 1 - sums.oddsQuotient,
                      "zbytkový výnos možnosti", &layout.node(position)->name);
    if (!state.chosenPositions.contains(position))
        state.candidates.stage(position, revenue, true);
}

void recomputeResidualRevenue(SearchState& state, std::size_t position, std::span<const std::size_t> frontier) {
    setResidualRevenue(state, position, sumFrontier(state, position, frontier));
}

// The exact residual revenue of a node the candidate index holds a bound for.
void settleRevenue(SearchState& state, std::size_t position) {
    ++state.counts.revenuesSettled;
    recomputeResidualRevenue(state, position, frontierOf(state, position));
    state.candidates.refresh();
}

// The running sums of the frontier of the node at `position`, added up from
// its members in walk order.
FrontierBounds boundsOf(const SearchState& state, std::size_t position) {
    FrontierBounds bounds;
    for (const std::size_t member : frontierOf(state, position))
        bounds.take(*state.layout.node(member), {});
    return bounds;
}

// Bounds the residual revenue of the node at `position` from the running sums
// of its frontier, kept from now on if they were not. Returns false when they
// cannot tell, not even whether the denominator is zero.
bool boundRevenue(SearchState& state, std::size_t position) {
    if (state.frontiers.bounds(position) == nullptr)
        state.frontiers.keep(position, boundsOf(state, position));
    const auto bounds = state.frontiers.bounds(position)->revenue(*state.layout.node(position));
    if (!bounds)
        return false;
    ++state.counts.revenuesBounded;
    if (!state.chosenPositions.contains(position))
        state.candidates.stage(position, bounds->high, false);
    return true;
}

// Residual revenues over small frontiers, of ancestors given top down, each
// inside the one before with nothing chosen between them: each one's frontier
// is the part of the highest one's inside its subtree, so going down the
// members before it and those after its subtree drop off.
void recomputeSmallFrontiers(SearchState& state, std::span<const std::size_t> topDown) {
    const PreorderLayout& layout = state.layout;
    const std::vector<std::size_t> enclosing = frontierOf(state, topDown.front());
    std::size_t first = 0;
    std::size_t last = enclosing.size();
    for (const std::size_t above : topDown) {
        while (first < last && enclosing[first] < above)
            ++first;
        while (last > first && enclosing[last - 1] >= layout.end(above))
            --last;
        recomputeResidualRevenue(state, above, std::span(enclosing).subspan(first, last - first));
        ++state.counts.revenuesAddedUp;
    }
}

// The chosen node at `chosen` joins the frontier of each ancestor from its
// parent up to its nearest chosen ancestor, and the root's too when nothing
// chosen stands above it, in place of its own frontier. Returns those
// ancestors top down, the root left out, and whether the highest is chosen.
bool joinFrontiers(SearchState& state, std::size_t chosen, std::vector<std::size_t>& topDown) {
    const PreorderLayout& layout = state.layout;
    const Node& chosenNode = *layout.node(chosen);
    std::optional<FrontierBounds> own;
    const auto ownBounds = [&]() -> const FrontierBounds& {
        if (!own) {
            const FrontierBounds* kept = state.frontiers.bounds(chosen);
            own = kept != nullptr ? *kept : boundsOf(state, chosen);
        }
        return *own;
    };
    const std::size_t ownSize = state.frontiers.size(chosen);
    bool chosenAncestor = false;
    for (std::size_t above = layout.parent(chosen);; above = layout.parent(above)) {
        state.frontiers.take(above, chosenNode, ownSize, ownBounds);
        if (above == 0)
            break;
        topDown.push_back(above);
        chosenAncestor = state.chosenPositions.contains(above);
        if (chosenAncestor)
            break;
    }
    std::reverse(topDown.begin(), topDown.end());
    return chosenAncestor;
}

// Brings residual revenues up to date after the node at `chosen` has been
// chosen: its ancestors from its parent up to its nearest chosen ancestor, or
// up to the child of the root, top down as a preorder walk meets them.
// Returns whether it has a chosen ancestor.
bool recomputeRevenue(SearchState& state, std::size_t chosen) {
    std::vector<std::size_t> topDown;
    const bool chosenAncestor = joinFrontiers(state, chosen, topDown);
    // Frontiers only grow going up, so the large ones come first.
    auto small = topDown.begin();
    for (; small != topDown.end() && state.frontiers.size(*small) > kExactFrontier; ++small) {
        if (!boundRevenue(state, *small))
            settleRevenue(state, *small);
    }
    if (small != topDown.end())
        recomputeSmallFrontiers(state, std::span(small, topDown.end()));
    state.candidates.refresh();
    return chosenAncestor;
}

// Queues the best candidate of the subtree at `top`, if it has one, settling
// the exact revenue of every node whose bound stands in the way.
void addBestToPriorityQueue(SearchState& state, std::size_t top) {
    const PreorderLayout& layout = state.layout;
    CandidateIndex::Best best = state.candidates.best(top, layout.end(top));
    while (best.revenue > 0 && !best.exact) {
        settleRevenue(state, best.position);
        best = state.candidates.best(top, layout.end(top));
    }
    if (!(best.revenue > 0)) {
        if (state.chosenPositions.contains(top))
            return;
        if (!state.candidates.isExact(top))
            settleRevenue(state, top);
        best = state.candidates.at(top);
        if (!(best.revenue >= 0)) // not-a-number is held as the lowest double
            return;
    }
    state.priorityQueue.push(best.revenue, best.position, layout.node(best.position));
}

// Queues the best candidate of each child of the root. The queue never holds
// more than one candidate of each child's subtree.
void findFirstRevenues(SearchState& state) {
    std::size_t children = 0;
    for (std::size_t top = 1; top < state.layout.size(); top = state.layout.end(top))
        ++children;
    state.priorityQueue.reserve(children);
    for (std::size_t top = 1; top < state.layout.size(); top = state.layout.end(top))
        addBestToPriorityQueue(state, top);
}

// The loop's tests on the reserve, "10^-8 < c" and "c < revenue − 10^-8",
// with c read once for both: from its bounds when they decide both, else exact.
bool reserveAllowsAnotherChoice(OptionTree& tree, SearchState& state, double frontRevenue) {
    const double threshold = frontRevenue - kTolerance;
    if (const auto& bounds = state.reserveBetween) {
        const bool above = kTolerance < bounds->low;
        const bool below = bounds->high <= kTolerance;
        if (below)
            return false;
        if (above && bounds->high < threshold)
            return true;
        if (above && bounds->low >= threshold)
            return false;
        settleReserve(tree, state);
    }
    const double reserve = state.c.value;
    return kTolerance < reserve && reserve < threshold;
}

// One pass of the search; `keepReserveExact` leaves `c` exact after it.
Node* choose(OptionTree& tree, SearchState& state, bool keepReserveExact) {
    auto& queue = state.priorityQueue;
    if (queue.empty() || !reserveAllowsAnotherChoice(tree, state, queue.front().revenue))
        return nullptr;

    const std::size_t chosen = queue.front().position;
    queue.popFront();
    Node& candidate = *state.layout.node(chosen);
    candidate.chosen = true;
    state.chosenPositions.insert(chosen);
    state.candidates.remove(chosen);

    bool chosenAncestor = false;
    try {
        chosenAncestor = recomputeRevenue(state, chosen);
    } catch (const ZeroDenominatorError&) {
        settlePreviousReserve(tree, state, chosen);
        throw;
    }
    addBestToPriorityQueue(state, state.layout.top(chosen));
    if (!chosenAncestor)
        recomputeC(tree, state, chosen, keepReserveExact);
    return &candidate;
}

} // namespace

void startSearch(OptionTree& tree, SearchState& state) {
    state.priorityQueue.clear();
    state.c = Reserve::integerOne();
    resetTree(tree, state);
    findFirstRevenues(state);
}

Node* chooseNext(OptionTree& tree, SearchState& state) { return choose(tree, state, true); }

void findStrategy(OptionTree& tree, SearchState& state) {
    startSearch(tree, state);
    while (choose(tree, state, false) != nullptr) {
    }
    settleReserve(tree, state);
}
