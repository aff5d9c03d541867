/*
 * Projects world shapes with the view that was current, then adds them to the list as flat shapes
 * in pixels. The constructor switches the list to an overlay and the destructor restores the view,
 * so a painter should live just as long as its drawing.
 */
#include "engine/ui/effects/ScreenSpacePainter.h"

#include "engine/math/Scalar.h"

namespace engine {

// The view is copied before SetProjection replaces the current one.
ScreenSpacePainter::ScreenSpacePainter(DrawList& list) : m_list(list), m_view(list.GetCurrentProjection()) {
    m_list.SetProjection(Projection());
}

void ScreenSpacePainter::DrawSquare(Vector3 center, float size, Color color, const Sprite& sprite) {
    const Vector3 screen = m_view.WorldToScreen(center);
    if (!m_view.IsDepthVisible(screen.z))
        return;
    const float side = size * m_view.GetPixelsPerUnit(screen.z);
    m_list.AddRect(Matrix(), {screen.x - side / 2, screen.y - side / 2, side, side}, color, sprite);
}

void ScreenSpacePainter::DrawSegment(Vector3 from, Vector3 to, float width, Color color) {
    // The deeper end decides, so a segment is dropped only when both ends are hidden.
    if (!m_view.IsDepthVisible(std::max(m_view.WorldToScreen(from).z, m_view.WorldToScreen(to).z)))
        return;
    const Vector3 start = ProjectEnd(from, to);
    const Vector3 end = ProjectEnd(to, from);
    // A quarter turn of the screen direction, half the width long. Each end scales it by its own
    // depth, so the ribbon tapers with distance.
    const Vector2 across = Vector3{start.y - end.y, end.x - start.x, 0}.Normalized().XY() * (width / 2);
    const Vector2 atStart = across * m_view.GetPixelsPerUnit(start.z);
    const Vector2 atEnd = across * m_view.GetPixelsPerUnit(end.z);
    m_list.AddQuad(
        Matrix(),
        {.corners = {start.XY() - atStart, start.XY() + atStart, end.XY() + atEnd, end.XY() - atEnd}, .color = color});
}

Vector3 ScreenSpacePainter::ProjectEnd(Vector3 point, Vector3 other) const {
    const Vector3 screen = m_view.WorldToScreen(point);
    if (m_view.IsDepthVisible(screen.z))
        return screen;
    // Depth changes evenly along the world segment. From depth -0.99 to 1.01, the share is 1 / 2,
    // which lands on the near depth of 0.01.
    const float hiddenShare = (Projection::k_nearDepth - screen.z) / (m_view.WorldToScreen(other).z - screen.z);
    return m_view.WorldToScreen(Lerp(point, other, hiddenShare));
}

} // namespace engine
