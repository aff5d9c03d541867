#pragma once

#include "standin/game/Types.h"

#include <string>
#include <vector>

namespace standin {

/// One answer to a decision.
struct Choice {
    SelectionHint hint = SelectionHint::None;
    std::uint16_t subject = 0; ///< The instance id of the card, country or token, if there is one.
    /// The option with which a player must first pick the card up; none for a choice that is offered outright.
    SelectionHint pickUp = SelectionHint::None;
};

/// A question that the rules put to one side.
struct Decision {
    Side side = Side::NONE;
    std::string prompt;
    std::vector<Choice> choices;

    template <class Id>
    void Add(SelectionHint hint, Id subject, SelectionHint pickUp = SelectionHint::None) {
        choices.push_back({hint, ToNumber(subject), pickUp});
    }
    void Add(SelectionHint hint) { choices.push_back({hint}); }
};

class Board;
class Table;

} // namespace standin
