#include "solver/search.h"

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
// Every node's `revenue` therefore holds the procedure's value after each pass.

namespace {

constexpr double kTolerance = 1e-08;

// Clears the marks of the last search and lays the tree out afresh.
void resetTree(OptionTree& tree, SearchState& state) {
    state.layout = layOut(tree);
    std::vector<double> revenues;
    revenues.reserve(state.layout.size());
    for (Node* node : state.layout.nodes) {
        node->chosen = false;
        node->revenue = node->prob * node->odds;
        node->amount = 0;
        revenues.push_back(node->revenue);
    }
    state.candidates.reset(revenues);
    state.candidates.remove(0); // the root is never a candidate
}

// Sets the reserve from the frontier of the root.
void recomputeC(OptionTree& tree, SearchState& state) {
    const FrontierSums frontier = sumFrontier(state, 0);
    state.c = Reserve::fromDouble(divideOrThrow(tree.root->prob - frontier.prob, 1 - frontier.oddsQuotient, "rezerva"));
}

// ((prob − P) × odds) ÷ (1 − Q) over the node's own frontier.
void recomputeResidualRevenue(SearchState& state, std::size_t position) {
    Node& node = *state.layout.nodes[position];
    const FrontierSums frontier = sumFrontier(state, position);
    node.revenue = divideOrThrow((node.prob - frontier.prob) * node.odds, 1 - frontier.oddsQuotient,
                                 "zbytkový výnos možnosti „" + node.name + "“");
    if (!node.chosen)
        state.candidates.update(position, node.revenue);
}

// Brings residual revenues up to date after the node at `chosen` has been
// chosen: its ancestors from its parent up to its nearest chosen ancestor, or
// up to the child of the root, top down as a preorder walk meets them.
void recomputeRevenue(SearchState& state, std::size_t chosen) {
    const PreorderLayout& layout = state.layout;
    std::vector<std::size_t> ancestors;
    for (std::size_t above = layout.parent[chosen]; above != 0; above = layout.parent[above]) {
        ancestors.push_back(above);
        if (layout.nodes[above]->chosen || above == layout.top[chosen])
            break;
    }
    for (auto above = ancestors.rbegin(); above != ancestors.rend(); ++above)
        recomputeResidualRevenue(state, *above);
}

// Queues the best candidate of the subtree at `top`, if it has one.
void addBestToPriorityQueue(SearchState& state, std::size_t top) {
    const PreorderLayout& layout = state.layout;
    const CandidateIndex::Best best = state.candidates.best(top, layout.end[top]);
    std::size_t position = best.position;
    if (!(best.revenue > 0)) {
        const Node& topNode = *layout.nodes[top];
        if (topNode.chosen || !(topNode.revenue >= 0))
            return;
        position = top;
    }
    Node* node = layout.nodes[position];
    state.priorityQueue.push(node->revenue, position, node);
}

// Queues the best candidate of each child of the root.
void findFirstRevenues(SearchState& state) {
    for (std::size_t top = 1; top < state.layout.size(); top = state.layout.end[top])
        addBestToPriorityQueue(state, top);
}

} // namespace

void startSearch(OptionTree& tree, SearchState& state) {
    state.priorityQueue.clear();
    state.c = Reserve::integerOne();
    resetTree(tree, state);
    findFirstRevenues(state);
}

Node* chooseNext(OptionTree& tree, SearchState& state) {
    auto& queue = state.priorityQueue;
    if (queue.empty())
        return nullptr;
    const double reserve = state.c.value; // read once for both tests
    if (!(kTolerance < reserve))
        return nullptr;
    if (!(reserve < queue.front().revenue - kTolerance))
        return nullptr;

    const std::size_t chosen = queue.front().position;
    queue.popFront();
    Node& candidate = *state.layout.nodes[chosen];
    candidate.chosen = true;
    state.candidates.remove(chosen);

    recomputeRevenue(state, chosen);
    addBestToPriorityQueue(state, state.layout.top[chosen]);
    recomputeC(tree, state);
    return &candidate;
}

void findStrategy(OptionTree& tree, SearchState& state) {
    startSearch(tree, state);
    while (chooseNext(tree, state) != nullptr) {
    }
}
