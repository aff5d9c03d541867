#pragma once

#include "engine/core/CallbackPort.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"

#include <cstdint>

namespace engine {
class SceneObject;
}

namespace kestrovan {

class AnimationLayer;
class AnimationLocator;
class AnimationManager;

/// Something that moves on the board: it travels from locator to locator, toward a placeholder that holds its slot in
/// the destination, at constant rates for position, depth, rotation and scale, all of which arrive together.
///
/// Distances are measured in the local space of the object's parent. The object owns its placeholder and destroys it
/// when the animation stops or another placeholder replaces it.
class AnimateObject : public engine::Component {
public:
    using Family = AnimateObject;
    /// (object, source locator or none, destination locator or none)
    using AnimationCallback = engine::CallbackPort<AnimateObject, AnimateObject&, AnimationLocator*, AnimationLocator*>;

    static constexpr float k_DefaultMovementRateXY = 1024;
    static constexpr float k_DefaultMovementRateZ = 384;
    static constexpr float k_DefaultRotationRate = 720;
    static constexpr float k_DefaultScaleRate = 1.8f;
    static constexpr float k_DefaultInternalRotationRate = 252;

    AnimateObject() = default;
    /// A copy, such as a card's temporary copy, takes the settings and the look, but not the animation under way:
    /// the placeholder and the manager's entries stay the original's.
    AnimateObject(const AnimateObject& other);

    /// Set by whoever creates the object; the manager ticks it and keeps its animation entries.
    void SetAnimationManager(AnimationManager* manager);
    AnimationManager* GetAnimationManager() const;

