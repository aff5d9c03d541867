#pragma once

#include "engine/core/Component.h"

#include <string_view>
#include <vector>

namespace engine {
class Label;
}

namespace kestrovan {

/// The parts of one card face that change with the game: the number, the rule texts of a game against the bot, of a
/// game between players and of every game, and the icon of a card that cannot be played now.
class KestrovanCardLayout final : public engine::Component {
public:
    enum class TextMode { Generic, Solo, Multiplayer };

    /// Shown only for a number other than 0.
    void SetCardNumber(int number);
    /// Shown unless empty.
    void SetCardNumberText(std::string_view text);
    void SetTextMode(TextMode mode);
    void SetUnplayableIcon(bool bShown);
    bool IsUnplayableIconShown() const;

    // Scene data.
    engine::Handle<engine::Label> m_TextCardNumber;
    std::vector<engine::Handle<engine::SceneObject>> m_GenericTextObjects;
    std::vector<engine::Handle<engine::SceneObject>> m_SoloTextObjects;
    std::vector<engine::Handle<engine::SceneObject>> m_MultiplayerTextObjects;
    /// Set when the icons are added to the face.
    engine::Handle<engine::SceneObject> m_UnplayableIcon;
};

} // namespace kestrovan
