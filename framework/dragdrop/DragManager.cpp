/*
 * Tracks the dragged object, lights the drop zones its options allow and passes drag events on to
 * subscribers. A DragObject calls BeginDrag, UpdateDrag and EndDrag as its drag proceeds, while
 * FrameStep calls back into it so that its easing goes on without pointer movement. A focus change
 * also goes through the object, whose cancelling comes back here as EndDrag.
 */
#include "framework/dragdrop/DragManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/dragdrop/DragTargetZone.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"
#include "library/GameOptions.h"

namespace kestrovan {

void DragManager::SetDraggingCardsLayer(engine::SceneObject* layer) {
    m_DraggingCardsLayer = layer;
}

engine::SceneObject* DragManager::GetDraggingCardsLayer() const {
    return m_DraggingCardsLayer.Get();
}

void DragManager::SetDragTargetZone(std::size_t slot, DragTargetZone* zone) {
    if (slot == 0 || slot >= k_zoneSlotCount) {
        GetEngine().GetLog().Misuse("Drop zones go into slots 1 to 18; slot 0 stays empty.");
        return;
    }
    m_DragTargetZones[slot] = zone;
}

// An empty slot and a slot past the last both give null, so callers need only one check.
DragTargetZone* DragManager::GetDragTargetZone(std::size_t slot) const {
    return slot < k_zoneSlotCount ? m_DragTargetZones[slot].Get() : nullptr;
}

DragObject* DragManager::GetDraggingObject() const {
    return m_DraggingObject.Get();
}

void DragManager::BeginDrag(DragObject& object) {
    m_DraggingObject = object;
    SetDragTargetZones(object.GetDragSelectionID());
    m_OnBeginDragCallback.Invoke(object);
}

void DragManager::EndDrag(DragObject& object) {
    // Only the current object clears the handle, and this happens before the callback, so
    // subscribers to its end find IsDraggingObject false.
    if (m_DraggingObject.Get() == &object)
        m_DraggingObject = nullptr;
    ClearDragTargetZones();
    m_OnEndDragCallback.Invoke(object);
}

void DragManager::UpdateDrag(DragObject& object) {
    m_OnUpdateDragCallback.Invoke(object);
}

// Clears first, so that the hints of an earlier id do not linger. Rows with zones 3, 0 and -1
// light only slot 3, as slot 0 is empty and negative zones are skipped.
void DragManager::SetDragTargetZones(std::uint16_t selectionID) {
    ClearDragTargetZones();
    const GameOptions* options = GetEngine().GetServices().Find<GameOptions>();
    if (!options)
        return;
    // When two hints name the same zone, the later one in option order wins.
    for (const SelectionHint hint : options->GetSelectionHints(selectionID)) {
        const auto code = static_cast<std::uint16_t>(hint);
        const DragSelectionHintDefinition* row = InterfaceSelectionHints::FindSelectionHintDefinition(code);
        if (!row || row->m_DragTargetZoneIndex < 0)
            continue;
        if (DragTargetZone* zone = GetDragTargetZone(static_cast<std::size_t>(row->m_DragTargetZoneIndex)))
            zone->SetDragSelectionHint(code, row->m_HighlightColor, 0);
    }
}

void DragManager::ClearDragTargetZones() {
    for (const engine::Handle<DragTargetZone>& zone : m_DragTargetZones) {
        if (zone)
            zone->SetDragSelectionHint(0, engine::Color::White(), 0);
    }
}

void DragManager::OnFocusChange(bool) {
    if (DragObject* object = m_DraggingObject.Get())
        object->OnCancelDrag(nullptr);
}

void DragManager::FrameStep() {
    if (DragObject* object = m_DraggingObject.Get())
        object->UpdateDrag();
}

void DragManager::OnCreate() {
    if (auto* input = GetEngine().GetServices().Find<engine::Input>())
        input->GetFocusChanged().Add(*this, [this](bool bFocused) { OnFocusChange(bFocused); });
}

} // namespace kestrovan
