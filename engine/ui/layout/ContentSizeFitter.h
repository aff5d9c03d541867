#pragma once

#include "engine/ui/canvas/Axis.h"
#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

/// Which of its own layout sizes a rectangle takes.
enum class Fit { None, Min, Preferred };

/// Sizes its object's rectangle, about the pivot, to what the layout group, label or layout element on it asks for.
class ContentSizeFitter final : public LayoutComponent {
public:
    ContentSizeFitter(Fit width, Fit height) : m_width(width), m_height(height) {}

    Fit GetFit(Axis axis) const { return axis == Axis::Horizontal ? m_width : m_height; }

private:
    Fit m_width;
    Fit m_height;
};

} // namespace engine
