#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"

#include <span>
#include <vector>

namespace engine {
class DrawList;
}

namespace kestrovan {

/// Draws shapes given in map units (y down from the top-left corner) into a rectangle of a graphic (y up).
class MapPainter {
public:
    /// Shows the part `source` of the map, stretched over `target`.
    MapPainter(engine::DrawList& list, const engine::Matrix& transform, const engine::Rect& source,
               const engine::Rect& target);

    /// Three points for each triangle.
    void FillTriangles(std::span<const engine::Vector2> points, engine::Color color);
    /// `width` is in map units.
    void StrokeLine(std::span<const engine::Vector2> points, float width, engine::Color color, bool bClosed);

    engine::Vector2 ToLocal(engine::Vector2 mapPoint) const;
    /// True when nothing of a box of the map can be seen.
    bool IsHidden(const engine::Rect& mapBox) const;

private:
    engine::DrawList& m_list;
    const engine::Matrix& m_transform;
    engine::Rect m_source;
    engine::Rect m_target;
    engine::Vector2 m_scale;
};

} // namespace kestrovan
