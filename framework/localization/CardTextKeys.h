#pragma once

#include <string>
#include <string_view>

namespace kestrovan {

/// The keys of a card's title and event text in the worksheet "Cards", made from the name of the card's face art
/// (`card_template` of its record), which is all that the client knows of a card before it is drawn.
inline std::string GetCardTitleKey(std::string_view cardTemplate) {
    return std::string(cardTemplate) + "_Title";
}
inline std::string GetCardTextKey(std::string_view cardTemplate) {
    return std::string(cardTemplate) + "_Text";
}

} // namespace kestrovan
