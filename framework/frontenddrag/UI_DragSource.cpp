/*
 * Decides whether a pointer gesture on a row pulls out an item or stays with the list, and moves
 * the item if it does. Arm opens the decision by storing the position and time; OnDragMove closes
 * it, for press-and-hold with the verdict that FrameStep reached. m_isStartRestriction means that
 * the decision is open, m_isDragging that the item drag has begun. StartItemDrag then puts the row
 * or its copy on the outermost canvas, and later moves only reposition it. Drag end and
 * deactivation both return to idle through Reset.
 */
#include "framework/frontenddrag/UI_DragSource.h"

#include "engine/core/Engine.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"

#include <cmath>

namespace kestrovan {

void UI_DragSource::OnPress(engine::PointerEvent& event) {
    m_isDragging = false;
    m_isStartRestriction = false;
    m_restrictPressHoldState = PressAndHoldState::None;
    // The hold is timed from the press, before any drag has begun; the other restrictions are
    // armed in OnDragBegin.
    if (restriction == Restriction::PressAndHold)
        Arm(event.position, PressAndHoldState::Checking);
}

// Closes only an undecided gesture. An item that is already moving is left to OnDragEnd.
void UI_DragSource::OnRelease(engine::PointerEvent&) {
    m_isStartRestriction = false;
    m_restrictPressHoldState = PressAndHoldState::None;
}

void UI_DragSource::OnDragBegin(engine::PointerEvent& event) {
    // Press-and-hold is normally armed by now, and arming it again would restart its delay.
    if (!m_isStartRestriction) {
        m_isDragging = false;
        if (restriction != Restriction::None)
            Arm(event.position, PressAndHoldState::None);
        else
            StartItemDrag(event.position, event.pressCamera.Get());
    }
    if (!m_isDragging)
        m_DragStart.Invoke(*this, event);
}

void UI_DragSource::OnDragMove(engine::PointerEvent& event) {
    if (!m_isDragging) {
        m_DragContinue.Invoke(*this, event);
        // Both flags are read after the callback, because a subscriber that disables this source
        // resets them.
        if (!m_isDragging && m_isStartRestriction) {
            m_restrictPosDelta = event.position - m_startDragPos;
            const float dx = std::abs(m_restrictPosDelta.x);
            const float dy = std::abs(m_restrictPosDelta.y);
            switch (restriction) {
            case Restriction::PressAndHold:
                // FrameStep only gives the verdict; the item starts here, on the next move, which
                // brings the position and camera. While the state is Checking, the decision stays
                // open.
                if (m_restrictPressHoldState == PressAndHoldState::Ok) {
                    m_isStartRestriction = false;
                    StartItemDrag(event.position, event.pressCamera.Get());
                } else if (m_restrictPressHoldState == PressAndHoldState::Failed) {
                    m_isStartRestriction = false;
                    m_restrictPressHoldState = PressAndHoldState::None;
                }
                break;
            case Restriction::Horizontal:
                // An offset of (51, 20) starts the item drag, while (51, 60) leaves the rest of
                // the gesture to the list. At exactly 50 the decision is still open.
                if (dx > k_restrictionDistance) {
                    m_isStartRestriction = false;
                    if (dy < dx)
                        StartItemDrag(event.position, event.pressCamera.Get());
                }
                break;
            case Restriction::Vertical:
                if (dy > k_restrictionDistance) {
                    m_isStartRestriction = false;
                    if (dx < dy)
                        StartItemDrag(event.position, event.pressCamera.Get());
                }
                break;
            case Restriction::None: break;
            }
        }
    }
    // Outside the test above: once the item drag has started, the item follows every move.
    if (m_DraggingObject)
        MoveTo(event.position, event.pressCamera.Get());
}

void UI_DragSource::OnDragEnd(engine::PointerEvent& event) {
    // Runs before Reset, so that subscribers can still ask IsDragging and GetDraggingObject.
    m_DragEnd.Invoke(*this, event);
    Reset(true);
}

void UI_DragSource::FrameStep() {
    if (m_isDragging || !m_isStartRestriction || restriction != Restriction::PressAndHold)
        return;
    // Compares squared lengths, which saves the root: an offset of (6, 7) gives 85 and passes, (6,
    // 8) gives 100 and fails. The offset is the one that OnDragMove stored last, or zero if the
    // pointer has not moved.
    if (GetEngine().GetClock().GetTime() - m_startDragTime > pressAndHoldDelay) {
        const float moved = m_restrictPosDelta.x * m_restrictPosDelta.x + m_restrictPosDelta.y * m_restrictPosDelta.y;
        m_restrictPressHoldState = moved < k_holdStillnessSquared ? PressAndHoldState::Ok : PressAndHoldState::Failed;
    }
}

void UI_DragSource::OnDeactivate() {
    // A hidden or disabled source hears nothing more of its gesture, so it ends the gesture here. A row that is
    // itself going away stays where it is.
    Reset(false);
}

void UI_DragSource::Arm(engine::Vector2 position, PressAndHoldState state) {
    m_isStartRestriction = true;
    m_startDragPos = position;
    m_startDragTime = GetEngine().GetClock().GetTime();
    // An offset left from the previous gesture could fail a hold that never moved.
    m_restrictPosDelta = {};
    m_restrictPressHoldState = state;
}

void UI_DragSource::StartItemDrag(engine::Vector2 position, const engine::Camera* camera) {
    m_isDragging = true;
    // The outermost canvas: a nearer one may scroll or clip, and the item would vanish at the list's edge.
    auto* nearest = FindInParents<engine::Canvas>(&GetObject());
    if (!nearest)
        return;
    engine::SceneObject& canvas = nearest->GetOutermost().GetObject();
    m_DraggingPlane = engine::RectTransform::Of(canvas);
    mCanvas = canvas;

    engine::SceneObject& row = GetObject();
    engine::SceneObject* moved = nullptr;
    if (cloneOnDrag) {
        const engine::RectTransform& original = engine::RectTransform::Of(row);
        // The copy gets a new parent, so its scale is reset and the row's rectangle is applied
        // again. The depth comes last, because it is written together with the x and y that the
        // rectangle has just produced.
        moved = &canvas.AddChild(row.Clone());
        moved->GetTransform().SetLocalScale(engine::Vector3::One());
        engine::RectTransform& copy = engine::RectTransform::Of(*moved);
        copy.SetOffsets(original.GetOffsetMin(), original.GetOffsetMax());
        copy.SetSizeDelta(original.GetSizeDelta());
        copy.SetAnchoredPosition(original.GetAnchoredPosition());
        const engine::Vector3 local = moved->GetTransform().GetLocalPosition();
        moved->GetTransform().SetLocalPosition({local.x, local.y, row.GetTransform().GetLocalPosition().z});
    } else {
        // Both must be read before SetParent, which changes them. Reset uses them to put the row
        // back.
        mParent = row.GetParent();
        m_rowSiblingIndex = row.GetSiblingIndex();
        row.SetParent(&canvas, engine::Keep::LocalValues);
        moved = &row;
    }
    m_DraggingObject = moved;
    moved->SetAsLastSibling();
    // Drop targets under the item must still receive the pointer.
    if (auto* group = moved->GetComponent<engine::CanvasGroup>()) {
        // Only the row's setting is kept, and it is read before the next step overwrites it. A
        // copy is destroyed at the end and has nothing to restore.
        if (!cloneOnDrag)
            m_rowBlockedRays = group->BlocksRays();
        group->SetBlocksRays(false);
    }
    MoveTo(position, camera);
}

void UI_DragSource::MoveTo(engine::Vector2 position, const engine::Camera* camera) {
    if (!m_DraggingObject || !m_DraggingPlane)
        return;
    // When the pointer gives no point on the plane, the item stays where it was.
    if (const auto point = m_DraggingPlane->ScreenToWorld(position, camera)) {
        engine::Transform& moved = m_DraggingObject->GetTransform();
        moved.SetPosition(*point);
        moved.SetRotation(m_DraggingPlane->GetTransform().GetRotation());
    }
}

void UI_DragSource::Reset(bool bPutRowBack) {
    // Tells a copy from the row by identity, not by cloneOnDrag, which may have been changed
    // during the drag. The row goes back only while it still lies on the drag canvas, so one that
    // a drop handler has moved elsewhere keeps its new parent.
    if (engine::SceneObject* moved = m_DraggingObject.Get(); moved && moved != &GetObject()) {
        moved->Destroy();
    } else if (moved && bPutRowBack && mParent && mCanvas && moved->GetParent() == mCanvas.Get()) {
        // The parent comes first, since the index counts among that parent's children.
        moved->SetParent(mParent.Get(), engine::Keep::WorldPose);
        moved->SetSiblingIndex(m_rowSiblingIndex);
    }
    // The row takes the pointer again as before, so it can be pressed and dragged once more.
    if (auto* group = GetObject().GetComponent<engine::CanvasGroup>(); group && m_rowBlockedRays)
        group->SetBlocksRays(*m_rowBlockedRays);
    // Emptied so that a later Reset, such as one on deactivation without a drag, does not write an
    // old value over the group's current setting.
    m_rowBlockedRays.reset();
    m_DraggingObject = nullptr;
    m_DraggingPlane = nullptr;
    m_isStartRestriction = false;
    m_restrictPressHoldState = PressAndHoldState::None;
    mParent = nullptr;
    mCanvas = nullptr;
    m_isDragging = false;
}

} // namespace kestrovan
