/*
 * Flies an object to its placeholder, with position, rotation, scale, height and an inner node's
 * turn all advancing by one common fraction per frame; without a flight it eases just the scale
 * and the node. StartAnimation sets the state and joins the manager's update list, and
 * UpdateAnimate then returns false until nothing is left to do. A flight ends through
 * PlaceOnAnimationLocator or EndAnimationInPlace. Both invoke the end callback first and then
 * StopAnimation, which clears the state and destroys the placeholder.
 */
#include "framework/animation/AnimateObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutSystem.h"
#include "framework/animation/AnimatePlaceholder.h"
#include "framework/animation/AnimationLayer.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/animation/AnimationManager.h"

#include <algorithm>
#include <cmath>

namespace kestrovan {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

/// A step fraction at least this large finishes the way at once.
constexpr float k_snapFraction = 0.99f;
/// The extra turn moves faster than a plain one, so that it ends with the other channels.
constexpr float k_additionalRotationBudget = 2.5f;
constexpr float k_additionalRotationThreshold = 0.1f;
/// A placeholder reaches its full size as the object comes within this many of its diagonals.
constexpr float k_proximityDiagonals = 1.2f;

/// In (-180, 180], so that a turn never goes the long way round because Euler angles read back in [0, 360).
float WrapDegrees(float degrees) {
    // std::fmod keeps the sign, so both ends need a correction: 350 becomes -10, -190 becomes 170,
    // and -180 becomes 180.
    const float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180)
        return wrapped - 360;
    return wrapped <= -180 ? wrapped + 360 : wrapped;
}

Vector3 WrapDegrees(Vector3 degrees) {
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

// An object without a parent has its local position in world space, so the point is returned
// unchanged.
Vector3 ToParentSpace(const SceneObject& object, Vector3 worldPoint) {
    const SceneObject* parent = object.GetParent();
    return parent ? parent->GetTransform().InverseTransformPoint(worldPoint) : worldPoint;
}

Quaternion GetParentRotation(const SceneObject& object) {
    const SceneObject* parent = object.GetParent();
    return parent ? parent->GetTransform().GetRotation() : Quaternion{};
}

float GetParentScaleX(const SceneObject& object) {
    const SceneObject* parent = object.GetParent();
    return parent ? parent->GetTransform().GetWorldScale().x : 1;
}

} // namespace

// Copies the settings but not the journey: placeholder, destination, delays, flags and callbacks
// are left out. A shared placeholder would be destroyed by whichever of the two objects stopped
// first. A new setting has to be added to this list by hand.
AnimateObject::AnimateObject(const AnimateObject& other)
    : Component(other), m_AnimationManager(other.m_AnimationManager), m_CurrentScale(other.m_CurrentScale),
      m_TargetScale(other.m_TargetScale), m_AnimateCurrentHeight(other.m_AnimateCurrentHeight),
      m_AnimateTargetHeight(other.m_AnimateTargetHeight), m_bDestroyAfterAnimation(other.m_bDestroyAfterAnimation),
      m_InternalRotationNode(other.m_InternalRotationNode), m_TargetInternalRotation(other.m_TargetInternalRotation),
      m_DontUpdateInternalRotation(other.m_DontUpdateInternalRotation),
      m_AnimateMovementRateXY(other.m_AnimateMovementRateXY), m_AnimateMovementRateZ(other.m_AnimateMovementRateZ),
      m_AnimateRotationRate(other.m_AnimateRotationRate), m_AnimateScaleRate(other.m_AnimateScaleRate),
      m_AnimateInternalRotationRate(other.m_AnimateInternalRotationRate) {}

void AnimateObject::SetAnimationManager(AnimationManager* manager) {
    m_AnimationManager = manager;
}

AnimationManager* AnimateObject::GetAnimationManager() const {
    return m_AnimationManager.Get();
}

