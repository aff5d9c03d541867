/*
 * Lets the pointer carry a scene object and then brings it back to where it came from. OnDragBegin
 * leaves a placeholder in the slot, moves the object to another parent and records its offset from
 * the pointer; OnDragMove places the object and UpdateDrag wears the offset down over the frames.
 * OnDragEnd, OnCancelDrag and OnDeactivate all lead to EndDrag, which tells the subscribers and
 * settles the placeholder. m_bIsDragging guards these steps, so a move or an end without an
 * accepted begin does nothing.
 */
#include "framework/dragdrop/DragObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutSystem.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/animation/AnimatePlaceholder.h"
#include "framework/animation/AnimationManager.h"
#include "framework/dragdrop/DragManager.h"

#include <algorithm>
#include <cmath>

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

/// The return placeholder's slot is gone once the object is this many of its diagonals away.
constexpr float k_returnSlotDiagonals = 1.2f;

float GetScaleX(const SceneObject* object) {
    return object ? object->GetTransform().GetWorldScale().x : 1;
}

engine::Canvas& ClimbToOutermost(engine::Canvas& canvas, engine::Log& log) {
    engine::Canvas* outermost = &canvas;
    log.Info("Drag canvas found: {}", outermost->GetObject().GetName());
    while (engine::Canvas* enclosing = outermost->FindEnclosing()) {
        outermost = enclosing;
        log.Info("Drag canvas found: {}", outermost->GetObject().GetName());
    }
    return *outermost;
}

} // namespace

// The drag in progress is left out, its return placeholder and parent included, so a copy made in
// mid-drag does not share the original's slot.
DragObject::DragObject(const DragObject& other)
    : AnimateObject(other), m_DragManager(other.m_DragManager), m_DragSelectionID(other.m_DragSelectionID),
      m_DragSelectionOverrideID(other.m_DragSelectionOverrideID), m_DragSelectionHint(other.m_DragSelectionHint),
      m_bIsDraggable(other.m_bIsDraggable),
      m_bSendHorizontalDragToParentScrollRect(other.m_bSendHorizontalDragToParentScrollRect),
      m_bSendVerticalDragToParentScrollRect(other.m_bSendVerticalDragToParentScrollRect) {}

std::uint16_t DragObject::GetDragSelectionID() const {
    return m_DragSelectionOverrideID != 0 ? m_DragSelectionOverrideID : m_DragSelectionID;
}

void DragObject::SetDragManager(DragManager* manager) {
    m_DragManager = manager;
}

DragManager* DragObject::GetDragManager() const {
    return m_DragManager.Get();
}

void DragObject::SetDragSelectionHint(std::uint16_t hint) {
    m_DragSelectionHint = hint;
    m_OnDragHintCallback.Invoke(*this, nullptr);
}

SceneObject* DragObject::GetReturnPlaceholder(bool bCreate) {
    if (SceneObject* placeholder = m_ReturnPlaceholder.Get(); placeholder || !bCreate)
        return placeholder;
    engine::Scene* scene = GetObject().GetScene();
    if (!scene)
        return nullptr;
    SceneObject& placeholder = scene->CreateObject("[return] " + GetObject().GetName());
    placeholder.AddComponent<AnimatePlaceholder>().SetOwner(this);
    if (const auto* layout = GetObject().GetComponent<engine::LayoutElement>()) {
        // The slot starts at the object's measured size and asks for no share of spare space, so
        // that the neighbours stay put when the object leaves.
        auto& slot = placeholder.AddComponent<engine::LayoutElement>();
        slot.SetMinSize({layout->GetMinWidth().value_or(0), layout->GetMinHeight().value_or(0)});
        slot.SetPreferredSize(engine::LayoutSystem::MeasurePreferredSize(GetObject()));
        slot.SetFlexibleWidth(0.0f);
        slot.SetFlexibleHeight(0.0f);
    }
    m_ReturnPlaceholder = placeholder;
    return &placeholder;
}

