#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string_view>

namespace engine {
class RichLabel;
}

namespace kestrovan {

class AnimationLocator;
class ColorByFaction;

/// One line of the end-of-turn summary: a text in a side's colour, with a track's icon or none.
class ActionPopup_EndTurn_Cell final : public engine::Component {
public:
    /// `colorizerIndex` is a side: 1 Jihadist, 2 US.
    void SetText(std::string_view text, std::uint32_t colorizerIndex);
    void AddToken(engine::SceneObject& icon);

    engine::Handle<engine::RichLabel> m_text;
    engine::Handle<engine::SceneObject> m_tokenRoot;
    engine::Handle<AnimationLocator> m_tokenLocator;
    engine::Handle<ColorByFaction> m_colorizer;
};

} // namespace kestrovan