    // Begin: (object, source, destination) when an animation starts. Reach: (object, none, none) once per animation,
    // when the object first reaches its placeholder. End: (object, none, locator) when it is placed on a locator,
    // (object, none, none) when an animation without locator ends or the object is destroyed after its animation.
    engine::Subscription AddOnBeginAnimationCallback(auto&&... args) {
        return m_OnBeginAnimationCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnBeginAnimationCallback(engine::Subscription subscription) {
        m_OnBeginAnimationCallback.Remove(subscription);
    }
    engine::Subscription AddOnReachDestinationCallback(auto&&... args) {
        return m_OnReachDestinationCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnReachDestinationCallback(engine::Subscription subscription) {
        m_OnReachDestinationCallback.Remove(subscription);
    }
    engine::Subscription AddOnEndAnimationCallback(auto&&... args) {
        return m_OnEndAnimationCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnEndAnimationCallback(engine::Subscription subscription) {
        m_OnEndAnimationCallback.Remove(subscription);
    }

    // Units per second, degrees per second and scale units per second.
    void SetAnimateMovementRateXY(float rate) { m_AnimateMovementRateXY = rate; }
    void SetAnimateMovementRateZ(float rate) { m_AnimateMovementRateZ = rate; }
    void SetAnimateRotationRate(float rate) { m_AnimateRotationRate = rate; }
    void SetAnimateScaleRate(float rate) { m_AnimateScaleRate = rate; }
    void SetAnimateInternalRotationRate(float rate) { m_AnimateInternalRotationRate = rate; }
    void ResetAnimationRates();

    /// The height orders the objects that travel in a layer.
    float GetAnimateCurrentHeight() const { return m_AnimateCurrentHeight; }
    void SetAnimateCurrentHeight(float height) { m_AnimateCurrentHeight = height; }
    float GetAnimateTargetHeight() const { return m_AnimateTargetHeight; }
    void SetAnimateTargetHeight(float height) { m_AnimateTargetHeight = height; }

    /// An extra turn on the way, in Euler degrees; one shorter than 0.1 degrees is none.
    void SetAnimateAdditionalRotation(engine::Vector3 degrees);
    engine::Vector3 GetAnimateAdditionalRotation() const { return m_AnimateAdditionalRotation; }

    bool IsAnimating() const { return m_bIsAnimating; }
    bool HasReachedDestination() const { return m_bReachedDestination; }
    /// Whether the placeholder's slot grows with the object's approach, along each axis.
    void SetAdjustPlaceholderLayoutWidth(bool bAdjust) { m_bAdjustPlaceholderLayoutWidth = bAdjust; }
    void SetAdjustPlaceholderLayoutHeight(bool bAdjust) { m_bAdjustPlaceholderLayoutHeight = bAdjust; }

    /// The uniform local scale that the object shows.
    float GetCurrentScale() const { return m_CurrentScale; }
    void SetCurrentScale(float scale);
    /// Shows the stored scale again, as an object that has been hidden needs.
    void ResetCurrentScale();
    /// Takes the mean of the local x and y scale as the current scale.
    void InheritCurrentScale();
    float GetTargetScale() const { return m_TargetScale; }
    void SetTargetScale(float scale);

    /// A child that turns on its own, such as a card's flip node. Its present rotation becomes the target.
    void SetInternalRotationNode(engine::SceneObject* node);
    void SetTargetInternalRotation(engine::Vector3 degrees, bool bImmediate);
    /// While the counter is above 0 the internal node neither turns nor snaps. It never goes below 0.
    void IncrementDontUpdateInternalRotation() { ++m_DontUpdateInternalRotation; }
    void DecrementDontUpdateInternalRotation();
    std::int32_t GetDontUpdateInternalRotation() const { return m_DontUpdateInternalRotation; }

    /// The object is destroyed, and not placed, when its animation ends.
    void SetDestroyAfterAnimation() { m_bDestroyAfterAnimation = true; }

    /// A new one is an empty object named "[placeholder] " and the object's name, in the object's scene.
    engine::SceneObject* GetPlaceholder(bool bCreateIfNeeded);
    /// Gives the placeholder a layout element of the object's preferred size times the factors, and no flexibility.
    /// Nothing happens unless the object has a placeholder and a layout element of its own.
    void ResetPlaceholderLayout(float scaleMin, float scalePreferred);
    /// Destroys the present placeholder when it is another one, and adopts this one.
    engine::SceneObject* AssignPlaceholder(engine::SceneObject* placeholder);
    /// At the end of the frame; the object forgets it at once.
    void DestroyPlaceholder();

    /// The object travels to its placeholder, which the destination has already taken in.
    void StartAnimationToLocator(AnimationLocator* destination, AnimationLocator* source, float delayAtStart,
                                 float pauseAtDestination);
    /// Adopts the placeholder; the destination is the locator on the placeholder's parent, if any.
    void StartAnimationToPlaceholder(engine::SceneObject* placeholder, float delayAtStart, float pauseAtDestination);

    /// Puts the object on the locator, in its placeholder's slot when the placeholder is there, and stops the
    /// animation. With `setSiblingIndex` < 0 it becomes the last child.
    void PlaceOnAnimationLocator(AnimationLocator& locator, bool bSetPosition, bool bSetRotation, int setSiblingIndex);

    /// One tick of the manager; true when the object has nothing more to animate.
    virtual bool UpdateAnimate(float animationSpeedScale);

protected:
    void OnTeardown() override;
    /// Moves the object into the placeholder's parent, just before the placeholder, keeping its world pose.
    void TakeSlotOf(const engine::SceneObject& placeholder);

private:
    void StartAnimation(AnimationLocator* destination, AnimationLocator* source, float delayAtStart,
                        float pauseAtDestination);
    void StopAnimation();
    /// Fires the end callbacks with no locator and stops.
    void EndAnimationInPlace();
    void JoinUpdateList();
    void ApplyScale();

    /// The motion step toward the placeholder.
    bool UpdateAnimation(float animationSpeedScale);
    void MoveToward(engine::SceneObject& placeholder, float fraction, engine::Vector3 distance,
                    engine::Vector3 remainingTurn);
    void SnapToPlaceholder(engine::SceneObject& placeholder);
    void SetHeightAndResort(float height);
    bool UpdateScale(float deltaTime);
    bool UpdateInternalRotation(float deltaTime);
    void UpdatePlaceholder();

    engine::Handle<AnimationManager> m_AnimationManager;
    engine::Handle<engine::SceneObject> m_Placeholder;
    float m_CurrentScale = 1;
    float m_TargetScale = 1;
    bool m_bIsAnimating = false;
    bool m_bAnimateToPlaceholder = false;
    float m_AnimationDelayAtStart = 0;
    float m_AnimationPauseAtDestination = 0;
    float m_AnimateCurrentHeight = 0;
    float m_AnimateTargetHeight = 0;
    bool m_bHasAdditionalRotation = false;
    engine::Vector3 m_AnimateAdditionalRotation;
    bool m_bAdjustPlaceholderLayoutWidth = false;
    bool m_bAdjustPlaceholderLayoutHeight = false;
    bool m_bReachedDestination = false;
    bool m_bDestroyAfterAnimation = false;
    engine::Handle<engine::SceneObject> m_InternalRotationNode;
    engine::Quaternion m_TargetInternalRotation;
    std::int32_t m_DontUpdateInternalRotation = 0;
    engine::Handle<AnimationLocator> m_DestinationLocator;
    AnimationCallback m_OnBeginAnimationCallback;
    AnimationCallback m_OnReachDestinationCallback;
    AnimationCallback m_OnEndAnimationCallback;
    float m_AnimateMovementRateXY = k_DefaultMovementRateXY;
    float m_AnimateMovementRateZ = k_DefaultMovementRateZ;
    float m_AnimateRotationRate = k_DefaultRotationRate;
    float m_AnimateScaleRate = k_DefaultScaleRate;
    float m_AnimateInternalRotationRate = k_DefaultInternalRotationRate;
};

} // namespace kestrovan
