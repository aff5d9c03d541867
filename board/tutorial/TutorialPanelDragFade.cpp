/*
 * Fades the panel and opens it to the pointer when a drag begins, and undoes both when it ends,
 * through a canvas group fetched or added on creation.
 */
#include "board/tutorial/TutorialPanelDragFade.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/dragdrop/DragManager.h"

namespace kestrovan {

void TutorialPanelDragFade::OnCreate() {
    m_Group = GetObject().GetOrAddComponent<engine::CanvasGroup>();
}

void TutorialPanelDragFade::Watch(DragManager& drag) {
    drag.AddOnBeginDragCallback(*this, [this](DragObject&) { SetAside(true); });
    drag.AddOnEndDragCallback(*this, [this](DragObject&) { SetAside(false); });
}

void TutorialPanelDragFade::SetAside(bool bAside) {
    if (engine::CanvasGroup* group = m_Group.Get()) {
        // The end of a drag sets full alpha, not the earlier value.
        group->SetAlpha(bAside ? k_heldAlpha : 1);
        group->SetBlocksRays(!bAside);
    }
}

} // namespace kestrovan
