#pragma once

#include "engine/core/CallbackPort.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/events/PointerHandlers.h"

#include <optional>

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace kestrovan {

/// Lets the player pull a list row, or a copy of it, out of its list and across the screen. Under a start restriction
/// a gesture may instead stay with the list, which hears of it through the three callback lists and can scroll.
/// Disabling the component turns dragging of its row off.
class UI_DragSource final : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    enum class Restriction {
        /// The item drag starts with the gesture.
        None = 0,
        /// It starts once the pointer has moved more than 50 pixels sideways, and more sideways than up or down.
        Horizontal = 1,
        Vertical = 2,
        /// It starts when the pointer has been held still for the hold delay.
        PressAndHold = 3,
    };

    enum class PressAndHoldState { None = 0, Ok = 1, Failed = 2, Checking = 3 };

    using DragEventHandler = engine::CallbackPort<UI_DragSource, UI_DragSource&, engine::PointerEvent&>;

    static constexpr float k_restrictionDistance = 50;
    /// The pointer must stay within 10 pixels while it is held.
    static constexpr float k_holdStillnessSquared = 100;

    /// The T on the object, else on its nearest ancestor that has one.
    template <class T>
    static T* FindInParents(const engine::SceneObject* object) {
        return object ? object->FindInParents<T>() : nullptr;
    }

    // Each takes (this source, the pointer event). Start is raised for a gesture that does not move the row at once,
    // continue for each move before the row moves, and end for every gesture.
    engine::Subscription AddDragStart(auto&&... args) { return m_DragStart.Add(std::forward<decltype(args)>(args)...); }
    void RemoveDragStart(engine::Subscription subscription) { m_DragStart.Remove(subscription); }
    engine::Subscription AddDragContinue(auto&&... args) {
        return m_DragContinue.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveDragContinue(engine::Subscription subscription) { m_DragContinue.Remove(subscription); }
    engine::Subscription AddDragEnd(auto&&... args) { return m_DragEnd.Add(std::forward<decltype(args)>(args)...); }
    void RemoveDragEnd(engine::Subscription subscription) { m_DragEnd.Remove(subscription); }

    /// An item drag is under way: the gesture moves the row, not the list.
    bool IsDragging() const { return m_isDragging; }
    /// The copy or the row that is being moved; null when none is.
    engine::SceneObject* GetDraggingObject() const { return m_DraggingObject.Get(); }
    PressAndHoldState GetPressAndHoldState() const { return m_restrictPressHoldState; }

    void OnPress(engine::PointerEvent& event) override;
    void OnRelease(engine::PointerEvent& event) override;
    void OnDragBegin(engine::PointerEvent& event) override;
    void OnDragMove(engine::PointerEvent& event) override;
    void OnDragEnd(engine::PointerEvent& event) override;

    // Scene data.

    Restriction restriction = Restriction::None;
    /// Drags a copy and leaves the row in place; without, the row itself moves.
    bool cloneOnDrag = true;
    /// In seconds.
    float pressAndHoldDelay = 1;

private:
    void FrameStep() override;
    void OnDeactivate() override;

    void Arm(engine::Vector2 position, PressAndHoldState state);
    void StartItemDrag(engine::Vector2 position, const engine::Camera* camera);
    void MoveTo(engine::Vector2 position, const engine::Camera* camera);
    /// Destroys the copy, or puts the row back when asked, and returns to idle.
    void Reset(bool bPutRowBack);

    DragEventHandler m_DragStart;
    DragEventHandler m_DragContinue;
    DragEventHandler m_DragEnd;
    engine::Handle<engine::SceneObject> m_DraggingObject;
    /// The rectangle of the canvas that the item moves on.
    engine::Handle<engine::RectTransform> m_DraggingPlane;
    /// The row's parent and place while the row itself is dragged.
    engine::Handle<engine::SceneObject> mParent;
    int m_rowSiblingIndex = 0;
    engine::Handle<engine::SceneObject> mCanvas;
    /// Whether the moved row's canvas group blocked the pointer before the drag, to restore at its end.
    std::optional<bool> m_rowBlockedRays;
    bool m_isDragging = false;
    engine::Vector2 m_startDragPos;
    double m_startDragTime = 0;
    bool m_isStartRestriction = false;
    engine::Vector2 m_restrictPosDelta;
    PressAndHoldState m_restrictPressHoldState = PressAndHoldState::None;
};

} // namespace kestrovan
