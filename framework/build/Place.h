#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/canvas/Anchors.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace kestrovan::build {

/// Where a widget stands in its parent: its point `anchor` (a fraction of its size, engine::anchor) lies at `position`
/// from the same point of the parent, y upward, and it keeps `size`; or, made by Fill, it fills the parent less an
/// inset on each side.
///
/// A layout drawn from the top-left corner with y downward, as the overlays, the upper bar and the cards are, reads
/// through FromTopLeft.
struct Place {
    engine::Vector2 anchor = engine::anchor::k_center;
    engine::Vector2 position;
    engine::Vector2 size;
    /// Set by Fill: the widget then follows its parent's size, and `anchor`, `position` and `size` are not used.
    bool bFill = false;
    /// Fill's inset on the left and right (x) and at the top and bottom (y).
    engine::Vector2 inset;

    static constexpr Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size = {}) {
        return {.anchor = anchor, .position = position, .size = size};
    }
    /// The widget's top-left corner at `position` from the parent's top-left corner, y downward.
    static constexpr Place FromTopLeft(engine::Vector2 position, engine::Vector2 size) {
        return At(engine::anchor::k_topLeft, {position.x, -position.y}, size);
    }
    static constexpr Place FromTopLeft(const engine::Rect& rect) { return FromTopLeft({rect.x, rect.y}, rect.Size()); }
    /// In the middle of the parent, moved by `offset` (y upward).
    static constexpr Place Centered(engine::Vector2 size, engine::Vector2 offset = {}) {
        return At(engine::anchor::k_center, offset, size);
    }
    static constexpr Place Fill(float inset = 0) { return Fill({inset, inset}); }
    static constexpr Place Fill(engine::Vector2 inset) { return {.bFill = true, .inset = inset}; }

    /// Gives the object's rectangle this place.
    void ApplyTo(engine::SceneObject& object) const;
};

} // namespace kestrovan::build
