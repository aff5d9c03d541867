/*
 * Parses the markup and writes it back as plain text, adding marks where a link begins or ends and
 * before styled characters outside links.
 */
#include "tests/support/ShownText.h"

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <optional>

namespace test {
namespace {

constexpr float k_size = 18;

} // namespace

std::string DescribeShownText(std::string_view markup) {
    const engine::StyledText parsed = engine::ParseRichText(markup, k_size);
    std::u32string description;
    std::optional<std::uint32_t> link;
    for (const engine::StyledCharacter& character : parsed.characters) {
        // Going straight from one link to another closes the first and opens the second: "x" in
        // link `a` and then "y" in link `b` give `[a:x][b:y]`.
        if (character.link != link) {
            if (link)
                description += U']';
            if (character.link)
                description += U'[' + engine::DecodeUtf8(parsed.links[*character.link].id) + U':';
            link = character.link;
        }
        const bool bStyled =
            character.size != k_size || character.style != engine::FontStyle{} || character.color || character.sprite;
        if (!character.link && bStyled)
            description += U'*';
        if (character.codePoint != U'\u2060')
            description += character.codePoint == U'\u2236'   ? U':'
                           : character.codePoint == U'\u2775' ? U'}'
                                                              : character.codePoint;
    }
    // A link that runs to the last character meets no change in the loop, so it is closed here.
    if (link)
        description += U']';
    return engine::EncodeUtf8(description);
}

} // namespace test
