#include "reference/reference_solver.h"

#include <deque>

#include "solver/number_display.h"
#include "solver/zero_denominator_error.h"

namespace reference {

namespace {

constexpr double kTolerance = 1e-08;

// The queue of the reference: a plain list scanned from the front.
std::deque<Node*> queue;

void resetTree(Node& node) {
    node.chosen = false;
    node.revenue = node.prob * node.odds;
    node.amount = 0;
    for (auto& child : node.children)
        resetTree(*child);
}

void computeChosen(SearchState& state, const Node& node, const Node& rootNode) {
    for (const auto& child : node.children) {
        if (child->chosen) {
            state.probOfChosen += child->prob;
            state.oddsQuotientOfChosen += rootNode.odds / child->odds;
        } else {
            computeChosen(state, *child, rootNode);
        }
    }
}

void recomputeC(OptionTree& tree, SearchState& state) {
    state.probOfChosen = 0;
    state.oddsQuotientOfChosen = 0;
    computeChosen(state, *tree.root, *tree.root);
    state.c = Reserve::fromDouble(
        divideOrThrow(tree.root->prob - state.probOfChosen, 1 - state.oddsQuotientOfChosen, "rezerva"));
}

bool isDirectChild(const Node& node, const Node& candidate) {
    for (const auto& child : node.children)
        if (child.get() == &candidate)
            return true;
    return false;
}

void recomputeRevenue(SearchState& state, Node& node, Node& chosenNode) {
    state.probOfChosen = 0;
    state.oddsQuotientOfChosen = 0;
    if (&node != &chosenNode) {
        computeChosen(state, node, node);
        node.revenue = divideOrThrow((node.prob - state.probOfChosen) * node.odds, 1 - state.oddsQuotientOfChosen,
                                     "zbytkový výnos možnosti „" + node.name + "“");
    }
    if (isDirectChild(node, chosenNode)) {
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

void addToPriorityQueue(Node& node) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if ((*it)->revenue < node.revenue) {
            queue.insert(it, &node);
            return;
        }
    }
    queue.push_back(&node);
}

bool findSubTree(const Node& node, const Node& first) {
    if (&node == &first)
        return true;
    for (const auto& child : node.children)
        if (findSubTree(*child, first))
            return true;
    return false;
}

void getAmount(SearchState& state, Node& node, double sum, std::string& text) {
    state.probOfChosen = 0;
    state.oddsQuotientOfChosen = 0;
    if (node.chosen) {
        computeChosen(state, node, node);
        node.amount = divideOrThrow(node.prob - state.probOfChosen, 1 - state.oddsQuotientOfChosen,
                                    "sázka na možnost „" + node.name + "“")
                      - (sum / node.odds);
        text += "Vsadit na možnost " + node.name + " s kurzem " + displayNumber(node.odds)
                + " částku: " + displayNumber(roundTo6(node.amount)) + "\n";
    }
    for (auto& child : node.children)
        getAmount(state, *child, sum + node.amount * node.odds, text);
}

} // namespace

void startSearch(OptionTree& tree, SearchState& state) {
    queue.clear();
    state.c = Reserve::integerOne();
    resetTree(*tree.root);
    for (auto& child : tree.root->children)
        if (Node* best = findBestRevenue(*child, 0))
            addToPriorityQueue(*best);
}

Node* chooseNext(OptionTree& tree, SearchState& state) {
    if (queue.empty())
        return nullptr;
    const double reserve = state.c.value;
    if (!(kTolerance < reserve) || !(reserve < queue.front()->revenue - kTolerance))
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
        addToPriorityQueue(*best);
    recomputeC(tree, state);
    return &candidate;
}

void findStrategy(OptionTree& tree, SearchState& state) {
    startSearch(tree, state);
    while (chooseNext(tree, state) != nullptr) {
    }
}

std::vector<Node*> queuedNodes() { return {queue.begin(), queue.end()}; }

void writeReport(OptionTree& tree, SearchState& state, std::string& text) {
    getAmount(state, *tree.root, state.c.value, text);
    text += "Nevsadit částku: " + displayReserve(state.c);
}

} // namespace reference