void AnimateObject::ResetAnimationRates() {
    m_AnimateMovementRateXY = k_DefaultMovementRateXY;
    m_AnimateMovementRateZ = k_DefaultMovementRateZ;
    m_AnimateRotationRate = k_DefaultRotationRate;
    m_AnimateScaleRate = k_DefaultScaleRate;
    m_AnimateInternalRotationRate = k_DefaultInternalRotationRate;
}

void AnimateObject::SetAnimateAdditionalRotation(Vector3 degrees) {
    m_AnimateAdditionalRotation = degrees;
    // Tiny turns count as none: (0.05, 0.05, 0.05) has a length of about 0.087. The flag decides
    // whether UpdateAnimation measures the turn by axes or as a single angle.
    m_bHasAdditionalRotation = degrees.Length() > k_additionalRotationThreshold;
}

void AnimateObject::SetCurrentScale(float scale) {
    m_CurrentScale = scale;
    ApplyScale();
    // The target scale stays as it was, so the object has to be updated until the scale is back at
    // it.
    JoinUpdateList();
}

void AnimateObject::ResetCurrentScale() {
    // Writes the stored scale to the transform again, for when something else has changed it
    // there.
    ApplyScale();
}

void AnimateObject::InheritCurrentScale() {
    const Vector3 scale = GetTransform().GetLocalScale();
    // The result is uniform: a local scale of (2, 1, 1) becomes 1.5 on all three axes.
    SetCurrentScale((scale.x + scale.y) / 2);
}

void AnimateObject::SetTargetScale(float scale) {
    m_TargetScale = scale;
    JoinUpdateList();
}

void AnimateObject::SetInternalRotationNode(SceneObject* node) {
    m_InternalRotationNode = node;
    // Taking the node's present rotation as the target means that a newly assigned node does not
    // start to turn.
    if (node)
        m_TargetInternalRotation = node->GetTransform().GetLocalRotation();
}

void AnimateObject::SetTargetInternalRotation(Vector3 degrees, bool bImmediate) {
    SceneObject* node = m_InternalRotationNode.Get();
    if (!node)
        return;
    m_TargetInternalRotation = Quaternion::FromEuler(degrees);
    // An immediate turn is made even while m_DontUpdateInternalRotation holds the node.
    if (bImmediate)
        node->GetTransform().SetLocalRotation(m_TargetInternalRotation);
    else
        JoinUpdateList();
}

void AnimateObject::DecrementDontUpdateInternalRotation() {
    // Stopping at 0 keeps a surplus call from cancelling a later hold.
    m_DontUpdateInternalRotation = std::max(m_DontUpdateInternalRotation - 1, 0);
}

SceneObject* AnimateObject::GetPlaceholder(bool bCreateIfNeeded) {
    if (SceneObject* placeholder = m_Placeholder.Get(); placeholder || !bCreateIfNeeded)
        return placeholder;
    engine::Scene* scene = GetObject().GetScene();
    if (!scene) {
        GetEngine().GetLog().Misuse("An object outside a scene has no placeholder. Animate it once it is in one.");
        return nullptr;
    }
    // The new placeholder still needs its place: UpdateAnimation, for one, hands it to the locator
    // for that.
    SceneObject& placeholder = scene->CreateObject("[placeholder] " + GetObject().GetName());
    placeholder.AddComponent<AnimatePlaceholder>().SetOwner(this);
    m_Placeholder = placeholder;
    return &placeholder;
}

void AnimateObject::ResetPlaceholderLayout(float scaleMin, float scalePreferred) {
    SceneObject* placeholder = m_Placeholder.Get();
    if (!placeholder || !GetObject().GetComponent<engine::LayoutElement>())
        return;
    const Vector2 size = engine::LayoutSystem::MeasurePreferredSize(GetObject());
    auto& layout = placeholder->GetOrAddComponent<engine::LayoutElement>();
    layout.SetMinSize(size * scaleMin);
    layout.SetPreferredSize(size * scalePreferred);
    // Without flexible size, the placeholder claims no share of the layout's spare room.
    layout.SetFlexibleWidth(0.0f);
    layout.SetFlexibleHeight(0.0f);
}

