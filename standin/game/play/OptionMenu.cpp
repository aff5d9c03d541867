/*
 * Turns a decision's choices into the list that a player picks from. `GetList` builds it anew from
 * `m_pickedUp`, and `Select` either changes that card or gives back a choice, so the caller needs
 * a new list after a pick-up or a put-back.
 */
#include "standin/game/play/OptionMenu.h"

#include <algorithm>

namespace standin {

// The client picks a card up by taking the first option that names it, so the pick-ups come first.
std::vector<Choice> OptionMenu::GetEntries() const {
    std::vector<Choice> entries;
    const auto needsPickUp = [](const Choice& choice) { return choice.pickUp != SelectionHint::None; };
    if (m_pickedUp) {
        std::ranges::copy_if(m_decision.choices, std::back_inserter(entries),
                             [&](const Choice& choice) { return needsPickUp(choice) && choice.subject == m_pickedUp; });
        // Without this entry a picked-up card could not be changed for another.
        entries.push_back({SelectionHint::PutBackCard, *m_pickedUp});
        return entries;
    }
    for (const Choice& choice : m_decision.choices) {
        // Several ways to play one card share one pick-up: two such choices for card 7 add it
        // once.
        if (needsPickUp(choice) && std::ranges::count(entries, choice.subject, &Choice::subject) == 0)
            entries.push_back({choice.pickUp, choice.subject});
    }
    std::ranges::remove_copy_if(m_decision.choices, std::back_inserter(entries), needsPickUp);
    return entries;
}

OptionList OptionMenu::GetList(std::int32_t playerID) const {
    OptionList list{playerID, m_decision.prompt};
    // The list's size before each push numbers the options 0, 1, 2 in order.
    for (const Choice& entry : GetEntries())
        list.options.push_back({static_cast<std::int32_t>(list.options.size()), entry.subject, entry.hint});
    return list;
}

std::optional<Choice> OptionMenu::Select(const GameOption& option) {
    switch (option.selectionHint) {
    case SelectionHint::PickUpCard:
    case SelectionHint::PickUpResolvingCard: m_pickedUp = option.selectionID; return std::nullopt;
    case SelectionHint::PutBackCard: m_pickedUp.reset(); return std::nullopt;
    default: return Choice{option.selectionHint, option.selectionID};
    }
}

} // namespace standin
