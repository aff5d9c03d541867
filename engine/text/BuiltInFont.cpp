#include "engine/text/BuiltInFont.h"

#include "engine/text/CharacterClasses.h"

namespace engine {

float BuiltInFont::GetAdvance(char32_t codePoint, FontStyle) const {
    return IsChineseOrJapanese(codePoint) ? k_wideAdvance : k_narrowAdvance;
}

} // namespace engine