SceneObject* AnimateObject::AssignPlaceholder(SceneObject* placeholder) {
    // Assigning the placeholder already in use must not destroy it. A different one replaces it,
    // and the old one is destroyed.
    if (m_Placeholder.Get() != placeholder)
        DestroyPlaceholder();
    m_Placeholder = placeholder;
    return placeholder;
}

void AnimateObject::DestroyPlaceholder() {
    if (SceneObject* placeholder = m_Placeholder.Get())
        placeholder->Destroy();
    m_Placeholder = nullptr;
}

void AnimateObject::StartAnimationToLocator(AnimationLocator* destination, AnimationLocator* source, float delayAtStart,
                                            float pauseAtDestination) {
    StartAnimation(destination, source, delayAtStart, pauseAtDestination);
}

void AnimateObject::StartAnimationToPlaceholder(SceneObject* placeholder, float delayAtStart,
                                                float pauseAtDestination) {
    AssignPlaceholder(placeholder);
    SceneObject* parent = placeholder ? placeholder->GetParent() : nullptr;
    // The destination is read from the placeholder's parent. If that has no locator, the flight
    // ends by taking the placeholder's slot.
    StartAnimation(parent ? parent->GetComponent<AnimationLocator>() : nullptr, nullptr, delayAtStart,
                   pauseAtDestination);
}

void AnimateObject::PlaceOnAnimationLocator(AnimationLocator& locator, bool bSetPosition, bool bSetRotation,
                                            int setSiblingIndex) {
    SceneObject& object = GetObject();
    SceneObject& destination = locator.GetObject();
    const SceneObject* placeholder = m_Placeholder.Get();
    // A placeholder waiting in this locator decides the slot, and setSiblingIndex is then ignored.
    if (placeholder && placeholder->GetParent() == &destination) {
        TakeSlotOf(*placeholder);
    } else {
        // Counted before the object joins, so for a newcomer an index equal to the count means the
        // last place. A negative index leaves the object where SetParent put it.
        const int childCount = destination.GetChildCount();
        object.SetParent(&destination, engine::Keep::WorldPose);
        if (setSiblingIndex >= 0 && setSiblingIndex <= childCount)
            object.SetSiblingIndex(setSiblingIndex);
    }
    if (bSetPosition)
        GetTransform().SetPosition(destination.GetTransform().GetPosition());
    if (bSetRotation)
        GetTransform().SetRotation(destination.GetTransform().GetRotation());
    m_AnimateCurrentHeight = m_AnimateTargetHeight = locator.GetAnimationHeight();
    // Before the stop, so an animation that a callback starts on this object is cancelled by it: follow-ups belong
    // in a task at the end of the frame.
    m_OnEndAnimationCallback.Invoke(*this, nullptr, &locator);
    // This destroys the placeholder, so it has to come after TakeSlotOf has read its slot.
    if (m_bIsAnimating)
        StopAnimation();
}

void AnimateObject::TakeSlotOf(const SceneObject& placeholder) {
    SceneObject& object = GetObject();
    object.SetParent(placeholder.GetParent(), engine::Keep::WorldPose);
    // The object may already have been a sibling, before the placeholder.
    int slot = placeholder.GetSiblingIndex();
    // Moving an earlier sibling shifts the placeholder down by one. With A, object, B,
    // placeholder, the slot 3 becomes 2, which gives A, B, object, placeholder.
    if (object.GetSiblingIndex() < slot)
        --slot;
    object.SetSiblingIndex(slot);
}

bool AnimateObject::UpdateAnimate(float animationSpeedScale) {
    // A flight moves the scale and the inner node itself, so the two separate updates below are
    // left out during it.
    if (m_bIsAnimating)
        return UpdateAnimation(animationSpeedScale);
    const float deltaTime = GetEngine().GetClock().GetDeltaTime();
    const bool bScaleDone = UpdateScale(deltaTime);
    const bool bRotationDone = UpdateInternalRotation(deltaTime);
    return bScaleDone && bRotationDone;
}

