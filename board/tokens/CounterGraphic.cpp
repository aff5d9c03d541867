/*
 * Draws a counter as coloured triangles and keeps the finished mesh until its look or its
 * rectangle changes. Paint asks PaintLook for a new mesh only when there is none for the current
 * rectangle, and SetLook forces that by dropping the old one. PaintLook lays shadow, fill, edge
 * and symbol over each other in that order. The point helpers and CounterPainter work in a frame
 * where 1 is half the counter's side, so the shapes do not depend on its size.
 */
#include "board/tokens/CounterGraphic.h"

#include "engine/ui/draw/DrawList.h"
#include "engine/ui/draw/Mesh.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kestrovan {
namespace {

using engine::Vector2;
using Points = std::vector<Vector2>;

/// Paints into a mesh in a frame whose unit is half the counter's side, with the origin at its centre.
class CounterPainter {
public:
    CounterPainter(engine::Mesh& mesh, Vector2 center, float radius)
        : m_mesh(mesh), m_center(center), m_radius(radius) {}

    /// A convex polygon, or a star, whose points fan out from the first.
    void Fill(const Points& points, engine::Color color) {
        // Writing i + 1 on the left keeps an empty list from wrapping the unsigned size. Fewer
        // than three points draw nothing, and n points give n - 2 triangles.
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            Triangle(points[0], points[i], points[i + 1], color);
    }

    /// A polygon about the centre, as a fan from the centre.
    void FillAround(const Points& points, engine::Color color) {
        // The modulo joins the last point to the first, so the list must not repeat its first
        // point at the end.
        for (std::size_t i = 0; i < points.size(); ++i)
            Triangle({0, 0}, points[i], points[(i + 1) % points.size()], color);
    }

    void Stroke(const Points& points, float width, engine::Color color, bool bClosed) {
        // An open line has one segment fewer than points and needs at least one point, since the
        // size is unsigned.
        const std::size_t segments = bClosed ? points.size() : points.size() - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const Vector2 a = points[i];
            const Vector2 b = points[(i + 1) % points.size()];
            const Vector2 along = b - a;
            const float length = along.Length();
            // Two equal points have no direction, and the division below would be by zero.
            if (length <= 0)
                continue;
            // Each segment is a quad of its own, lengthened by half the width at both ends so that
            // corners leave no notch. From (0, 0) to (1, 0) with width 0.2 it covers x from -0.1
            // to 1.1 and y from -0.1 to 0.1.
            const Vector2 forward = along * (width / 2 / length);
            const Vector2 side{-forward.y, forward.x};
            Quad({a - forward - side, a - forward + side, b + forward + side, b + forward - side}, color);
        }
    }

private:
    // With the centre at (50, 50) and a radius of 40, the point (0.5, -0.5) lands at (70, 30).
    Vector2 Place(Vector2 p) const { return m_center + p * m_radius; }

    void Triangle(Vector2 a, Vector2 b, Vector2 c, engine::Color color) {
        m_mesh.AddTriangle({Place(a), Place(b), Place(c)}, color);
    }

    void Quad(const std::array<Vector2, 4>& corners, engine::Color color) {
        // The corners must run round the quad in order, because it is split along the diagonal
        // from the first to the third.
        Triangle(corners[0], corners[1], corners[2], color);
        Triangle(corners[0], corners[2], corners[3], color);
    }

    engine::Mesh& m_mesh;
    Vector2 m_center;
    float m_radius;
};

