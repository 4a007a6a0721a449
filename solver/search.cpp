#include "solver/search.h"

#include "solver/frontier.h"
#include "solver/zero_denominator_error.h"

namespace {

constexpr double kTolerance = 1e-08;

// The steps of the search, in the order the procedure uses them. Every walk is
// depth-first, a node before its children and children in the order added.

// Clears the marks of the last search below and including `node`.
void resetTree(Node& node) {
    node.chosen = false;
    node.revenue = node.prob * node.odds;
    node.amount = 0;
    for (auto& child : node.children)
        resetTree(*child);
}

// Sets the reserve from the frontier of the root.
void recomputeC(OptionTree& tree, SearchState& state) {
    const FrontierSums frontier = sumFrontier(state, *tree.root);
    state.c = Reserve::fromDouble(divideOrThrow(tree.root->prob - frontier.prob, 1 - frontier.oddsQuotient, "rezerva"));
}

// ((prob − P) × odds) ÷ (1 − Q) over the node's own frontier.
void recomputeResidualRevenue(SearchState& state, Node& node) {
    const FrontierSums frontier = sumFrontier(state, node);
    node.revenue = divideOrThrow((node.prob - frontier.prob) * node.odds, 1 - frontier.oddsQuotient,
                                 "zbytkový výnos možnosti „" + node.name + "“");
}

bool isDirectChild(const Node& node, const Node& candidate) {
    for (const auto& child : node.children)
        if (child.get() == &candidate)
            return true;
    return false;
}

// Brings residual revenues up to date after `chosenNode` has been chosen.
// The chosen node's siblings keep their revenues: their frontiers did not change.
void recomputeRevenue(SearchState& state, Node& node, Node& chosenNode) {
    if (&node != &chosenNode)
        recomputeResidualRevenue(state, node);
    if (isDirectChild(node, chosenNode)) {
        recomputeRevenue(state, chosenNode, chosenNode);
        return;
    }
    for (auto& child : node.children)
        recomputeRevenue(state, *child, chosenNode);
}

// The best unchosen node of the subtree whose revenue reaches `max`; on equal
// revenues the first in preorder wins. Null when there is none.
Node* findBestRevenue(Node& node, double max) {
    Node* best = nullptr;
    if (!node.chosen && node.revenue >= max) {
        max = node.revenue;
        best = &node;
    }
    for (auto& child : node.children) {
        Node* candidate = findBestRevenue(*child, max);
        if (candidate != nullptr && candidate->revenue > max) {
            max = candidate->revenue;
            best = candidate;
        }
    }
    return best;
}

// Queues a candidate behind every waiting candidate of equal or higher revenue.
void addToPriorityQueue(SearchState& state, Node& node) {
    auto& queue = state.priorityQueue;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if ((*it)->revenue < node.revenue) {
            queue.insert(it, &node);
            return;
        }
    }
    queue.push_back(&node);
}

// Queues the best candidate of each child of the root.
void findFirstRevenues(OptionTree& tree, SearchState& state) {
    for (auto& child : tree.root->children)
        if (Node* best = findBestRevenue(*child, 0))
            addToPriorityQueue(state, *best);
}

// True when `first` is `node` or lies below it.
bool findSubTree(const Node& node, const Node& first) {
    if (&node == &first)
        return true;
    for (const auto& child : node.children)
        if (findSubTree(*child, first))
            return true;
    return false;
}

} // namespace

void startSearch(OptionTree& tree, SearchState& state) {
    state.priorityQueue.clear();
    state.c = Reserve::integerOne();
    resetTree(*tree.root);
    findFirstRevenues(tree, state);
}

Node* chooseNext(OptionTree& tree, SearchState& state) {
    auto& queue = state.priorityQueue;
    if (queue.empty())
        return nullptr;
    const double reserve = state.c.value; // read once for both tests
    if (!(kTolerance < reserve))
        return nullptr;
    if (!(reserve < queue.front()->revenue - kTolerance))
        return nullptr;

    Node& candidate = *queue.front();
    queue.pop_front();
    candidate.chosen = true;

    Node* subtree = nullptr;
    for (auto& child : tree.root->children) {
        if (findSubTree(*child, candidate)) {
            subtree = child.get();
            break;
        }
    }
    recomputeRevenue(state, *subtree, candidate);
    if (Node* best = findBestRevenue(*subtree, 0))
        addToPriorityQueue(state, *best);
    recomputeC(tree, state);
    return &candidate;
}

void findStrategy(OptionTree& tree, SearchState& state) {
    startSearch(tree, state);
    while (chooseNext(tree, state) != nullptr) {
    }
}
