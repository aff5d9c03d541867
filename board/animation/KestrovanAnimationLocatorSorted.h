#pragma once

#include "board/animation/KestrovanAnimationLocator.h"

#include <functional>

namespace kestrovan {

/// A locator that keeps its children in an order, such as the discard tray's by card number.
class KestrovanAnimationLocatorSorted final : public KestrovanAnimationLocator {
public:
    /// Negative when a goes before b. It compares objects, which reach their transforms, as transforms do not reach
    /// their objects here.
    using SortCompareFunction = std::function<int(engine::SceneObject& a, engine::SceneObject& b)>;

    void SetSortCompateFunction(SortCompareFunction compare) { m_SortCompareFunction = std::move(compare); }

    /// Where the object goes among the children: after every child that does not sort after it. -1 without a compare
    /// function.
    int CalculateInsertSiblingIndex(engine::SceneObject& object) const;

    void SetPlaceholderParent(engine::SceneObject* placeholder) override;
    void PlaceAnimateObject(AnimateObject* object, bool bSetPosition, bool bSetRotation, bool bIgnoreOverride) override;

private:
    SortCompareFunction m_SortCompareFunction;
};

} // namespace kestrovan
