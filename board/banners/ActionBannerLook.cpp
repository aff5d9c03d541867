/*
 * Turns a banner's state into opacity, ring and scale.
 */
#include "board/banners/ActionBannerLook.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace kestrovan {

void ActionBannerLook::SetState(State state) {
    // The manager calls this every frame while a target is lit, so a repeated state ends here.
    if (state == m_state)
        return;
    m_state = state;
    if (engine::CanvasGroup* group = m_Group.Get())
        group->SetAlpha(state == State::Dimmed ? k_dimmedAlpha : 1);
    if (engine::SceneObject* mark = m_TargetMark.Get())
        mark->SetActive(state == State::Target);
    const float scale = state == State::Target ? k_targetScale : 1;
    GetObject().GetTransform().SetLocalScale({scale, scale, 1});
}

} // namespace kestrovan
