#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/canvas/Axis.h"
#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutItem.h"

#include <span>

namespace engine {

/// The room that a layout group keeps free inside its edges.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float each) { return {each, each, each, each}; }

    constexpr float GetTotal(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    constexpr Rect Shrink(const Rect& rect) const {
        return Rect::FromMinMax(rect.Min() + Vector2{left, bottom}, rect.Max() - Vector2{right, top});
    }

    constexpr bool operator==(const Padding&) const = default;
};

/// The base of the components that place the active children of their object, in sibling order.
///
/// Both calls come first for the horizontal axis and then for the vertical one.
class LayoutGroup : public LayoutComponent {
public:
    using Family = LayoutGroup;

    /// What the group asks for, given what its children do.
    virtual LayoutSizes Measure(Axis axis, const Rect& rect, std::span<const LayoutItem> children) const = 0;
    virtual void Arrange(Axis axis, const Rect& rect, std::span<const LayoutItem> children) const = 0;

protected:
    /// The lower edge of something of that size that is aligned in `area`. What is too large overhangs by the same
    /// rule.
    static float Align(Axis axis, const Rect& area, float size, Vector2 alignment) {
        return Along(area.Min(), axis) + (Along(area.Size(), axis) - size) * Along(alignment, axis);
    }

private:
    void OnChildrenChanged() override { MarkLayoutDirty(); }
};

} // namespace engine
