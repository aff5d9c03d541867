/*
 * Keeps fonts in the order they are given and resolves a request in steps: the exact language,
 * then the entry for any language, then the built-in font. A lookup therefore always yields a
 * font.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Engine.h"

namespace engine {

FontLibrary& FontLibrary::Install(Engine& engine) {
    FontLibrary* library = engine.GetServices().Find<FontLibrary>();
    return library ? *library : engine.GetServices().Emplace<FontLibrary>();
}

FontLibrary& FontLibrary::Of(Engine& engine) {
    return engine.GetServices().Get<FontLibrary>();
}

// Appends without removing the entry it overrides, because labels may still point at the earlier
// font.
void FontLibrary::SetFont(LabelKind kind, std::string_view language, std::shared_ptr<const Font> font) {
    m_entries.push_back({kind, std::string(language), std::move(font)});
}

const Font& FontLibrary::GetFont(LabelKind kind, std::string_view language) const {
    const Font* font = FindFont(kind, language);
    if (!font)
        font = FindFont(kind, k_anyLanguage);
    return font ? *font : m_builtInFont;
}

// Searches from the back to find the latest entry. One that holds a null font gives null too,
// which sends `GetFont` on to its next choice.
const Font* FontLibrary::FindFont(LabelKind kind, std::string_view language) const {
    const auto entry = std::find_if(m_entries.rbegin(), m_entries.rend(), [&](const Entry& candidate) {
        return candidate.kind == kind && candidate.language == language;
    });
    return entry == m_entries.rend() ? nullptr : entry->font.get();
}

} // namespace engine
