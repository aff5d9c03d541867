#pragma once

#include "board/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace engine {
class Image;
class RichLabel;
} // namespace engine

namespace kestrovan {

class AnimationLocator;
class UILocalizedText;

/// A row of the game-over summary: a country that decided the game, its resources and its governance.
class DetailsPopup_GameOverCell final : public engine::Component {
public:
    /// Returns the country's resources with their adjustments.
    std::int32_t SetCountryData(KestrovanGame& game, std::int32_t countryInstanceID);

    engine::Handle<engine::SceneObject> m_oilIcon;
    engine::Handle<engine::RichLabel> m_resourceValue;
    engine::Handle<engine::Image> m_resourceImage;
    /// Indexed by the country's base resources.
    std::vector<engine::Color> m_resourceColors;
    engine::Handle<UILocalizedText> m_countryName;
    engine::Handle<AnimationLocator> m_goverenceLocator;
};

} // namespace kestrovan
