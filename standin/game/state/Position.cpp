/*
 * Builds the starting position by walking the world's lists in order, so that a country's status
 * has the same index as the country itself.
 */
#include "standin/game/state/Position.h"

namespace standin {

Position MakeEmptyPosition(const World& world) {
    Position position;
    for (const Country& country : world.countries)
        position.countries.push_back({.governance = country.governance});
    for (const Card& card : world.cards)
        position.cards.push_back({card.id, Pile::Draw});
    for (const Token& token : world.tokens)
        position.tokens.push_back({token.id, token.start, token.IsConcealed()});
    return position;
}

} // namespace standin
