#include "board/countries/TargetFrame.h"

#include "engine/ui/draw/Mesh.h"

#include <algorithm>

namespace kestrovan {
namespace {

void AddBox(engine::Mesh& mesh, const engine::Rect& box, engine::Color color) {
    const engine::Vector2 a = box.Min(), c = box.Max();
    const engine::Vector2 b{c.x, a.y}, d{a.x, c.y};
    mesh.AddTriangle({a, b, c}, color);
    mesh.AddTriangle({a, c, d}, color);
}

/// The two arms of the bracket at one corner of `outer`, which points away from the box by the signs.
void AddBracket(engine::Mesh& mesh, const engine::Rect& outer, float signX, float signY, float thickness,
                engine::Vector2 arms, engine::Color color) {
    const float x = signX < 0 ? outer.x : outer.x + outer.width;
    const float y = signY < 0 ? outer.y : outer.y + outer.height;
    // Each arm runs inward from the corner along one side.
    const float ax = signX < 0 ? x : x - arms.x;
    const float ay = signY < 0 ? y : y - thickness;
    AddBox(mesh, {ax, ay, arms.x, thickness}, color);
    const float bx = signX < 0 ? x : x - thickness;
    const float by = signY < 0 ? y : y - arms.y;
    AddBox(mesh, {bx, by, thickness, arms.y}, color);
}

} // namespace

TargetFrame::Extent TargetFrame::Measure(float boxHeight, float pixelsPerUnit) {
    const float pixel = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0;
    return {.gap = std::max(boxHeight * 0.2f, k_leastScreenGap * pixel),
            .thickness = std::max(boxHeight * 0.1f, k_leastScreenThickness * pixel)};
}

std::shared_ptr<const engine::Mesh> TargetFrame::BuildMesh(const engine::Rect& rect, float pixelsPerUnit) {
    m_extent = Measure(rect.height, pixelsPerUnit);
    const float reach = m_extent.gap + m_extent.thickness;
    const engine::Rect outer{rect.x - reach, rect.y - reach, rect.width + 2 * reach, rect.height + 2 * reach};
    const engine::Vector2 arms{outer.width * k_armShare, outer.height * k_armShare};
    auto mesh = std::make_shared<engine::Mesh>();
    for (const float signX : {-1.0f, 1.0f}) {
        for (const float signY : {-1.0f, 1.0f})
            AddBracket(*mesh, outer, signX, signY, m_extent.thickness, arms, engine::Color::White());
    }
    return mesh;
}

engine::Rect TargetFrame::GetPaintedBounds() {
    const engine::Rect& rect = GetRectTransform().GetRect();
    // The brackets lie within a box height of the box at any zoom at which they are more than a few pixels.
    const float reach = std::max(rect.height, m_extent.gap + m_extent.thickness);
    return {rect.x - reach, rect.y - reach, rect.width + 2 * reach, rect.height + 2 * reach};
}

} // namespace kestrovan
