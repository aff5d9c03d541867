/*
 * Puts animated objects and their placeholders at a locator and sends objects travelling to it.
 * AnimateFromLocator sets an object at its start; AnimateToLocator parks the object's placeholder
 * here, moves the object into a travel layer and starts the animation; PlaceAnimateObject settles
 * an object here, or passes it on when an override locator is set. The locator's height becomes
 * the object's current height at a start and its target height on the way in.
 */
#include "framework/animation/AnimationLocator.h"

#include "engine/core/SceneObject.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimationLayer.h"
#include "framework/animation/AnimationManager.h"

namespace kestrovan {

AnimationLocator* AnimationLocator::GetOverrideDestinationLocator(AnimateObject&) {
    return this;
}

void AnimationLocator::AnimateFromLocator(AnimateObject* object) {
    if (!object)
        return;
    engine::Transform& here = GetTransform();
    // Reparenting with local values kept shifts the object along with its new parent, so position
    // and rotation are written after it.
    object->GetObject().SetParent(&GetObject(), engine::Keep::LocalValues);
    object->GetTransform().SetPosition(here.GetPosition());
    object->GetTransform().SetRotation(here.GetRotation());
    object->SetAnimateCurrentHeight(m_AnimationHeight);
}

void AnimationLocator::SetPlaceholderParent(engine::SceneObject* placeholder) {
    if (!placeholder)
        return;
    placeholder->SetParent(&GetObject(), engine::Keep::LocalValues);
    placeholder->GetTransform().SetPosition(GetTransform().GetPosition());
}

void AnimationLocator::PlaceAnimateObject(AnimateObject* object, bool bSetPosition, bool bSetRotation,
                                          bool bIgnoreOverride) {
    // The override may have an override of its own, which is followed too because false is passed
    // on, so a chain must not lead back to itself. Rotation is set there whatever bSetRotation
    // says.
    if (AnimationLocator* override = m_OverridePlaceLocator.Get(); override && !bIgnoreOverride) {
        override->PlaceAnimateObject(object, bSetPosition, true, false);
        return;
    }
    if (!object)
        return;
    // Taken before the placement, so that the scale reset goes by the state in which the object
    // arrived.
    const bool bWasShown = object->GetObject().IsActiveSelf();
    object->PlaceOnAnimationLocator(*this, bSetPosition, bSetRotation, -1);
    if (!bWasShown)
        object->ResetCurrentScale();
}

void AnimationLocator::SetAnimationManager(AnimationManager* manager) {
    m_AnimationManager = manager;
}

AnimationManager* AnimationLocator::GetAnimationManager() const {
    return m_AnimationManager.Get();
}

AnimationLayer* AnimationLocator::GetOverrideAnimationLayer() const {
    return m_OverrideAnimationLayer.Get();
}

void AnimationLocator::SetOverrideAnimationLayer(AnimationLayer* layer) {
    m_OverrideAnimationLayer = layer;
}

AnimationLocator* AnimationLocator::GetOverridePlaceLocator() const {
    return m_OverridePlaceLocator.Get();
}

void AnimationLocator::SetOverridePlaceLocator(AnimationLocator* locator) {
    m_OverridePlaceLocator = locator;
}

bool AnimationLocator::AnimateToLocator(AnimateObject* object, AnimationLocator* source, float delayAtStart,
                                        float pauseAtDestination) {
    if (!object)
        return false;
    AnimationLayer* layer = m_OverrideAnimationLayer.Get();
    // A place that was never registered, such as a country's token box, still sends the object through the layer of
    // the object's own manager: left in its old parent, a layout there would hold it in place for ever.
    const AnimationManager* manager = m_AnimationManager ? m_AnimationManager.Get() : object->GetAnimationManager();
    if (!layer && manager)
        layer = manager->GetDefaultAnimationLayer();
    engine::SceneObject* placeholder = object->GetPlaceholder(true);
    object->ResetPlaceholderLayout(0, 0);
    SetPlaceholderParent(placeholder);
    if (layer) {
        const bool bShown = object->GetObject().IsActiveSelf();
        // A hidden object takes the height of its source before AddAnimation sorts it by height; a
        // shown one keeps the height it has reached.
        if (!bShown && source)
            object->SetAnimateCurrentHeight(source->GetAnimationHeight());
        object->SetAnimateTargetHeight(m_AnimationHeight);
        layer->AddAnimation(*object);
        if (bShown)
            object->InheritCurrentScale();
        else
            object->ResetCurrentScale();
    }
    object->StartAnimationToLocator(this, source, delayAtStart, pauseAtDestination);
    return true;
}

} // namespace kestrovan