void AnimateObject::OnTeardown() {
    // Whoever destroys a travelling object ends its animation, or its entries would hold the game for ever.
    if (m_bIsAnimating) {
        if (AnimationManager* manager = m_AnimationManager.Get())
            manager->RemoveFromAnimationList(this, true);
        m_bIsAnimating = false;
    }
    // Outside the check, because GetPlaceholder and AssignPlaceholder can leave a placeholder
    // without any flight.
    DestroyPlaceholder();
}

void AnimateObject::StartAnimation(AnimationLocator* destination, AnimationLocator* source, float delayAtStart,
                                   float pauseAtDestination) {
    m_bIsAnimating = true;
    m_bAnimateToPlaceholder = true;
    JoinUpdateList();
    m_AnimationDelayAtStart = delayAtStart;
    m_AnimationPauseAtDestination = pauseAtDestination;
    // Clears the extra turn of an earlier flight, so a new one has to be set after this point, for
    // example in the begin callback.
    SetAnimateAdditionalRotation({});
    m_bReachedDestination = false;
    m_DestinationLocator = destination;
    m_bAdjustPlaceholderLayoutWidth = destination && destination->GetAdjustPlaceholderLayoutWidth();
    m_bAdjustPlaceholderLayoutHeight = destination && destination->GetAdjustPlaceholderLayoutHeight();
    // Invoked last, so that subscribers find the new flight fully set up and their changes to it
    // are not overwritten.
    m_OnBeginAnimationCallback.Invoke(*this, source, destination);
}

// Ends a flight without telling the subscribers, which is left to the callers. Rates, target scale
// and target height are kept for the next flight.
void AnimateObject::StopAnimation() {
    if (AnimationManager* manager = m_AnimationManager.Get())
        manager->RemoveFromAnimationList(this, true);
    DestroyPlaceholder();
    m_DestinationLocator = nullptr;
    m_bIsAnimating = false;
    m_bAnimateToPlaceholder = false;
    m_AnimationDelayAtStart = 0;
    m_AnimationPauseAtDestination = 0;
    SetAnimateAdditionalRotation({});
    m_bAdjustPlaceholderLayoutWidth = false;
    m_bAdjustPlaceholderLayoutHeight = false;
    m_bReachedDestination = false;
}

void AnimateObject::EndAnimationInPlace() {
    // Invoked before the stop, so that subscribers can still reach the placeholder. The null
    // locator says that the object was not placed on one.
    m_OnEndAnimationCallback.Invoke(*this, nullptr, nullptr);
    StopAnimation();
}

void AnimateObject::JoinUpdateList() {
    if (AnimationManager* manager = m_AnimationManager.Get())
        manager->AddUpdateAnimateList(this);
}

void AnimateObject::ApplyScale() {
    GetTransform().SetLocalScale(Vector3::One() * m_CurrentScale);
}

