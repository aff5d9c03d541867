/*
 * Decides whether a graphic can be seen before handing it to Paint, and whether the pointer meets
 * its rectangle.
 */
#include "engine/ui/canvas/Graphic.h"

#include "engine/core/Check.h"
#include "engine/math/Scalar.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/layout/LayoutSystem.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rect = GetObject().GetComponent<RectTransform>();
    Check(rect != nullptr, "A graphic's object keeps the rectangle that it was given with the graphic.");
    return *rect;
}

void Graphic::Draw(DrawList& list, float opacity) {
    const Color tinted = m_color * m_stateTint;
    // The tinted alpha is clamped before the opacity applies: 0.8 with a tint of 2 becomes 1, and
    // an opacity of 0.5 then gives 0.5, not 0.8.
    const Color color{Clamp01(tinted.r), Clamp01(tinted.g), Clamp01(tinted.b), Clamp01(tinted.a) * opacity};
    if (color.a <= 0 || IsTurnedAway(list.GetCurrentProjection()))
        return;
    const Matrix& transform = GetTransform().GetLocalToWorld();
    if (!list.IsClippedAway(transform, GetPaintedBounds()))
        Paint(list, transform, color);
}

bool Graphic::IsHit(const Projection& projection, Vector2 screenPoint) const {
    if (!m_bTakesRays || IsTurnedAway(projection))
        return false;
    // Testing in the graphic's own plane follows a turned or scaled rectangle itself, not the
    // upright box around it. A point that has no counterpart on the plane is no hit.
    const std::optional<Vector2> point = projection.ScreenToPlane(screenPoint, GetTransform().GetLocalToWorld());
    return point && GetRectTransform().GetRect().Contains(*point);
}

void Graphic::MarkLayoutDirty() const {
    LayoutSystem::MarkDirty(GetObject());
}

bool Graphic::IsTurnedAway(const Projection& projection) const {
    return m_bOneSided && !projection.SeesFrontOf(GetTransform().GetLocalToWorld());
}

} // namespace engine
