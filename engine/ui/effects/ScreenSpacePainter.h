#pragma once

#include "engine/ui/draw/DrawList.h"

namespace engine {

/// Draws shapes of the world so that they face the viewer. While it exists, the draw list is in screen pixels.
class ScreenSpacePainter {
public:
    explicit ScreenSpacePainter(DrawList& list);
    ScreenSpacePainter(const ScreenSpacePainter&) = delete;
    ScreenSpacePainter& operator=(const ScreenSpacePainter&) = delete;
    ~ScreenSpacePainter() { m_list.SetProjection(m_view); }

    // Points and sizes are in the world. What lies behind the viewer is left out.
    void DrawSquare(Vector3 center, float size, Color color, const Sprite& sprite);
    void DrawSegment(Vector3 from, Vector3 to, float width, Color color);

private:
    /// The screen point of `point`, or of where the way from it to the visible `other` comes into view.
    Vector3 ProjectEnd(Vector3 point, Vector3 other) const;

    DrawList& m_list;
    Projection m_view;
};

} // namespace engine