// Runs one frame of a flight: it renews a lost placeholder, waits out the delay, moves or snaps,
// waits out the pause and then hands the object over. The result is true once the flight is over.
// The speed scale affects only the movement in x and y, not the height, the turns or the scale.
bool AnimateObject::UpdateAnimation(float animationSpeedScale) {
    if (!m_bAnimateToPlaceholder)
        return true;
    SceneObject* placeholder = m_Placeholder.Get();
    if (!placeholder || placeholder->IsDestroyed()) {
        AnimationLocator* destination = m_DestinationLocator.Get();
        if (!destination || destination->GetObject().IsDestroyed()) {
            // Its destination was destroyed with the placeholder in it: nothing is left to arrive at.
            EndAnimationInPlace();
            return true;
        }
        // Only the place kept for it went, such as an overlay's marker on the map: it flies on to a new place in the
        // same locator, since stopping would leave it in the layer, away from where the board keeps it.
        m_Placeholder = nullptr;
        placeholder = GetPlaceholder(true);
        destination->SetPlaceholderParent(placeholder);
    }
    const float deltaTime = GetEngine().GetClock().GetDeltaTime();
    // Time left over from the delay goes into the movement. With a delay of 0.05 and frames of
    // 0.02, two frames wait and the third moves for 0.01.
    if (m_AnimationDelayAtStart > deltaTime) {
        m_AnimationDelayAtStart -= deltaTime;
        UpdatePlaceholder();
        return false;
    }
    const float time = deltaTime - m_AnimationDelayAtStart;
    m_AnimationDelayAtStart = 0;

    SceneObject& object = GetObject();
    engine::Transform& transform = GetTransform();
    const engine::Transform& target = placeholder->GetTransform();
    // Measured in the parent's space, because MoveToward adds it to the local position.
    const Vector3 distance = ToParentSpace(object, target.GetPosition()) - transform.GetLocalPosition();

    // Each channel that cannot finish in this frame cuts the step to the fraction that its budget allows.
    float fraction = 1;
    bool bIncomplete = false;
    // The slowest channel sets the pace for all. With 100 to go and a budget of 25 the fraction is
    // 0.25; a scale that could cover 0.5 of its way then covers 0.25 too. A finished channel has
    // nothing remaining and returns early, which also avoids a division by zero. Channels with
    // bCounts false slow the step but do not by themselves mark the flight as incomplete.
    const auto limit = [&](float remaining, float budget, bool bCounts) {
        if (remaining <= budget)
            return;
        fraction = std::min(fraction, budget / remaining);
        bIncomplete = bIncomplete || bCounts;
    };
    limit(distance.XY().Length(), time * m_AnimateMovementRateXY * animationSpeedScale, true);
    limit(std::abs(distance.z), time * m_AnimateMovementRateZ, true);
    Vector3 remainingTurn;
    if (m_bHasAdditionalRotation) {
        // Brought into the parent's space, so that its Euler angles can be compared with those of
        // the local rotation.
        const Quaternion targetInParent = GetParentRotation(object).Inverse() * target.GetRotation();
        // Only the way to the target is wrapped, not the extra turn: 30 degrees to the target plus
        // 360 extra leave 390, a full turn and a bit.
        remainingTurn = WrapDegrees(targetInParent.ToEuler() - transform.GetLocalRotation().ToEuler()) +
                        m_AnimateAdditionalRotation;
        const float budget = k_additionalRotationBudget * time * m_AnimateRotationRate;
        for (const float axis : {remainingTurn.x, remainingTurn.y, remainingTurn.z})
            limit(std::abs(axis), budget, false);
    } else {
        limit(engine::Angle(transform.GetRotation(), target.GetRotation()), time * m_AnimateRotationRate, true);
    }
    limit(std::abs(m_TargetScale - m_CurrentScale), time * m_AnimateScaleRate, true);
    // A locked node keeps its turn, but never holds the object back from arriving.
    bool bNodeTurning = false;
    if (const SceneObject* node = m_InternalRotationNode.Get(); node && m_DontUpdateInternalRotation <= 0) {
        const float angle = engine::Angle(m_TargetInternalRotation, node->GetTransform().GetLocalRotation());
        const float budget = time * m_AnimateInternalRotationRate;
        bNodeTurning = angle > budget;
        limit(angle, budget, false);
    }

    // An extra turn alone does not lead in here; if everything else can finish in this frame, the
    // snap below cuts the turn short.
    if (bIncomplete || bNodeTurning) {
        if (!m_bReachedDestination && fraction < k_snapFraction) {
            MoveToward(*placeholder, fraction, distance, remainingTurn);
            return false;
        }
        // Also reached on later frames while the node still turns or the placeholder moves away,
        // so an object that has arrived stays on its placeholder.
        SnapToPlaceholder(*placeholder);
        if (m_AnimationPauseAtDestination > time)
            m_AnimationPauseAtDestination -= time;
        return false;
    }

    if (!m_bReachedDestination)
        SnapToPlaceholder(*placeholder);
    // The pause also holds back the queue check, the destruction and the handover below.
    if (m_AnimationPauseAtDestination > time) {
        m_AnimationPauseAtDestination -= time;
        return false;
    }
    m_AnimationPauseAtDestination = 0;
    AnimationManager* manager = m_AnimationManager.Get();
    // A queued animation goes first, even before destruction. The object is then still in motion,
    // so the result is false and the state is not cleared here.
    if (manager && manager->CheckForQueuedAnimation(this))
        return false;
    if (m_bDestroyAfterAnimation) {
        // The subscribers are told while the object still exists. After DestroyNow no member may
        // be touched.
        EndAnimationInPlace();
        object.DestroyNow();
        return true;
    }
    if (AnimationLocator* destination = m_DestinationLocator.Get()) {
        destination->PlaceAnimateObject(this, true, true, false);
        return true;
    }
    // Without a locator, the slot has to be taken before EndAnimationInPlace destroys the
    // placeholder. One without a parent has no slot to give.
    if (placeholder->GetParent())
        TakeSlotOf(*placeholder);
    EndAnimationInPlace();
    return true;
}

