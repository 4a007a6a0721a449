#include "reference/reference_solver.h"

#include <deque>

#include "solver/number_display.h"
#include "solver/zero_denominator_error.h"

namespace reference {

namespace {

constexpr double kTolerance = 1e-08;

// The program-wide state of the procedure. The queue is a plain list
// scanned from the front.
std::deque<Node*> queue;
Reserve c;
double probOfChosen = 0;         // P
double oddsQuotientOfChosen = 0; // Q

void resetTree(Node& node) {
    node.chosen = false;
    node.revenue = node.prob * node.odds;
    node.amount = 0;
    for (auto& child : node.children)
        resetTree(*child);
}

void computeChosen(const Node& node, const Node& rootNode) {
    for (const auto& child : node.children) {
        if (child->chosen) {
            probOfChosen += child->prob;
            oddsQuotientOfChosen += rootNode.odds / child->odds;
        } else {
            computeChosen(*child, rootNode);
        }
    }
}

void recomputeC(OptionTree& tree) {
    probOfChosen = 0;
    oddsQuotientOfChosen = 0;
    computeChosen(*tree.root, *tree.root);
    c = Reserve::fromDouble(divideOrThrow(tree.root->prob - probOfChosen, 1 - oddsQuotientOfChosen, "rezerva"));
}

bool isDirectChild(const Node& node, const Node& candidate) {
    for (const auto& child : node.children)
        if (child.get() == &candidate)
            return true;
    return false;
}

void recomputeRevenue(Node& node, Node& chosenNode) {
    probOfChosen = 0;
    oddsQuotientOfChosen = 0;
    if (&node != &chosenNode) {
        computeChosen(node, node);
        node.revenue = divideOrThrow((node.prob - probOfChosen) * node.odds, 1 - oddsQuotientOfChosen,
                                     "zbytkový výnos možnosti „" + node.name + "“");
    }
    if (isDirectChild(node, chosenNode)) {
        recomputeRevenue(chosenNode, chosenNode);
        return;
    }
    for (auto& child : node.children)
        recomputeRevenue(*child, chosenNode);
}

// Whether `node` may still be chosen in this search.
bool isCandidate(const Node& node) { return !node.chosen; }

Node* findBestRevenue(Node& node, double max) {
    Node* best = nullptr;
    if (isCandidate(node) && node.revenue >= max) {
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

void getAmount(Node& node, double sum, std::string& text) {
    probOfChosen = 0;
    oddsQuotientOfChosen = 0;
    if (node.chosen) {
        computeChosen(node, node);
        node.amount =
            divideOrThrow(node.prob - probOfChosen, 1 - oddsQuotientOfChosen, "sázka na možnost „" + node.name + "“")
            - (sum / node.odds);
        text += "Vsadit na možnost " + node.name + " s kurzem " + displayNumber(node.odds)
                + " částku: " + displayNumber(roundTo6(node.amount)) + "\n";
    }
    for (auto& child : node.children)
        getAmount(*child, sum + node.amount * node.odds, text);
}

void startSearch(OptionTree& tree) {
    queue.clear();
    c = Reserve::integerOne();
    resetTree(*tree.root);
    for (auto& child : tree.root->children)
        if (Node* best = findBestRevenue(*child, 0))
            addToPriorityQueue(*best);
}

Node* chooseNext(OptionTree& tree) {
    if (queue.empty())
        return nullptr;
    const double reserve = c.value;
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
    recomputeRevenue(*subtree, candidate);
    if (Node* best = findBestRevenue(*subtree, 0))
        addToPriorityQueue(*best);
    recomputeC(tree);
    return &candidate;
}

} // namespace

void findStrategy(OptionTree& tree, SearchState& /*unused*/) {
    startSearch(tree);
    while (chooseNext(tree) != nullptr) {
    }
}

Reserve reserve() { return c; }
std::vector<Node*> queuedNodes() { return {queue.begin(), queue.end()}; }

void writeReport(OptionTree& tree, SearchState& /*unused*/, std::string& text) {
    getAmount(*tree.root, c.value, text);
    text += "Nevsadit částku: " + displayReserve(c);
}

} // namespace reference
