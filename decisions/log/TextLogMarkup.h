#pragma once

#include <string>
#include <string_view>

namespace kestrovan {

/// Turns the library's log markup into the rich text of a log line: a card's name and a country's name become links
/// in their colours, and everything else shows as it stands, so that no name a player chose can open a tag or a link.
class TextLogMarkup {
public:
    /// A message field read as UTF-8 within its bounds, every byte that is no part of a character replaced.
    static std::string ReadMessage(std::string_view field);

    /// Tabs become three spaces and line breaks vanish; then the text is escaped but for the library's card and
    /// country tags with an id, which become links. A closing tag closes an open link and is text otherwise; an
    /// opening tag closes the link before it, and the end of the line closes the last one. The name in a link is
    /// escaped for key markup too.
    static std::string ConvertLinks(std::string_view message, std::string_view cardColorTag,
                                    std::string_view countryColorTag);
};

} // namespace kestrovan
