#pragma once

#include "engine/core/Component.h"
#include "framework/localization/LocalizationLanguageSub.h"

#include <optional>
#include <vector>

namespace kestrovan {

/// The scene's fonts per language, for the labels that name none of their own.
class LocalizationDefaultFonts final : public engine::Component {
public:
    struct Fonts {
        const engine::Font* font = nullptr;
        const engine::Font* richFont = nullptr;
    };

    /// The fonts of the first entry for the language, or none.
    std::optional<Fonts> GetDefaultFonts(Languages language) const;

    std::vector<LocalizationLanguageSub> m_defaultFonts;

private:
    void OnCreate() override;
};

} // namespace kestrovan
