/*
 * Feeds each frontier member's probability and odds, with the owner's odds, into one FrontierSums
 * in walk order.
 */
#include "solver/frontier.h"

FrontierSums sumFrontierOf(const PreorderLayout& layout, const PositionSet& chosen, std::size_t position) {
    const double ownerOdds = layout.odds(position);
    FrontierSums sums;
    forEachFrontierMember(layout, chosen, position,
                          [&](std::size_t member) { sums.add(ownerOdds, layout.prob(member), layout.odds(member)); });
    return sums;
}