void AnimateObject::MoveToward(SceneObject& placeholder, float fraction, Vector3 distance, Vector3 remainingTurn) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() + distance * fraction);
    if (m_bHasAdditionalRotation) {
        transform.Rotate(remainingTurn * fraction);
        // What is left of the extra turn, so that next frame's remaining angle is (1 - fraction) of this frame's.
        const Quaternion targetInParent =
            GetParentRotation(GetObject()).Inverse() * placeholder.GetTransform().GetRotation();
        // Must follow the Rotate, since it reads the new rotation. On one axis, with 30 degrees to
        // the target and 360 extra, 390 remain. A fraction of 0.1 turns 39 and should leave 351;
        // the target is now at -9, so the extra becomes 360, and next frame -9 + 360 gives 351.
        m_AnimateAdditionalRotation = remainingTurn * (1 - fraction) -
                                      WrapDegrees(targetInParent.ToEuler() - transform.GetLocalRotation().ToEuler());
    } else {
        transform.SetRotation(
            engine::Slerp(transform.GetRotation(), placeholder.GetTransform().GetRotation(), fraction));
    }
    if (m_CurrentScale != m_TargetScale) {
        m_CurrentScale += fraction * (m_TargetScale - m_CurrentScale);
        ApplyScale();
    }
    if (SceneObject* node = m_InternalRotationNode.Get(); node && m_DontUpdateInternalRotation <= 0) {
        engine::Transform& nodeTransform = node->GetTransform();
        nodeTransform.SetLocalRotation(
            engine::Slerp(nodeTransform.GetLocalRotation(), m_TargetInternalRotation, fraction));
    }
    // The height follows the common fraction but has no rate of its own, so it cannot slow the
    // flight.
    SetHeightAndResort(m_AnimateCurrentHeight + fraction * (m_AnimateTargetHeight - m_AnimateCurrentHeight));
    // Comes after the movement, because the slot's size depends on the new distance.
    UpdatePlaceholder();
}

void AnimateObject::SnapToPlaceholder(SceneObject& placeholder) {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(placeholder.GetTransform().GetPosition());
    // Takes the exact target rotation, which drops whatever was left of an extra turn.
    transform.SetRotation(placeholder.GetTransform().GetRotation());
    if (m_CurrentScale != m_TargetScale) {
        m_CurrentScale = m_TargetScale;
        ApplyScale();
    }
    if (SceneObject* node = m_InternalRotationNode.Get(); node && m_DontUpdateInternalRotation <= 0)
        node->GetTransform().SetLocalRotation(m_TargetInternalRotation);
    SetHeightAndResort(m_AnimateTargetHeight);
    UpdatePlaceholder();
    // Several frames may snap during one flight, but the arrival is reported once. The flag is set
    // before the callback runs, so a subscriber sees the object as arrived.
    if (!m_bReachedDestination) {
        m_bReachedDestination = true;
        m_OnReachDestinationCallback.Invoke(*this, nullptr, nullptr);
    }
}

