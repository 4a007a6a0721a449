#include "solver/frontier.h"

std::vector<std::size_t> frontierOf(const PreorderLayout& layout, const PositionSet& chosen, std::size_t position) {
    // The next chosen position after a frontier node's subtree is the next
    // frontier node.
    const std::size_t end = layout.end(position);
    std::vector<std::size_t> frontier;
    for (std::size_t next = chosen.nextFrom(position + 1); next != PositionSet::kNone && next < end;
         next = chosen.nextFrom(layout.end(next)))
        frontier.push_back(next);
    return frontier;
}
