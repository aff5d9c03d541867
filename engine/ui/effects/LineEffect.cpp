/*
 * Draws a line as a chain of flat-coloured segments, each handed to a ScreenSpacePainter. The
 * points are brought into the world first, and each piece starts where the last one ended, so the
 * chain has no gaps.
 */
#include "engine/ui/effects/LineEffect.h"

#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/ui/effects/ScreenSpacePainter.h"

namespace engine {
namespace {

/// A quad has one colour, so a line whose colour changes is cut into about this many pieces if it has fewer.
constexpr std::size_t k_gradientSteps = 32;

} // namespace

void LineEffect::SetColors(Color start, Color end) {
    m_startColor = start;
    m_endColor = end;
}

void LineEffect::Draw(DrawList& list, float opacity) {
    if (m_points.size() < 2)
        return;
    const Matrix toWorld = m_bWorldSpace ? Matrix() : GetTransform().GetLocalToWorld();
    // The object's x scale widens the line even when its points are in the world.
    const float width = m_width * GetTransform().GetWorldScale().x;
    const std::size_t segments = m_points.size() - 1;
    // Two segments get 16 cuts each, 32 pieces in all. From 33 segments on the division gives 0,
    // so the minimum of 1 keeps every segment drawn.
    const std::size_t cuts = m_startColor == m_endColor ? 1 : std::max<std::size_t>(k_gradientSteps / segments, 1);

    ScreenSpacePainter painter(list);
    Vector3 from = toWorld.TransformPoint(m_points.front());
    for (std::size_t piece = 0; piece < segments * cuts; ++piece) {
        const std::size_t segment = piece / cuts;
        const float along = static_cast<float>(piece % cuts + 1) / static_cast<float>(cuts);
        const Vector3 to = toWorld.TransformPoint(Lerp(m_points[segment], m_points[segment + 1], along));
        // The colour is taken at the piece's middle: the first of 32 gets 0.5 / 32 of the way.
        const float middle = (static_cast<float>(piece) + 0.5f) / static_cast<float>(segments * cuts);
        const Color color = Lerp(m_startColor, m_endColor, middle);
        painter.DrawSegment(from, to, width, color.WithAlpha(color.a * opacity));
        from = to;
    }
}

} // namespace engine
