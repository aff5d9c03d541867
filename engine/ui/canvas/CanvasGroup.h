#pragma once

#include "engine/core/Component.h"
#include "engine/math/Scalar.h"

namespace engine {

/// What the canvas groups on and above an object make of it.
struct CanvasGroupState {
    float alpha = 1;
    bool bInteractable = true;
    bool bBlocksRays = true;

    /// Looks at all the object's ancestors.
    static CanvasGroupState Of(const SceneObject& object);
    /// For a walk down a tree: the state of an object whose parent has this one.
    CanvasGroupState Enter(const SceneObject& child) const;
};

/// Fades a whole tree, switches off its controls, or lets the pointer pass through it.
class CanvasGroup final : public Component {
public:
    /// A tree that is faded out still takes the pointer.
    float GetAlpha() const { return m_own.alpha; }
    void SetAlpha(float alpha) { m_own.alpha = Clamp01(alpha); }
    bool IsInteractable() const { return m_own.bInteractable; }
    void SetInteractable(bool bInteractable) { m_own.bInteractable = bInteractable; }
    bool BlocksRays() const { return m_own.bBlocksRays; }
    void SetBlocksRays(bool bBlocksRays) { m_own.bBlocksRays = bBlocksRays; }

    bool IgnoresParentGroups() const { return m_bIgnoresParentGroups; }
    void SetIgnoresParentGroups(bool bIgnores) { m_bIgnoresParentGroups = bIgnores; }

private:
    CanvasGroupState m_own;
    bool m_bIgnoresParentGroups = false;
};

} // namespace engine
