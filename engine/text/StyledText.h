#pragma once

#include "engine/math/Color.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What `<link="id">text</link>` holds. The text is without markup.
struct TextLink {
    std::string id;
    std::string text;

    bool operator==(const TextLink&) const = default;
};

/// One character or inline sprite, with everything that markup says about it.
struct StyledCharacter {
    char32_t codePoint = 0;
    float size = 0;
    FontStyle style;
    std::optional<Color> color;
    /// An index into StyledText::links.
    std::optional<std::uint32_t> link;
    /// An index into StyledText::sprites.
    std::optional<std::uint32_t> sprite;
};

/// A text whose markup has been read.
struct StyledText {
    /// Holds the place of an inline sprite among the characters.
    static constexpr char32_t k_spriteCodePoint = U'\uFFFC';

    std::vector<StyledCharacter> characters;
    std::vector<TextLink> links;
    /// The names of the inline sprites.
    std::vector<std::string> sprites;

    /// Takes every character as it stands.
    static StyledText FromPlainText(std::string_view text, float size, FontStyle style = {});
};

} // namespace engine
