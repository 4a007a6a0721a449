#include "solver/report.h"

#include "solver/number_display.h"
#include "solver/search.h"
#include "solver/zero_denominator_error.h"

void getAmount(ProgramState& state, Node& node, double sum, std::string& text) {
    state.probOfChosen = 0;
    state.oddsQuotientOfChosen = 0;
    if (node.chosen) {
        computeChosen(state, node, node);
        node.amount = divideOrThrow(node.prob - state.probOfChosen, 1 - state.oddsQuotientOfChosen,
                                    "sázka na možnost „" + node.name + "“")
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

std::string reserveLine(const Reserve& reserve) {
    return "Nevsadit částku: " + displayReserve(reserve);
}

void writeReport(ProgramState& state, std::string& text) {
    getAmount(state, *state.root, state.c.value, text);
    text += reserveLine(state.c);
}
