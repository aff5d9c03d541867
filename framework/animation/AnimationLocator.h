#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace kestrovan {

class AnimateObject;
class AnimationLayer;
class AnimationManager;

/// A destination slot in the scene, such as a hand, a tray or a country's cell box. Objects arrive in it through a
/// placeholder, and may leave from it.
class AnimationLocator : public engine::Component {
public:
    using Family = AnimationLocator;

    /// The locator that an animation toward this one really heads for; the base answers this one.
    virtual AnimationLocator* GetOverrideDestinationLocator(AnimateObject& object);
    /// Puts an object here before it starts from here.
    virtual void AnimateFromLocator(AnimateObject* object);
    /// Takes in the placeholder of an object that is on its way here.
    virtual void SetPlaceholderParent(engine::SceneObject* placeholder);
    /// Places an object here at the end of its animation, or at once.
    virtual void PlaceAnimateObject(AnimateObject* object, bool bSetPosition, bool bSetRotation, bool bIgnoreOverride);

    /// Set when the locator is registered with a manager, cleared when the manager's registry is emptied.
    void SetAnimationManager(AnimationManager* manager);
    AnimationManager* GetAnimationManager() const;

    /// Objects that travel here do so in this layer and not in the manager's default one.
    AnimationLayer* GetOverrideAnimationLayer() const;
    void SetOverrideAnimationLayer(AnimationLayer* layer);
    /// The locator that really receives what is placed here.
    AnimationLocator* GetOverridePlaceLocator() const;
    void SetOverridePlaceLocator(AnimationLocator* locator);

    /// The height that objects take when they arrive here or start from here.
    float GetAnimationHeight() const { return m_AnimationHeight; }
    void SetAnimationHeight(float height) { m_AnimationHeight = height; }
    /// In Euler degrees: added to animations that end here and taken from those that start here.
    engine::Vector3 GetAdditionalRotation() const { return m_AdditionalRotation; }
    void SetAdditionalRotation(engine::Vector3 degrees) { m_AdditionalRotation = degrees; }
    bool GetAdjustPlaceholderLayoutWidth() const { return m_AdjustPlaceholderLayoutWidth; }
    void SetAdjustPlaceholderLayoutWidth(bool bAdjust) { m_AdjustPlaceholderLayoutWidth = bAdjust; }
    bool GetAdjustPlaceholderLayoutHeight() const { return m_AdjustPlaceholderLayoutHeight; }
    void SetAdjustPlaceholderLayoutHeight(bool bAdjust) { m_AdjustPlaceholderLayoutHeight = bAdjust; }

    /// Sends the object here from `source` (or from where it is); false when there is no object.
    bool AnimateToLocator(AnimateObject* object, AnimationLocator* source, float delayAtStart,
                          float pauseAtDestination);

private:
    engine::Handle<AnimationLayer> m_OverrideAnimationLayer;
    engine::Handle<AnimationLocator> m_OverridePlaceLocator;
    float m_AnimationHeight = 0;
    engine::Vector3 m_AdditionalRotation;
    bool m_AdjustPlaceholderLayoutWidth = false;
    bool m_AdjustPlaceholderLayoutHeight = false;
    engine::Handle<AnimationManager> m_AnimationManager;
};

} // namespace kestrovan
