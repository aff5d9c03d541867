/*
 * Looks up countries and tokens by the position that follows from their id, cards by binary
 * search, and names by a scan from the front.
 */
#include "standin/game/world/World.h"

#include <algorithm>

namespace standin {
namespace {

template <class T>
const T* FindByName(const std::vector<T>& items, std::string_view name) {
    const auto item = std::ranges::find(items, name, &T::name);
    return item == items.end() ? nullptr : &*item;
}

} // namespace

// The index is unsigned, so an id below the first wraps round to a huge one and also gives null.
const Country* World::Find(CountryId id) const {
    return GetIndex(id) < countries.size() ? &Get(id) : nullptr;
}

const Token* World::Find(TokenId id) const {
    return GetIndex(id) < tokens.size() ? &Get(id) : nullptr;
}

// Relies on the cards being sorted by id. For an id in a gap the search lands on the next higher
// card, hence the comparison.
const Card* World::Find(CardId id) const {
    const auto card = std::ranges::lower_bound(cards, id, {}, &Card::id);
    return card != cards.end() && card->id == id ? &*card : nullptr;
}

const Country* World::FindCountry(std::string_view name) const {
    return FindByName(countries, name);
}

const Card* World::FindCard(std::string_view name) const {
    return FindByName(cards, name);
}

// Numbers count from 1, so 2 gives `scenarios[1]`. There must be at least one scenario to fall
// back on.
const Scenario& World::GetScenario(std::uint32_t number) const {
    return number >= 1 && number <= scenarios.size() ? scenarios[number - 1] : scenarios.front();
}

} // namespace standin
