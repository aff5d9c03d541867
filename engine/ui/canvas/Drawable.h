#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/canvas/Axis.h"

namespace engine {

class DrawList;
class Projection;

/// The base of every component that puts something on a canvas. It is drawn before the children of its object.
///
/// These calls come in the middle of the draw walk or the hit walk (engine/core/TreeWalks.h): an object that they
/// destroy or move, or a component that they destroy, changes only when the walk ends, and the change is logged.
class Drawable : public Component {
public:
    using Family = Drawable;

    /// Adds this frame's commands. `opacity` comes from the canvas groups and is above 0.
    virtual void Draw(DrawList& list, float opacity) = 0;

    /// Whether the pointer stops here at that screen point.
    virtual bool IsHit(const Projection&, Vector2 /*screenPoint*/) const { return false; }

    /// The size that the content would like from a layout. Widths are settled before any height is asked for, so a
    /// height may depend on the rectangle's width. Call LayoutSystem::MarkDirty when the answer changes.
    virtual float GetPreferredSize(Axis) { return 0; }
};

} // namespace engine
