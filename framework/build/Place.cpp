/*
 * Turns a Place into the anchors and offsets of an object's RectTransform.
 */
#include "framework/build/Place.h"

#include "engine/ui/canvas/RectTransform.h"

namespace kestrovan::build {

void Place::ApplyTo(engine::SceneObject& object) const {
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    if (!bFill) {
        rect.Place(anchor, position, size);
        return;
    }
    rect.SetAnchors(engine::anchor::k_bottomLeft, engine::anchor::k_topRight);
    // Inward is negative at the top-right corner, hence the sign.
    rect.SetOffsets(inset, -inset);
}

} // namespace kestrovan::build
