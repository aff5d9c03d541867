/*
 * Decodes UTF-8 into characters of one size and style, without colours, links or sprites;
 * ReadCodePoint advances the offset that drives the loop.
 */
#include "engine/text/StyledText.h"

#include "engine/text/Utf8.h"

namespace engine {

StyledText StyledText::FromPlainText(std::string_view text, float size, FontStyle style) {
    StyledText styled;
    styled.characters.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        styled.characters.push_back({.codePoint = ReadCodePoint(text, offset), .size = size, .style = style});
    return styled;
}

} // namespace engine