// The points run by rising angle, and the default start of 90 degrees puts the first at (0,
// radius). Four sides therefore give a square standing on a corner, which serves as the diamond.
Points Regular(int sides, float radius, float startDegrees = 90) {
    Points points;
    for (int i = 0; i < sides; ++i) {
        const float angle = (startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) *
                            std::numbers::pi_v<float> / 180;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

Points Outline(CounterShape shape, float radius) {
    switch (shape) {
    case CounterShape::Circle: return Regular(32, radius);
    // Starting at 22.5 degrees puts the points at 67.5 and 112.5 level with each other, so the
    // octagon has flat sides along both axes.
    case CounterShape::Octagon: return Regular(8, radius, 22.5f);
    // Here the radius is half the side, so the corners lie farther from the centre than the
    // radius.
    case CounterShape::Square: return {{-radius, -radius}, {-radius, radius}, {radius, radius}, {radius, -radius}};
    }
    // A value outside the enumeration gives no points, for which FillAround and a closed Stroke
    // draw nothing.
    return {};
}

Points Star(int spikes, float outer, float inner) {
    Points points;
    // Tips and notches alternate, 180 / spikes degrees apart: 36 for five spikes, with a tip at
    // the top. The outline is concave, which is why the star symbols are filled from the centre.
    for (int i = 0; i < spikes * 2; ++i) {
        const float angle =
            (90 + 180.0f * static_cast<float>(i) / static_cast<float>(spikes)) * std::numbers::pi_v<float> / 180;
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

Points Offset(Points points, Vector2 by) {
    for (Vector2& p : points)
        p += by;
    return points;
}

void PaintPips(CounterPainter& painter, int value, engine::Color color) {
    static constexpr Vector2 k_spots[] = {{0, 0},         {-0.4f, 0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f},
                                          {-0.4f, -0.4f}, {-0.4f, 0},    {0.4f, 0}};
    // Which of the spots above a face from 1 to 6 shows.
    static constexpr int k_faces[6][6] = {{0, -1},          {1, 2, -1},          {0, 1, 2, -1},
                                          {1, 2, 3, 4, -1}, {0, 1, 2, 3, 4, -1}, {1, 2, 3, 4, 5, 6}};
    // The value picks row value - 1, so anything outside 1 to 6 must stop here. A value of 3 reads
    // row 2 and takes spots 0, 1 and 2.
    if (value < 1 || value > 6)
        return;
    for (const int spot : k_faces[value - 1]) {
        // A negative entry ends a short row. The row for 6 is full and has none, so there the
        // array's own end stops the loop.
        if (spot < 0)
            break;
        painter.FillAround(Offset(Regular(12, 0.14f), k_spots[spot]), color);
    }
}

void PaintSymbol(CounterPainter& painter, const CounterLook& look, engine::Color color) {
    const float line = 0.16f;
    switch (look.symbol) {
    case CounterSymbol::None: break;
    case CounterSymbol::Star: painter.FillAround(Star(5, 0.62f, 0.26f), color); break;
    case CounterSymbol::Chevron:
        // The same open line is drawn twice, the second 0.4 lower.
        painter.Stroke({{-0.5f, -0.05f}, {0, 0.4f}, {0.5f, -0.05f}}, line * 1.4f, color, false);
        painter.Stroke({{-0.5f, -0.45f}, {0, 0}, {0.5f, -0.45f}}, line * 1.4f, color, false);
        break;
    case CounterSymbol::Ring: painter.Stroke(Regular(24, 0.42f), line, color, true); break;
    case CounterSymbol::Burst: painter.FillAround(Star(8, 0.62f, 0.34f), color); break;
    case CounterSymbol::Flag:
        painter.Stroke({{-0.35f, -0.6f}, {-0.35f, 0.6f}}, line, color, false);
        painter.Fill({{-0.35f, 0.6f}, {0.5f, 0.35f}, {-0.35f, 0.1f}}, color);
        break;
    case CounterSymbol::Diamond: painter.FillAround(Regular(4, 0.55f), color); break;
    case CounterSymbol::Triangle: painter.FillAround(Regular(3, 0.58f), color); break;
    case CounterSymbol::Bar:
        painter.Fill({{-0.55f, -0.14f}, {-0.55f, 0.14f}, {0.55f, 0.14f}, {0.55f, -0.14f}}, color);
        break;
    case CounterSymbol::Cross:
        painter.Stroke({{-0.45f, -0.45f}, {0.45f, 0.45f}}, line * 1.3f, color, false);
        painter.Stroke({{-0.45f, 0.45f}, {0.45f, -0.45f}}, line * 1.3f, color, false);
        break;
    case CounterSymbol::ArrowUp: painter.Fill({{0, 0.6f}, {0.5f, -0.3f}, {-0.5f, -0.3f}}, color); break;
    case CounterSymbol::ArrowDown: painter.Fill({{0, -0.6f}, {-0.5f, 0.3f}, {0.5f, 0.3f}}, color); break;
    case CounterSymbol::Wave: {
        Points wave;
        // Thirteen points span x from -0.55 to 0.55. The sine's period is 0.55, so the line shows
        // two full waves and both ends sit at height 0.
        for (int i = 0; i <= 12; ++i) {
            const float x = -0.55f + 1.1f * static_cast<float>(i) / 12;
            wave.push_back({x, 0.2f * std::sin(x * 2 * std::numbers::pi_v<float> / 0.55f)});
        }
        painter.Stroke(wave, line, color, false);
        break;
    }
    case CounterSymbol::Block:
        painter.Fill({{-0.42f, -0.42f}, {-0.42f, 0.42f}, {0.42f, 0.42f}, {0.42f, -0.42f}}, color);
        break;
    case CounterSymbol::Question:
        painter.Stroke({{-0.3f, 0.25f}, {-0.15f, 0.5f}, {0.15f, 0.5f}, {0.3f, 0.25f}, {0, 0}, {0, -0.2f}}, line, color,
                       false);
        painter.FillAround(Offset(Regular(10, 0.1f), {0, -0.48f}), color);
        break;
    case CounterSymbol::Pips: PaintPips(painter, look.pips, color); break;
    }
}

} // namespace

void CounterGraphic::SetLook(const CounterLook& look) {
    m_look = look;
    // Paint compares only the rectangle and would not notice a new look, so the old mesh has to
    // go.
    m_mesh.reset();
}

void CounterGraphic::Paint(engine::DrawList& list, const engine::Matrix& transform, engine::Color color) {
    const engine::Rect& rect = GetRectTransform().GetRect();
    // The shorter side sets the size: a rectangle of 100 by 60 gives a radius of 30, with the
    // counter in its middle.
    const float radius = std::min(rect.width, rect.height) / 2;
    if (radius <= 0)
        return;
    // The shapes are worked out once for a size, and the same mesh is handed over in every frame after.
    if (!m_mesh || m_meshRect != rect) {
        // A new mesh replaces the old one instead of being painted over it, so a list that still
        // shares the old one does not see it change.
        auto mesh = std::make_shared<engine::Mesh>();
        PaintLook(*mesh, rect.Center(), radius);
        m_mesh = std::move(mesh);
        m_meshRect = rect;
    }
    // The transform and the colour go along with each call and are not part of the mesh, so moving
    // or tinting the counter costs no rebuild.
    list.AddMesh(transform, m_mesh, color);
}

void CounterGraphic::PaintLook(engine::Mesh& mesh, engine::Vector2 center, float radius) const {
    CounterPainter painter(mesh, center, radius);
    // A counter without a fill is a ring, such as the glow around a piece, and casts no shadow.
    if (m_look.fill.a > 0) {
        // The shadow is the same outline, larger than the fill and shifted by 0.1 in all, so it
        // shows past the edge on one side. A circle's shadow reaches 1.06, slightly beyond the
        // frame.
        painter.FillAround(Offset(Outline(m_look.shape, 0.96f), {0.06f, -0.08f}), engine::Color{0, 0, 0, 0.25f});
        painter.FillAround(Outline(m_look.shape, 0.86f), m_look.fill);
    }
    // The edge is centred on 0.88 with width 0.12, so a circle's runs from 0.82 to 0.94. It
    // overlaps the fill, which ends at 0.86, and no gap shows between them.
    painter.Stroke(Outline(m_look.shape, 0.88f), 0.12f, m_look.edge, true);
    PaintSymbol(painter, m_look, m_look.symbolColor);
}

} // namespace kestrovan