void DragObject::AnimateToReturnPlaceholder() {
    SceneObject* placeholder = m_ReturnPlaceholder.Get();
    AnimationManager* manager = GetAnimationManager();
    if (!placeholder || !manager)
        return;
    manager->StartAnimationToPlaceholder(this, placeholder, 0, 0, 0, 0, true);
    // The handle is dropped once the flight is started, so a drag begun later makes a placeholder
    // of its own.
    m_ReturnPlaceholder = nullptr;
}

void DragObject::OnCancelDrag(engine::PointerEvent* event) {
    if (!m_bIsDragging)
        return;
    // Cleared before the end callbacks, so that they find no hint on a cancelled drag; OnDragEnd
    // keeps the hint until they have run.
    SetDragSelectionHint(0);
    EndDrag(event);
}

// The object sits at the pointer minus the offset, so a change of the offset moves it the opposite
// way. With an offset of 30, 0.3 seconds left and a frame of 0.1, the step is -10: the object
// moves by 10, the offset falls to 20 and 0.2 seconds remain, which keeps the pace even.
void DragObject::UpdateDrag() {
    if (!m_bTargetDragOffset)
        return;
    engine::Transform& transform = GetTransform();
    const float deltaTime = GetEngine().GetClock().GetDeltaTime();
    if (deltaTime >= m_TargetDragOffsetTime) {
        transform.SetLocalPosition(transform.GetLocalPosition() - (m_TargetDragOffset - m_DragOffset));
        m_DragOffset = m_TargetDragOffset;
        m_bTargetDragOffset = false;
        m_TargetDragOffsetTime = 0;
        return;
    }
    const Vector3 step = (m_TargetDragOffset - m_DragOffset) * (deltaTime / m_TargetDragOffsetTime);
    transform.SetLocalPosition(transform.GetLocalPosition() - step);
    m_DragOffset += step;
    m_TargetDragOffsetTime -= deltaTime;
}

void DragObject::OnDragBegin(engine::PointerEvent& event) {
    if (HandOverToScrollView(event))
        return;
    if (!m_bIsDraggable) {
        event.dragTarget = nullptr;
        event.bDragging = false;
        return;
    }
    // The override replaces the whole drag: m_bIsDragging stays false, so later moves and the end
    // do nothing here.
    if (!m_OverrideDragCallback.IsEmpty()) {
        m_OverrideDragCallback.Invoke(*this, &event);
        return;
    }
    m_bIsDragging = true;
    SetDragSelectionHint(0);
    // The zones under the object must get the hover and the drop.
    SetTakesRays(false);

    SceneObject& object = GetObject();
    SceneObject* parent = object.GetParent();
    if (SceneObject* placeholder = GetReturnPlaceholder(true); placeholder && parent) {
        // The index is read before the placeholder joins the parent: an object at index 2 leaves
        // its placeholder at 2, and the order of the siblings is kept.
        const int slot = object.GetSiblingIndex();
        placeholder->SetParent(parent, engine::Keep::LocalValues);
        placeholder->SetSiblingIndex(slot);
        placeholder->GetTransform().SetPosition(GetTransform().GetPosition());
        placeholder->GetTransform().SetRotation(GetTransform().GetRotation());
    }
    m_bReturnToParent = true;
    m_DragReturnToParent = parent;

    m_DragCanvas = nullptr;
    const DragManager* manager = m_DragManager.Get();
    if (SceneObject* layer = manager ? manager->GetDraggingCardsLayer() : nullptr) {
        object.SetParent(layer, engine::Keep::WorldPose);
        m_DragCanvas = layer->FindInParents<engine::Canvas>();
    } else if (parent) {
        object.SetParent(parent->GetParent(), engine::Keep::WorldPose);
    }
    InheritCurrentScale();
    FindDragCanvas(event);

    // Taken only now, because the offset is in the new parent's space and MapPointer needs the
    // drag canvas. A pointer at 50 over an object at 20 gives an offset of 30, which then eases to
    // zero.
    m_DragOffset = object.GetParent()
                       ? object.GetParent()->GetTransform().InverseTransformPoint(MapPointer(event.position)) -
                             GetTransform().GetLocalPosition()
                       : Vector3{};
    m_bTargetDragOffset = true;
    m_TargetDragOffsetTime = k_dragOffsetEasingTime;
    m_TargetDragOffset = {};

    m_OnBeginDragCallback.Invoke(*this, &event);
    if (DragManager* dragManager = m_DragManager.Get())
        dragManager->BeginDrag(*this);
}

