#include "board/map/MapPainter.h"

#include "engine/ui/draw/DrawList.h"

namespace kestrovan {

MapPainter::MapPainter(engine::DrawList& list, const engine::Matrix& transform, const engine::Rect& source,
                       const engine::Rect& target)
    : m_list(list), m_transform(transform), m_source(source),
      m_target(target), m_scale{target.width / source.width, target.height / source.height} {}

engine::Vector2 MapPainter::ToLocal(engine::Vector2 mapPoint) const {
    return {m_target.x + (mapPoint.x - m_source.x) * m_scale.x,
            m_target.y + m_target.height - (mapPoint.y - m_source.y) * m_scale.y};
}

bool MapPainter::IsHidden(const engine::Rect& mapBox) const {
    const engine::Vector2 a = ToLocal(mapBox.Min());
    const engine::Vector2 b = ToLocal(mapBox.Max());
    const engine::Rect local =
        engine::Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    return m_list.IsClippedAway(m_transform, local);
}

void MapPainter::FillTriangles(std::span<const engine::Vector2> points, engine::Color color) {
    // A quad is drawn as the triangles (0, 1, 2) and (0, 2, 3); with its last corner on its third, the second is empty.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
        const engine::Vector2 c = ToLocal(points[i + 2]);
        m_list.AddQuad(m_transform, engine::Quad{.corners = {ToLocal(points[i]), ToLocal(points[i + 1]), c, c},
                                                 .textureCoordinates = {},
                                                 .bitmap = nullptr,
                                                 .color = color});
    }
}

void MapPainter::StrokeLine(std::span<const engine::Vector2> points, float width, engine::Color color, bool bClosed) {
    const std::size_t count = points.size();
    const std::size_t segments = bClosed ? count : count - 1;
    for (std::size_t i = 0; count > 1 && i < segments; ++i) {
        const engine::Vector2 a = ToLocal(points[i]);
        const engine::Vector2 b = ToLocal(points[(i + 1) % count]);
        const engine::Vector2 along = b - a;
        const float length = along.Length();
        if (length <= 0)
            continue;
        // Half the width out to each side, and half the width past each end, so that the joints have no gaps.
        const float half = width * m_scale.x / 2;
        const engine::Vector2 forward = along * (half / length);
        const engine::Vector2 side{-forward.y, forward.x};
        const engine::Vector2 start = a - forward;
        const engine::Vector2 end = b + forward;
        m_list.AddQuad(m_transform, engine::Quad{.corners = {start - side, start + side, end + side, end - side},
                                                 .textureCoordinates = {},
                                                 .bitmap = nullptr,
                                                 .color = color});
    }
}

} // namespace kestrovan
