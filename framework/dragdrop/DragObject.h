#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/events/PointerHandlers.h"
#include "framework/animation/AnimateObject.h"

#include <cstdint>

namespace engine {
class Canvas;
}

namespace kestrovan {

class DragManager;

/// The draggable companion of a board card or token. It carries the selection id that the drag stands for and the
/// hint of the lit zone under it; the owner reads both at the end of the drag and makes the choice. While it is
/// dragged, the pointer passes through it to the zones below, and an empty return placeholder keeps its slot.
class DragObject final : public AnimateObject, public engine::DragHandler {
public:
    /// (object, pointer event or none)
    using DragObjectCallback = engine::CallbackPort<DragObject, DragObject&, engine::PointerEvent*>;

    /// A drag this much more along one axis than the other goes to an enclosing scroll view that scrolls that way.
    static constexpr float k_SendDragToParentScrollRectThreshold = 1.2f;
    /// Seconds in which the grabbed object glides until its pivot lies under the pointer.
    static constexpr float k_dragOffsetEasingTime = 0.25f;

    DragObject() = default;
    /// A copy is not dragged and has no slot to go back to.
    DragObject(const DragObject& other);

    /// The override id when it is not 0, else the selection id.
    std::uint16_t GetDragSelectionID() const;
    void SetDragSelectionID(std::uint16_t id) { m_DragSelectionID = id; }
    void SetDragSelectionOverrideID(std::uint16_t id) { m_DragSelectionOverrideID = id; }
    void SetDragManager(DragManager* manager);
    DragManager* GetDragManager() const;
    void SetIsDraggable(bool bDraggable) { m_bIsDraggable = bDraggable; }
    bool IsDragging() const { return m_bIsDragging; }
    void SetSendHorizontalDragToParentScrollRect(bool bSend) { m_bSendHorizontalDragToParentScrollRect = bSend; }
    void SetSendVerticalDragToParentScrollRect(bool bSend) { m_bSendVerticalDragToParentScrollRect = bSend; }

    std::uint16_t GetDragSelectionHint() const { return m_DragSelectionHint; }
    /// Every change of the current hint comes here, and tells the hint subscribers.
    void SetDragSelectionHint(std::uint16_t hint);

    /// A new one is an empty object named "[return] " and the object's name, with the object's layout sizes.
    engine::SceneObject* GetReturnPlaceholder(bool bCreate);
    /// Sends the object back to its return placeholder, which the animation then owns. Nothing happens without an
    /// animation manager.
    void AnimateToReturnPlaceholder();
    /// The owner took the drop: the object will not go back.
    void ClearReturnToParent() { m_bReturnToParent = false; }

    /// Ends a drag that is under way with the given event, or none when the manager cancels it.
    void OnCancelDrag(engine::PointerEvent* event);
    /// Eases the grab offset, once a frame while the object is dragged.
    void UpdateDrag();

    engine::Subscription AddOverrideDragCallback(auto&&... args) {
        return m_OverrideDragCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOverrideDragCallback(engine::Subscription subscription) { m_OverrideDragCallback.Remove(subscription); }
    engine::Subscription AddOnBeginDragCallback(auto&&... args) {
        return m_OnBeginDragCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnBeginDragCallback(engine::Subscription subscription) { m_OnBeginDragCallback.Remove(subscription); }
    engine::Subscription AddOnEndDragCallback(auto&&... args) {
        return m_OnEndDragCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnEndDragCallback(engine::Subscription subscription) { m_OnEndDragCallback.Remove(subscription); }
    engine::Subscription AddOnDragHintCallback(auto&&... args) {
        return m_OnDragHintCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnDragHintCallback(engine::Subscription subscription) { m_OnDragHintCallback.Remove(subscription); }

    void OnDragMove(engine::PointerEvent& event) override;
    void OnDragBegin(engine::PointerEvent& event) override;
    /// Runs only while a drag is under way, so that a drag already cancelled does not end twice.
    void OnDragEnd(engine::PointerEvent& event) override;

protected:
    void OnDeactivate() override;

private:
    bool HandOverToScrollView(engine::PointerEvent& event);
    void FindDragCanvas(const engine::PointerEvent& event);
    engine::Vector3 MapPointer(engine::Vector2 screenPoint) const;
    void EndDrag(engine::PointerEvent* event);
    void PutBack(engine::SceneObject& placeholder, engine::SceneObject& parent);
    void ResizeReturnPlaceholder();
    void SetTakesRays(bool bTakesRays);

    engine::Handle<DragManager> m_DragManager;
    std::uint16_t m_DragSelectionID = 0;
    std::uint16_t m_DragSelectionOverrideID = 0;
    std::uint16_t m_DragSelectionHint = 0;
    engine::Handle<engine::SceneObject> m_ReturnPlaceholder;
    bool m_bReturnToParent = false;
    engine::Handle<engine::SceneObject> m_DragReturnToParent;
    engine::Handle<engine::Canvas> m_DragCanvas;
    engine::Vector3 m_DragOffset;
    bool m_bTargetDragOffset = false;
    float m_TargetDragOffsetTime = 0;
    engine::Vector3 m_TargetDragOffset;
    DragObjectCallback m_OverrideDragCallback;
    DragObjectCallback m_OnBeginDragCallback;
    DragObjectCallback m_OnEndDragCallback;
    DragObjectCallback m_OnDragHintCallback;
    bool m_bIsDraggable = true;
    bool m_bSendHorizontalDragToParentScrollRect = false;
    bool m_bSendVerticalDragToParentScrollRect = false;
    bool m_bIsDragging = false;
    /// Whether the object's own canvas group let the pointer through before the drag made it do so.
    bool m_bBlockedRaysBeforeDrag = true;
};

} // namespace kestrovan
