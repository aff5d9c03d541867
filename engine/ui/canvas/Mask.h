#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace engine {

/// Clips its object's whole tree to the object's rectangle, for drawing and for the pointer alike.
class Mask final : public Component {
public:
    const Rect& GetRect() const { return RectTransform::Of(GetObject()).GetRect(); }

private:
    void OnCreate() override { RectTransform::Of(GetObject()); }
};

} // namespace engine