void DragObject::OnDragMove(engine::PointerEvent& event) {
    if (!m_bIsDragging)
        return;
    const Vector3 point = MapPointer(event.position);
    if (const SceneObject* parent = GetObject().GetParent())
        GetTransform().SetLocalPosition(parent->GetTransform().InverseTransformPoint(point) - m_DragOffset);
    else
        GetTransform().SetPosition(point);
    ResizeReturnPlaceholder();
    if (DragManager* manager = m_DragManager.Get())
        manager->UpdateDrag(*this);
}

void DragObject::OnDragEnd(engine::PointerEvent& event) {
    EndDrag(&event);
}

void DragObject::OnDeactivate() {
    // A hidden object hears nothing more of its drag, so it ends the drag itself.
    OnCancelDrag(nullptr);
}

// Gives the drag away when it runs clearly along an enabled axis: with a threshold of 2, a delta
// of 8 by 3 counts as sideways and 8 by 5 does not. Without a scroll view above, or when its
// content fits, the object keeps the drag.
bool DragObject::HandOverToScrollView(engine::PointerEvent& event) {
    const float dx = std::abs(event.delta.x);
    const float dy = std::abs(event.delta.y);
    const bool bSideways = m_bSendHorizontalDragToParentScrollRect && dx > dy * k_SendDragToParentScrollRectThreshold;
    const bool bUpright = m_bSendVerticalDragToParentScrollRect && dy > dx * k_SendDragToParentScrollRectThreshold;
    if (!bSideways && !bUpright)
        return false;
    const SceneObject* parent = GetObject().GetParent();
    engine::ScrollView* view = parent ? parent->FindInParents<engine::ScrollView>() : nullptr;
    // With both hand-overs on, the width decides.
    const engine::Axis axis =
        m_bSendHorizontalDragToParentScrollRect ? engine::Axis::Horizontal : engine::Axis::Vertical;
    if (!view || !view->Overflows(axis))
        return false;
    view->TakeOverDrag(event);
    return true;
}

// The first canvas found wins: the dragging layer's, set by OnDragBegin, then the one under the
// pointer, then the one above the old parent. The last two are climbed to the outermost.
void DragObject::FindDragCanvas(const engine::PointerEvent& event) {
    engine::Log& log = GetEngine().GetLog();
    if (!m_DragCanvas) {
        if (engine::Canvas* hitCanvas = event.hit.canvas.Get())
            m_DragCanvas = &ClimbToOutermost(*hitCanvas, log);
    }
    if (!m_DragCanvas) {
        const SceneObject* returnParent = m_DragReturnToParent.Get();
        if (engine::Canvas* canvas = returnParent ? returnParent->FindInParents<engine::Canvas>() : nullptr)
            m_DragCanvas = &ClimbToOutermost(*canvas, log);
    }
}

// In the other canvas modes the screen point serves directly as a position. For a camera canvas
// the plane distance is the depth, so that the object lands on the canvas plane.
Vector3 DragObject::MapPointer(Vector2 screenPoint) const {
    const engine::Canvas* canvas = m_DragCanvas.Get();
    if (!canvas || canvas->GetSettings().mode != engine::CanvasMode::ScreenSpaceCamera)
        return Vector3::FromXY(screenPoint);
    const float depth = canvas->GetSettings().planeDistance;
    const engine::Camera* camera = canvas->GetCamera();
    return camera ? camera->ScreenToWorld(Vector3::FromXY(screenPoint, depth)) : Vector3::FromXY(screenPoint, depth);
}

