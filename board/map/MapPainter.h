#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/draw/Mesh.h"

#include <span>

namespace kestrovan {

/// Turns shapes given in map units (y down from the top-left corner) into the triangles of a mesh, in a rectangle of
/// a graphic (y up). The mesh is built once and drawn in every frame.
class MapPainter {
public:
    /// Shows the part `source` of the map, stretched over `target`. Points of a line closer than `tolerance` map
    /// units to the last one kept are left out, since a line is drawn as one quad for each step.
    MapPainter(engine::Mesh& mesh, const engine::Rect& source, const engine::Rect& target, float tolerance = 0);

    /// Three points for each triangle.
    void FillTriangles(std::span<const engine::Vector2> points, engine::Color color);
    /// `width` is in map units.
    void StrokeLine(std::span<const engine::Vector2> points, float width, engine::Color color, bool bClosed);

    engine::Vector2 ToLocal(engine::Vector2 mapPoint) const;

private:
    void StrokeSegment(engine::Vector2 from, engine::Vector2 to, float width, engine::Color color);

    engine::Mesh& m_mesh;
    engine::Rect m_source;
    engine::Rect m_target;
    engine::Vector2 m_scale;
    float m_tolerance;
};

} // namespace kestrovan
