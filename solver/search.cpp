#include "solver/search.h"

#include "solver/zero_denominator_error.h"

namespace {

constexpr double kTolerance = 1e-08;

// ((prob − P) × odds) ÷ (1 − Q) over the node's own frontier.
void recomputeResidualRevenue(ProgramState& state, Node& node) {
    state.probOfChosen = 0;
    state.oddsQuotientOfChosen = 0;
    computeChosen(state, node, node);
    node.revenue = divideOrThrow((node.prob - state.probOfChosen) * node.odds,
                                 1 - state.oddsQuotientOfChosen,
                                 "zbytkový výnos možnosti „" + node.name + "“");
}

bool isDirectChild(const Node& node, const Node& candidate) {
    for (const auto& child : node.children)
        if (child.get() == &candidate)
            return true;
    return false;
}

} // namespace

void resetTree(Node& node) {
    node.chosen = false;
    node.revenue = node.prob * node.odds;
    node.amount = 0;
    for (auto& child : node.children)
        resetTree(*child);
}

void computeChosen(ProgramState& state, const Node& node, const Node& rootNode) {
    for (const auto& child : node.children) {
        if (child->chosen) {
            state.probOfChosen += child->prob;
            state.oddsQuotientOfChosen += rootNode.odds / child->odds;
        } else {
            computeChosen(state, *child, rootNode);
        }
    }
}

void recomputeC(ProgramState& state) {
    state.probOfChosen = 0;
    state.oddsQuotientOfChosen = 0;
    computeChosen(state, *state.root, *state.root);
    state.c = Reserve::fromDouble(divideOrThrow(state.root->prob - state.probOfChosen,
                                                1 - state.oddsQuotientOfChosen,
                                                "rezerva"));
}

void recomputeRevenue(ProgramState& state, Node& node, Node& chosenNode) {
    state.probOfChosen = 0;
    state.oddsQuotientOfChosen = 0;
    if (&node != &chosenNode)
        recomputeResidualRevenue(state, node);
    if (isDirectChild(node, chosenNode)) {
        // The chosen node's siblings keep their revenues: their frontiers did not change.
        recomputeRevenue(state, chosenNode, chosenNode);
        return;
    }
    for (auto& child : node.children)
        recomputeRevenue(state, *child, chosenNode);
}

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

void addToPriorityQueue(ProgramState& state, Node& node) {
    auto& queue = state.priorityQueue;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if ((*it)->revenue < node.revenue) {
            queue.insert(it, &node);
            return;
        }
    }
    queue.push_back(&node);
}

void findFirstRevenues(ProgramState& state) {
    for (auto& child : state.root->children)
        if (Node* best = findBestRevenue(*child, 0))
            addToPriorityQueue(state, *best);
}

bool findSubTree(const Node& node, const Node& first) {
    if (&node == &first)
        return true;
    for (const auto& child : node.children)
        if (findSubTree(*child, first))
            return true;
    return false;
}

void startSearch(ProgramState& state) {
    state.priorityQueue.clear();
    state.c = Reserve::integerOne();
    resetTree(*state.root);
    findFirstRevenues(state);
}

Node* chooseNext(ProgramState& state) {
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
    for (auto& child : state.root->children) {
        if (findSubTree(*child, candidate)) {
            subtree = child.get();
            break;
        }
    }
    recomputeRevenue(state, *subtree, candidate);
    if (Node* best = findBestRevenue(*subtree, 0))
        addToPriorityQueue(state, *best);
    recomputeC(state);
    return &candidate;
}

void findStrategy(ProgramState& state) {
    startSearch(state);
    while (chooseNext(state) != nullptr) {
    }
}
