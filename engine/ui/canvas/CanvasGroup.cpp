/*
 * Folds the groups on an object and its ancestors into one state, from the root down.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {

CanvasGroupState CanvasGroupState::Of(const SceneObject& object) {
    const SceneObject* parent = object.GetParent();
    return (parent ? Of(*parent) : CanvasGroupState{}).Enter(object);
}

CanvasGroupState CanvasGroupState::Enter(const SceneObject& child) const {
    const CanvasGroup* group = child.GetEnabledComponent<CanvasGroup>();
    if (!group)
        return *this;
    // Starting afresh drops what all the ancestors contributed. Otherwise alphas multiply, so 0.5
    // inside 0.5 gives 0.25, and a flag once off stays off.
    const CanvasGroupState inherited = group->IgnoresParentGroups() ? CanvasGroupState{} : *this;
    return {inherited.alpha * group->GetAlpha(), inherited.bInteractable && group->IsInteractable(),
            inherited.bBlocksRays && group->BlocksRays()};
}

} // namespace engine
