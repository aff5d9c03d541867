#pragma once

#include "standin/core/GameMessages.h"
#include "standin/game/rules/Decision.h"

#include <optional>

namespace standin {

/// A decision as the client sees it. The ways to play a card appear only once the card is picked up; picking it up and
/// putting it back are no moves, and the rules never hear of them.
class OptionMenu {
public:
    explicit OptionMenu(Decision decision) : m_decision(std::move(decision)) {}

    OptionList GetList(std::int32_t playerID) const;

    /// Takes an option of the list. Gives the choice that it stands for, or none if it only changed the list.
    std::optional<Choice> Select(const GameOption& option);

private:
    std::vector<Choice> GetEntries() const;

    Decision m_decision;
    std::optional<std::uint16_t> m_pickedUp;
};

} // namespace standin
