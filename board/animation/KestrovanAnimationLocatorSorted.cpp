/*
 * Keeps children in the order of a compare function by working out a sibling index before an
 * object or its placeholder joins the locator. CalculateInsertSiblingIndex serves both ways in, so
 * a moving object's placeholder and the object itself are ordered by the same rule.
 */
#include "board/animation/KestrovanAnimationLocatorSorted.h"

#include "engine/core/SceneObject.h"
#include "framework/animation/AnimateObject.h"

namespace kestrovan {

int KestrovanAnimationLocatorSorted::CalculateInsertSiblingIndex(engine::SceneObject& object) const {
    if (!m_SortCompareFunction)
        return -1;
    const engine::SceneObject& self = GetObject();
    int lo = 0;
    int hi = self.GetChildCount();
    // A binary search, which relies on the children already being in this order. Inserting 5 among
    // 2, 5, 5, 9 tests index 2 (equal, so lo is 3), then index 3 (9, so hi is 3), and returns 3:
    // equal items keep their order of arrival.
    while (lo != hi) {
        const int mid = lo + (hi - lo) / 2;
        if (m_SortCompareFunction(object, *self.GetChild(mid)) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return hi;
}

void KestrovanAnimationLocatorSorted::SetPlaceholderParent(engine::SceneObject* placeholder) {
    if (!placeholder)
        return;
    // Worked out before the parent changes, so that a placeholder coming from elsewhere is not
    // among the children searched.
    const int index = CalculateInsertSiblingIndex(*placeholder);
    placeholder->SetParent(&GetObject(), engine::Keep::LocalValues);
    if (index >= 0)
        placeholder->SetSiblingIndex(index);
    placeholder->GetTransform().SetPosition(GetTransform().GetPosition());
}

void KestrovanAnimationLocatorSorted::PlaceAnimateObject(AnimateObject* object, bool bSetPosition, bool bSetRotation,
                                                         bool bIgnoreOverride) {
    if (!object)
        return;
    if (AnimationLocator* place = GetOverridePlaceLocator(); place && !bIgnoreOverride) {
        place->PlaceAnimateObject(object, bSetPosition, true, false);
        return;
    }
    // Unlike the base placement, no stored scale is shown again on an object that was hidden.
    object->PlaceOnAnimationLocator(*this, bSetPosition, bSetRotation,
                                    CalculateInsertSiblingIndex(object->GetObject()));
}

} // namespace kestrovan
