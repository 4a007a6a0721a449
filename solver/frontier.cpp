#include "solver/frontier.h"

std::vector<std::size_t> frontierOf(const PreorderLayout& layout, const PositionSet& chosen, std::size_t position) {
    std::vector<std::size_t> frontier;
    forEachFrontierMember(layout, chosen, position, [&](std::size_t member) { frontier.push_back(member); });
    return frontier;
}
