#include "shapes.h"

#include <string>

namespace {

// A spread of "value" factors between 0.9 and 1.6: odds are value ÷ prob, so a
// good share of the options is worth a bet and each pass changes the reserve.
double valueFor(std::size_t i) { return 0.9 + static_cast<double>((i * 37) % 71) / 100.0; }

// "O17": built by appending, which GCC 12 does not misread as an overlapping copy.
std::string optionName(std::size_t i) {
    std::string name = "O";
    name += std::to_string(i);
    return name;
}

} // namespace

void buildFlat(OptionTree& tree, std::size_t count) {
    const double prob = 0.95 / static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i)
        updateTree(tree, 0, optionName(i), valueFor(i) / prob, prob);
}

void buildBushy(OptionTree& tree, std::size_t count) {
    std::size_t parent = 0;
    std::size_t added = 0;
    while (added < count) {
        const std::size_t branching = 4 + parent % 5;
        const double prob = tree.optionNodes[parent]->prob * 0.9 / static_cast<double>(branching);
        for (std::size_t k = 0; k < branching && added < count; ++k, ++added)
            updateTree(tree, parent, optionName(added), valueFor(added) / prob, prob);
        ++parent;
    }
}

void buildChain(OptionTree& tree, std::size_t count) {
    double prob = 0.9;
    const double shrink = 1 - 1 / static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i) {
        updateTree(tree, i, optionName(i), 1.3 / prob, prob);
        prob *= shrink;
    }
}

void buildDeepChain(OptionTree& tree, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const bool good = i + 10 == count;
        updateTree(tree, i, optionName(i), good ? 4.0 : 1.0, good ? 0.5 : 0.6);
    }
}
