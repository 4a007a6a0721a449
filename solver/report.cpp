#include "solver/report.h"

#include "solver/frontier.h"
#include "solver/number_display.h"
#include "solver/zero_denominator_error.h"

namespace {

// Computes the stakes of the chosen options below and including `node`, given
// the running wealth `sum` (the reserve plus amount × odds of every chosen
// node above), and appends their lines in preorder.
void getAmount(SearchState& state, Node& node, double sum, std::string& text) {
    if (node.chosen) {
        const FrontierSums frontier = sumFrontier(state, node);
        node.amount =
            divideOrThrow(node.prob - frontier.prob, 1 - frontier.oddsQuotient, "sázka na možnost „" + node.name + "“")
            - (sum / node.odds);
        // The name is plain data appended as it stands, never a format.
        text += "Vsadit na možnost ";
        text += node.name;
        text += " s kurzem ";
        text += displayNumber(node.odds);
        text += " částku: ";
        text += displayNumber(roundTo6(node.amount));
        text += '\n';
    }
    for (auto& child : node.children)
        getAmount(state, *child, sum + node.amount * node.odds, text);
}

} // namespace

std::string reserveLine(const Reserve& reserve) { return "Nevsadit částku: " + displayReserve(reserve); }

void writeReport(OptionTree& tree, SearchState& state, std::string& text) {
    getAmount(state, *tree.root, state.c.value, text);
    text += reserveLine(state.c);
}