void DragObject::EndDrag(engine::PointerEvent* event) {
    if (!m_bIsDragging)
        return;
    // Cleared first, so that a callback that hides the object or cancels the drag does not end it
    // twice.
    m_bIsDragging = false;
    m_DragCanvas = nullptr;
    m_DragOffset = {};
    m_TargetDragOffset = {};
    m_TargetDragOffsetTime = 0;
    m_bTargetDragOffset = false;
    SetTakesRays(true);

    // The object's own subscribers come before the manager's EndDrag, so the zones have not yet
    // been cleared for them. The return flag is read after both and counts as they left it.
    m_OnEndDragCallback.Invoke(*this, event);
    if (DragManager* manager = m_DragManager.Get())
        manager->EndDrag(*this);

    SceneObject* parent = m_DragReturnToParent.Get();
    SceneObject* placeholder = m_ReturnPlaceholder.Get();
    if (parent && placeholder) {
        if (m_bReturnToParent) {
            PutBack(*placeholder, *parent);
        } else {
            placeholder->Destroy();
            m_ReturnPlaceholder = nullptr;
        }
        m_bReturnToParent = false;
    }
    SetDragSelectionHint(0);
}

// An animated return needs the placeholder under the right parent before the flight starts.
// Otherwise the pose is copied from the placeholder, which must therefore be destroyed last.
void DragObject::PutBack(SceneObject& placeholder, SceneObject& parent) {
    if (GetAnimationManager()) {
        if (placeholder.GetParent() != &parent)
            placeholder.SetParent(&parent, engine::Keep::WorldPose);
        AnimateToReturnPlaceholder();
        return;
    }
    // Without an animation the object takes its slot back at once.
    if (placeholder.GetParent() == &parent)
        TakeSlotOf(placeholder);
    else
        GetObject().SetParent(&parent, engine::Keep::WorldPose);
    GetTransform().SetPosition(placeholder.GetTransform().GetPosition());
    GetTransform().SetRotation(placeholder.GetTransform().GetRotation());
    placeholder.Destroy();
    m_ReturnPlaceholder = nullptr;
}

// Closes the slot gradually as the object moves away. A size of 30 by 40 has a diagonal of 50 and,
// at equal scales, a reach of 60; at a distance of 15 the factor is 0.75 and the slot measures
// 22.5 by 30, and from 60 on it is zero.
void DragObject::ResizeReturnPlaceholder() {
    SceneObject* placeholder = m_ReturnPlaceholder.Get();
    SceneObject& object = GetObject();
    if (!placeholder || !object.GetComponent<engine::LayoutElement>())
        return;
    auto* slot = placeholder->GetComponent<engine::LayoutElement>();
    if (!slot)
        return;
    const Vector2 size = engine::LayoutSystem::MeasurePreferredSize(object);
    const SceneObject* parent = object.GetParent();
    const Vector3 away =
        (parent ? parent->GetTransform().InverseTransformPoint(placeholder->GetTransform().GetPosition())
                : placeholder->GetTransform().GetPosition()) -
        GetTransform().GetLocalPosition();
    const float objectScale = GetScaleX(parent);
    // The distance is in the units of the object's parent, so the reach is converted from those of
    // the slot's parent: scales of 1 and 2 double it. A zero scale skips the division.
    const float reach = size.Length() * k_returnSlotDiagonals *
                        (objectScale != 0 ? GetScaleX(placeholder->GetParent()) / objectScale : 1);
    const float factor = reach > 0 ? 1 - std::min(away.XY().Length() / reach, 1.0f) : 0;
    slot->SetMinSize(size * factor);
    slot->SetPreferredSize(size * factor);
}

// Calls must come in pairs, false and then true: a second false would store the false already set,
// and the former state would be lost.
void DragObject::SetTakesRays(bool bTakesRays) {
    auto& group = GetObject().GetOrAddComponent<engine::CanvasGroup>();
    if (bTakesRays) {
        group.SetBlocksRays(m_bBlockedRaysBeforeDrag);
    } else {
        m_bBlockedRaysBeforeDrag = group.BlocksRays();
        group.SetBlocksRays(false);
    }
}

} // namespace kestrovan
