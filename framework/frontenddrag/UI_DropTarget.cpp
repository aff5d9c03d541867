#include "framework/frontenddrag/UI_DropTarget.h"

#include "engine/core/SceneObject.h"
#include "framework/frontenddrag/UI_DragSource.h"

namespace kestrovan {

UI_DragSource* UI_DropTarget::FindDraggedSource(const engine::PointerEvent& event) {
    // The pointer's drag object is the row even when a copy is shown, and also when the gesture stayed a scroll of
    // the list; only a row that is being pulled out counts.
    UI_DragSource* source = event.dragTarget ? event.dragTarget->GetComponent<UI_DragSource>() : nullptr;
    return source && source->IsDragging() ? source : nullptr;
}

void UI_DropTarget::OnDropped(engine::PointerEvent& event) {
    m_OnColorChangeEvent.Invoke(*this, normalColor);
    m_OnPointerExitEvent.Invoke(*this);
    if (UI_DragSource* source = FindDraggedSource(event))
        m_OnDropEvent.Invoke(*source, *this);
}

void UI_DropTarget::OnHoverEnter(engine::PointerEvent& event) {
    if (!FindDraggedSource(event))
        return;
    m_OnColorChangeEvent.Invoke(*this, highlightColor);
    m_OnPointerEnterEvent.Invoke(*this);
}

void UI_DropTarget::OnHoverExit(engine::PointerEvent&) {
    m_OnColorChangeEvent.Invoke(*this, normalColor);
    m_OnPointerExitEvent.Invoke(*this);
}

} // namespace kestrovan
