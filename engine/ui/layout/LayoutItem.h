#pragma once

namespace engine {

class RectTransform;

/// What an object asks of a layout along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    /// The object's share of the room that is left when all its siblings have their preferred sizes.
    float flexible = 0;
};

/// An object while it is being laid out along one axis.
struct LayoutItem {
    RectTransform* rect = nullptr;
    LayoutSizes sizes;
};

} // namespace engine
