/*
 * Registers with the LocalizationService on creation and answers font lookups by a linear search,
 * where the first entry for a language wins even if its fonts are null.
 */
#include "framework/localization/LocalizationDefaultFonts.h"

#include "framework/localization/LocalizationService.h"

#include <algorithm>

namespace kestrovan {

std::optional<LocalizationDefaultFonts::Fonts> LocalizationDefaultFonts::GetDefaultFonts(Languages language) const {
    const auto entry = std::ranges::find(m_defaultFonts, language, &LocalizationLanguageSub::language);
    if (entry == m_defaultFonts.end())
        return std::nullopt;
    return Fonts{entry->font, entry->richFont};
}

void LocalizationDefaultFonts::OnCreate() {
    // The first call to Instance also loads the texts.
    LocalizationService::Instance(GetEngine()).AddDefaultFontController(*this);
}

} // namespace kestrovan