void AnimateObject::SetHeightAndResort(float height) {
    // The layer gets both the old and the new height. Under a parent without a layer, the height
    // is just stored.
    const float previous = std::exchange(m_AnimateCurrentHeight, height);
    const SceneObject* parent = GetObject().GetParent();
    if (AnimationLayer* layer = parent ? parent->GetComponent<AnimationLayer>() : nullptr)
        layer->UpdateAnimation(*this, previous, height);
}

bool AnimateObject::UpdateScale(float deltaTime) {
    if (m_CurrentScale == m_TargetScale)
        return true;
    const float step = m_AnimateScaleRate * deltaTime;
    const float difference = m_TargetScale - m_CurrentScale;
    // The last step lands exactly on the target, which the equality test above relies on. From 1
    // to 1.5 in steps of 0.2 the scale goes 1.2, 1.4, 1.5.
    if (std::abs(difference) < step) {
        m_CurrentScale = m_TargetScale;
        ApplyScale();
        return true;
    }
    m_CurrentScale += difference > 0 ? step : -step;
    ApplyScale();
    return false;
}

bool AnimateObject::UpdateInternalRotation(float deltaTime) {
    // A held node counts as unfinished, so that the object keeps being updated and the turn can go
    // on once the hold ends.
    if (m_DontUpdateInternalRotation > 0)
        return false;
    SceneObject* node = m_InternalRotationNode.Get();
    if (!node)
        return true;
    engine::Transform& transform = node->GetTransform();
    const float angle = engine::Angle(m_TargetInternalRotation, transform.GetLocalRotation());
    const float step = deltaTime * m_AnimateInternalRotationRate;
    // Dividing by the remaining angle keeps the speed constant: with 90 degrees to go and steps of
    // 30, the fractions are 1/3 and 1/2, and the last 30 are set directly.
    if (angle > step) {
        transform.SetLocalRotation(
            engine::Slerp(transform.GetLocalRotation(), m_TargetInternalRotation, std::min(1.0f, step / angle)));
        return false;
    }
    transform.SetLocalRotation(m_TargetInternalRotation);
    return true;
}

// Opens the placeholder's slot as the object comes nearer, so that its neighbours make room
// gradually. Both the object and the placeholder need a layout element, or nothing happens.
void AnimateObject::UpdatePlaceholder() {
    SceneObject* placeholder = m_Placeholder.Get();
    SceneObject& object = GetObject();
    if (!placeholder || !object.GetComponent<engine::LayoutElement>())
        return;
    auto* layout = placeholder->GetComponent<engine::LayoutElement>();
    if (!layout)
        return;
    const Vector2 size = engine::LayoutSystem::MeasurePreferredSize(object);
    const float objectScale = GetParentScaleX(object);
    // The ratio of the parents' scales turns the reach into the units of the distance below. At
    // equal scales a size of 30 by 40 has a diagonal of 50 and a reach of 60; at a distance of 15
    // the proximity is 0.75, and an adjusted width is 22.5.
    const float reach =
        size.Length() * k_proximityDiagonals * (objectScale != 0 ? GetParentScaleX(*placeholder) / objectScale : 1);
    const Vector3 distance =
        ToParentSpace(object, placeholder->GetTransform().GetPosition()) - GetTransform().GetLocalPosition();
    // An object without size has its full (empty) slot at once.
    const float proximity = reach > 0 ? 1 - std::min(distance.XY().Length() / reach, 1.0f) : 1;
    // Just the sides that the locator asked to adjust grow with the proximity; the others have
    // their full size from the start.
    const Vector2 slot{m_bAdjustPlaceholderLayoutWidth ? size.x * proximity : size.x,
                       m_bAdjustPlaceholderLayoutHeight ? size.y * proximity : size.y};
    // Equal minimum and preferred sizes leave the layout no range in which to squeeze the slot.
    layout->SetMinSize(slot);
    layout->SetPreferredSize(slot);
}

} // namespace kestrovan
