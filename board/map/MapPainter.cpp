/*
 * Turns map triangles and lines into mesh triangles, mapping the source rectangle onto the target.
 * Points and widths come in source units and are converted just before they enter the mesh, which
 * the caller owns and must keep alive while painting.
 */
#include "board/map/MapPainter.h"

namespace kestrovan {

MapPainter::MapPainter(engine::Mesh& mesh, const engine::Rect& source, const engine::Rect& target, float tolerance)
    : m_mesh(mesh), m_source(source),
      m_target(target), m_scale{target.width / source.width, target.height / source.height}, m_tolerance(tolerance) {}

// Flips y, which runs down in the source and up in the target: the source's top edge lands on
// m_target.y + m_target.height.
engine::Vector2 MapPainter::ToLocal(engine::Vector2 mapPoint) const {
    return {m_target.x + (mapPoint.x - m_source.x) * m_scale.x,
            m_target.y + m_target.height - (mapPoint.y - m_source.y) * m_scale.y};
}

void MapPainter::FillTriangles(std::span<const engine::Vector2> points, engine::Color color) {
    // One or two points left over after the last full triangle are ignored.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3)
        m_mesh.AddTriangle({ToLocal(points[i]), ToLocal(points[i + 1]), ToLocal(points[i + 2])}, color);
}

void MapPainter::StrokeLine(std::span<const engine::Vector2> points, float width, engine::Color color, bool bClosed) {
    if (points.size() < 2)
        return;
    engine::Vector2 kept = points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The last point always stays, so that a line ends where it should.
        if (i + 1 < points.size() && (points[i] - kept).Length() < m_tolerance)
            continue;
        // Distance is measured from the last kept point, so short steps add up: with tolerance 4,
        // points at 0, 3 and 6 lose only the 3.
        StrokeSegment(kept, points[i], width, color);
        kept = points[i];
    }
    if (bClosed)
        StrokeSegment(kept, points.front(), width, color);
}

void MapPainter::StrokeSegment(engine::Vector2 from, engine::Vector2 to, float width, engine::Color color) {
    const engine::Vector2 a = ToLocal(from);
    const engine::Vector2 b = ToLocal(to);
    const engine::Vector2 along = b - a;
    const float length = along.Length();
    // Also covers a closed ring that repeats its first point at the end, and keeps the division by
    // length below from being by zero.
    if (length <= 0)
        return;
    // Half the width out to each side, and half the width past each end, so that the joints have no gaps.
    const float half = width * m_scale.x / 2;
    const engine::Vector2 forward = along * (half / length);
    const engine::Vector2 side{-forward.y, forward.x};
    const engine::Vector2 start = a - forward;
    const engine::Vector2 end = b + forward;
    m_mesh.AddTriangle({start - side, start + side, end + side}, color);
    m_mesh.AddTriangle({start - side, end + side, end - side}, color);
}

} // namespace kestrovan
