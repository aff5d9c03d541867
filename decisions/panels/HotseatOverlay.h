#pragma once

#include "board/DecisionViews.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class RichLabel;
}

namespace kestrovan {

class Avatar_UI;
class ColorByFaction;

/// Names the player who plays next in a hot-seat game and waits for a tap before the board shows that player's side.
class HotseatOverlay final : public engine::Component, public HotseatOverlayView {
public:
    void SetIsVisible(bool bVisible) override;
    void SetData(std::string_view displayName, std::int32_t avatarIndex, EPlayer faction) override;

    bool IsVisible() const { return m_HotseatBase && m_HotseatBase->IsActiveSelf(); }

    // Scene data.
    engine::Handle<engine::SceneObject> m_HotseatBase;
    engine::Handle<engine::RichLabel> m_PlayerNameText;
    engine::Handle<Avatar_UI> m_PlayerAvatar;
    engine::Handle<ColorByFaction> m_Colorizer;
};

} // namespace kestrovan
