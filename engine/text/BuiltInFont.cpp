/*
 * Derives each width from the character's class alone, so the style makes no difference to the
 * layout.
 */
#include "engine/text/BuiltInFont.h"

#include "engine/text/CharacterClasses.h"

namespace engine {

float BuiltInFont::GetAdvance(char32_t codePoint, FontStyle) const {
    if (IsZeroWidth(codePoint))
        return 0;
    return IsChineseOrJapanese(codePoint) ? k_wideAdvance : k_narrowAdvance;
}

} // namespace engine
