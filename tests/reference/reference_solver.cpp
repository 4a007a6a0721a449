#include "reference/reference_solver.h"

#include <cmath>
#include <deque>
#include <set>
#include <stdexcept>

#include "reference/reference_display.h"
#include "solver/action_errors.h"

namespace reference {

namespace {

constexpr double kTolerance = 1e-08;

// The program-wide state of the procedure. The queue is a plain list
// scanned from the front.
std::deque<Node*> queue;
std::set<const Node*> passedOver; // candidates whose stake would overdraw their chosen ancestor
double c = 1;                     // the reserve
bool cIsIntegerOne = true;        // until the first choice
double probOfChosen = 0;          // P
double oddsQuotientOfChosen = 0;  // Q

// The two ways the action stops. The errors are the ones the action catches
// (runFindStrategy); the tests compare the diagnostics word for word. `what`
// is being computed, for `option` when given.
std::string computing(const char* what, const Node* option) {
    return option == nullptr ? what : std::string(what) + " „" + option->name + "“";
}

double divide(double numerator, double denominator, const char* what, const Node* option = nullptr) {
    if (denominator == 0)
        throw ZeroDenominatorError("Dělení nulou (1 − Q = 0) při výpočtu: " + computing(what, option));
    return numerator / denominator;
}

void requireFinite(double value, const char* what, const Node* option = nullptr) {
    if (!std::isfinite(value))
        throw NonFiniteNumberError("Výsledek není konečné číslo (kurzy jsou na výpočet příliš velké) při výpočtu: "
                                   + computing(what, option));
}

// The residual revenue of `node` whose chosen nodes below it sum to P and Q.
double residualRevenue(const Node& node, double P, double Q) {
    return divide((node.prob - P) * node.odds, 1 - Q, "zbytková hodnota možnosti", &node);
}

// Nothing chosen: every revenue is the residual revenue over no chosen node.
void resetTree(Node& node) {
    node.chosen = false;
    node.revenue = residualRevenue(node, 0, 0);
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
    c = divide(tree.root->prob - probOfChosen, 1 - oddsQuotientOfChosen, "rezerva");
    cIsIntegerOne = false;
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
        node.revenue = residualRevenue(node, probOfChosen, oddsQuotientOfChosen);
    }
    if (isDirectChild(node, chosenNode)) {
        recomputeRevenue(chosenNode, chosenNode);
        return;
    }
    for (auto& child : node.children)
        recomputeRevenue(*child, chosenNode);
}

// Whether `node` may still be chosen in this search.
bool isCandidate(const Node& node) { return !node.chosen && !passedOver.contains(&node); }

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

// The path from `node` down to `target`, both included, or false when
// `target` is not in its subtree.
bool pathTo(Node& node, const Node& target, std::vector<Node*>& path) {
    path.push_back(&node);
    if (&node == &target)
        return true;
    for (auto& child : node.children)
        if (pathTo(*child, target, path))
            return true;
    path.pop_back();
    return false;
}

// Whether choosing `candidate` would turn 1 − Q of its nearest chosen
// ancestor below zero, the root left out: Q over that ancestor's frontier as
// it would be with the candidate chosen, added up as always.
bool overdrawsChosenAncestor(Node& subtree, Node& candidate) {
    std::vector<Node*> path;
    pathTo(subtree, candidate, path);
    path.pop_back(); // the candidate itself
    Node* owner = nullptr;
    for (Node* ancestor : path)
        if (ancestor->chosen)
            owner = ancestor;
    if (owner == nullptr)
        return false;
    candidate.chosen = true;
    probOfChosen = 0;
    oddsQuotientOfChosen = 0;
    computeChosen(*owner, *owner);
    candidate.chosen = false;
    return 1 - oddsQuotientOfChosen < 0;
}

void getAmount(Node& node, double sum, std::string& text) {
    probOfChosen = 0;
    oddsQuotientOfChosen = 0;
    if (node.chosen) {
        computeChosen(node, node);
        node.amount =
            divide(node.prob - probOfChosen, 1 - oddsQuotientOfChosen, "sázka na možnost", &node) - (sum / node.odds);
        requireFinite(node.odds, "kurz možnosti", &node);
        requireFinite(node.amount, "sázka na možnost", &node);
        text += "Vsadit na možnost " + node.name + " s kurzem " + displayNumber(node.odds)
                + " částku: " + displayStake(node.amount) + "\n";
    }
    for (auto& child : node.children)
        getAmount(*child, sum + node.amount * node.odds, text);
}

void startSearch(OptionTree& tree) {
    queue.clear();
    passedOver.clear();
    c = 1;
    cIsIntegerOne = true;
    resetTree(*tree.root);
    for (auto& child : tree.root->children)
        if (Node* best = findBestRevenue(*child, 0))
            addToPriorityQueue(*best);
}

// The first child of the root whose subtree holds `candidate`.
Node& subtreeOf(OptionTree& tree, const Node& candidate) {
    for (auto& child : tree.root->children)
        if (findSubTree(*child, candidate))
            return *child;
    throw std::logic_error("a candidate outside the tree");
}

// The loop's tests: a candidate waits, 10^-8 < c and c < revenue − 10^-8.
bool frontMayBeChosen() { return !queue.empty() && kTolerance < c && c < queue.front()->revenue - kTolerance; }

Node* chooseNext(OptionTree& tree) {
    while (frontMayBeChosen()) {
        Node& candidate = *queue.front();
        queue.pop_front();
        Node& subtree = subtreeOf(tree, candidate);
        if (overdrawsChosenAncestor(subtree, candidate)) {
            passedOver.insert(&candidate);
        } else {
            candidate.chosen = true;
            recomputeRevenue(subtree, candidate);
        }
        if (Node* best = findBestRevenue(subtree, 0))
            addToPriorityQueue(*best);
        if (candidate.chosen) {
            recomputeC(tree);
            return &candidate;
        }
    }
    return nullptr;
}

} // namespace

void findStrategy(OptionTree& tree) {
    startSearch(tree);
    while (chooseNext(tree) != nullptr) {
    }
}

void clearStakes(Node& node) {
    node.amount = 0;
    for (auto& child : node.children)
        clearStakes(*child);
}

Reserve reserve() { return cIsIntegerOne ? Reserve::integerOne() : Reserve::fromDouble(c); }
std::vector<Node*> queuedNodes() { return {queue.begin(), queue.end()}; }

void writeReport(OptionTree& tree, std::string& text) {
    requireFinite(c, "rezerva");
    getAmount(*tree.root, c, text);
    text += "Nevsadit částku: " + displayReserve(cIsIntegerOne, c);
}

} // namespace reference
