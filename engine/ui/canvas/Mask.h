#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace engine {

/// Clips its object's whole tree to the object's rectangle, for drawing and for the pointer alike.
class Mask final : public Component {
public:
    using RequiredComponent = RectTransform;

    const Rect& GetRect() const { return GetObject().GetComponent<RectTransform>()->GetRect(); }
};

} // namespace engine
