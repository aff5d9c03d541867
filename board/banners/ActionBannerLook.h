#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

namespace kestrovan {

/// How one action banner answers a dragged card: as it is while no banner lies under the card, lit as the drop target
/// under it, or dimmed while another banner is the target. Which banners are drop zones is the zones' own matter; this
/// changes only their look.
class ActionBannerLook final : public engine::Component {
public:
    enum class State { Normal, Target, Dimmed };

    static constexpr float k_dimmedAlpha = 0.45f;
    static constexpr float k_targetScale = 1.08f;

    void SetState(State state);
    State GetState() const { return m_state; }

    // Scene data.
    engine::Handle<engine::CanvasGroup> m_Group;
    /// The ring that lights around the target.
    engine::Handle<engine::SceneObject> m_TargetMark;

private:
    State m_state = State::Normal;
};

} // namespace kestrovan
