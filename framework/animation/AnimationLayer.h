#pragma once

#include "engine/core/Component.h"

namespace kestrovan {

class AnimateObject;

/// A container of travelling objects that keeps them in draw order by their animation height. An object that rises
/// above the layer's upper threshold moves on to the layer above, one that falls below the lower threshold to the one
/// below. A child that is not an animated object counts as height 0.
class AnimationLayer final : public engine::Component {
public:
    void SetLayerAbove(AnimationLayer* layer, float threshold);
    void SetLayerBelow(AnimationLayer* layer, float threshold);

    /// The object becomes a child of this layer, or of the one above or below that its height calls for, after the
    /// children that are not higher than it.
    void AddAnimation(AnimateObject& object);
    /// Re-sorts a child of this layer whose height has changed.
    void UpdateAnimation(AnimateObject& object, float previousHeight, float updateHeight);

private:
    engine::Handle<AnimationLayer> m_LayerAbove;
    float m_LayerAboveThreshold = 0;
    engine::Handle<AnimationLayer> m_LayerBelow;
    float m_LayerBelowThreshold = 0;
};

} // namespace kestrovan
