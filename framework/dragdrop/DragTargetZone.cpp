/*
 * Lights a drop zone and hands its hint to the dragged object. Hovering in writes the hint into
 * the DragObject, hovering out takes it back, and a drop writes it again, with the override id if
 * there is one. The hint doubles as the on switch: at 0 the zone is dark and gives nothing to an
 * object.
 */
#include "framework/dragdrop/DragTargetZone.h"

#include "engine/core/SceneObject.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/widgets/GlowColorAdjust.h"

namespace kestrovan {
namespace {

// Null without a drag, or when the dragged thing has no DragObject, so a plain hover changes
// nothing.
DragObject* FindDragged(const engine::PointerEvent& event) {
    const engine::SceneObject* dragged = event.bDragging ? event.dragTarget.Get() : nullptr;
    return dragged ? dragged->GetComponent<DragObject>() : nullptr;
}

} // namespace

void DragTargetZone::SetDragSelectionHint(std::uint16_t hint, engine::Color color, std::uint16_t overrideID) {
    m_DragSelectionHint = hint;
    m_DragSelectionOverrideID = overrideID;
    const bool bLit = hint != 0;
    if (engine::SceneObject* glow = m_TargetGlowObject.Get()) {
        // Shown first, so that a glow made now takes the colour after its own default.
        glow->SetActive(bLit);
        if (auto* tint = glow->GetComponent<GlowColorAdjust>())
            tint->SetColor(color);
    }
    for (const engine::Handle<engine::SceneObject>& object : m_ActivateList) {
        if (object)
            object->SetActive(bLit);
    }
}

void DragTargetZone::SetTargetGlowObject(engine::SceneObject* glow) {
    // Only stored here; visibility and colour follow at the next SetDragSelectionHint.
    m_TargetGlowObject = glow;
}

void DragTargetZone::AddToActivateList(engine::SceneObject& object) {
    m_ActivateList.emplace_back(object);
}

void DragTargetZone::OnHoverEnter(engine::PointerEvent& event) {
    if (DragObject* dragged = FindDragged(event); dragged && m_DragSelectionHint != 0)
        dragged->SetDragSelectionHint(m_DragSelectionHint);
}

void DragTargetZone::OnHoverExit(engine::PointerEvent& event) {
    // Takes back only this zone's own hint: if a neighbour has already replaced 0xA021 with
    // 0xA022, the late exit leaves 0xA022 standing.
    if (DragObject* dragged = FindDragged(event); dragged && dragged->GetDragSelectionHint() == m_DragSelectionHint)
        dragged->SetDragSelectionHint(0);
}

void DragTargetZone::OnDropped(engine::PointerEvent& event) {
    DragObject* dragged = FindDragged(event);
    if (!dragged || m_DragSelectionHint == 0)
        return;
    // Goes before the hint, so that hint subscribers already find the new id.
    if (m_DragSelectionOverrideID != 0)
        dragged->SetDragSelectionOverrideID(m_DragSelectionOverrideID);
    dragged->SetDragSelectionHint(m_DragSelectionHint);
    event.bHandled = true;
}

void DragTargetZone::OnCreate() {
    SetDragSelectionHint(m_DragSelectionHint, engine::Color::White(), m_DragSelectionOverrideID);
}

} // namespace kestrovan
