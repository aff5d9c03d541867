#pragma once

#include "engine/core/CallbackPort.h"
#include "engine/core/Component.h"

#include <array>
#include <cstdint>

namespace engine {
class SceneObject;
}

namespace kestrovan {

class DragObject;
class DragTargetZone;

/// One per game scene: the object being dragged, at most one at a time, and the drop zones that its options light.
class DragManager final : public engine::Component {
public:
    using DragManagerCallback = engine::CallbackPort<DragManager, DragObject&>;

    /// Slots 1 to 18 hold the action banners; slot 0 stays empty, so a row with zone 0 lights nothing.
    static constexpr std::size_t k_zoneSlotCount = 19;

    void SetDraggingCardsLayer(engine::SceneObject* layer);
    engine::SceneObject* GetDraggingCardsLayer() const;
    /// Refuses slot 0 and slots past the last.
    void SetDragTargetZone(std::size_t slot, DragTargetZone* zone);
    DragTargetZone* GetDragTargetZone(std::size_t slot) const;

    engine::Subscription AddOnBeginDragCallback(auto&&... args) {
        return m_OnBeginDragCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnBeginDragCallback(engine::Subscription subscription) { m_OnBeginDragCallback.Remove(subscription); }
    engine::Subscription AddOnUpdateDragCallback(auto&&... args) {
        return m_OnUpdateDragCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnUpdateDragCallback(engine::Subscription subscription) { m_OnUpdateDragCallback.Remove(subscription); }
    engine::Subscription AddOnEndDragCallback(auto&&... args) {
        return m_OnEndDragCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnEndDragCallback(engine::Subscription subscription) { m_OnEndDragCallback.Remove(subscription); }

    bool IsDraggingObject() const { return static_cast<bool>(m_DraggingObject); }
    DragObject* GetDraggingObject() const;

    void BeginDrag(DragObject& object);
    void EndDrag(DragObject& object);
    /// Tells the update subscribers that the object has moved.
    void UpdateDrag(DragObject& object);

    /// Lights the zones of the hints that the visible options of that selection id offer, in option order.
    void SetDragTargetZones(std::uint16_t selectionID);
    void ClearDragTargetZones();

    /// Gaining and losing the application's focus both cancel a drag.
    void OnFocusChange(bool bFocused);

protected:
    void FrameStep() override;

private:
    void OnCreate() override;

    engine::Handle<engine::SceneObject> m_DraggingCardsLayer;
    std::array<engine::Handle<DragTargetZone>, k_zoneSlotCount> m_DragTargetZones;
    DragManagerCallback m_OnBeginDragCallback;
    DragManagerCallback m_OnUpdateDragCallback;
    DragManagerCallback m_OnEndDragCallback;
    engine::Handle<DragObject> m_DraggingObject;
};

} // namespace kestrovan
