#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/draw/Sprite.h"
#include "engine/ui/events/ColorBlock.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
class Button;
class Image;
class RichLabel;
class Toggle;
} // namespace engine

namespace kestrovan {

/// Recolours a set of UI elements by an index, as a rule a faction (`EPlayer`: 1 Jihadist, 2 US). Each entry acts only
/// when the index lies within its own list of colours, pictures or controllers, and elements that have gone are
/// skipped.
class ColorByFaction final : public engine::Component {
public:
    struct ColorizeImageTextEntry {
        std::vector<engine::Color> Faction_colors;
        std::vector<engine::Handle<engine::Image>> images;
        std::vector<engine::Handle<engine::RichLabel>> textFields;
    };
    struct ColorizeButtonEntry {
        std::vector<engine::ColorBlock> Faction_colors;
        std::vector<engine::Handle<engine::Button>> buttons;
        std::vector<engine::Handle<engine::Toggle>> toggles;
    };
    struct ImageReplacementEntry {
        std::vector<engine::Sprite> Faction_images;
        std::vector<engine::Handle<engine::Image>> images;
    };
    struct AnimatorReplacementEntry {
        std::vector<engine::SharedAnimatorController> Faction_controllers;
        std::vector<engine::Handle<engine::Animator>> animators;
    };
    struct ChatReplacementEntry {
        std::vector<engine::Color> Faction_colors_local;
        std::vector<engine::Color> Faction_colors_opp;
        /// A component that implements `FactionChatColors`, or none.
        engine::Handle<engine::Component> chat;
    };
    enum class StartupFunction { DoNothing = 0, ColorizeWithValue = 1, ColorizeByTheme = 2 };

    /// The stored front-end theme, which nothing writes yet.
    static constexpr std::string_view k_themeSetting = "FrontEnd_Theme";

    void Colorize(std::uint32_t factionIndex);
    void ColorizeByTheme();

    std::vector<ColorizeImageTextEntry> m_RecolorImageTextEntries;
    std::vector<ColorizeButtonEntry> m_RecolorButtonEntries;
    std::vector<ImageReplacementEntry> m_ImageReplacementEntries;
    std::vector<AnimatorReplacementEntry> m_AnimatorReplacementEntries;
    ChatReplacementEntry m_chatReplacement;
    StartupFunction m_startupAction = StartupFunction::DoNothing;
    std::uint32_t m_startupColorizeValue = 0;

private:
    void OnFirstFrame() override;
};

} // namespace kestrovan
