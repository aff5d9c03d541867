/*
 * Works out a two-part ring from a counter's rectangle and the zoom, and turns it into triangles.
 * BuildMesh passes the shorter side to Measure, then lays a white band for the tint to colour and
 * a dark band directly around it. The bounds are worked out from the rectangle alone, without the
 * zoom.
 */
#include "board/tokens/GlowRing.h"

#include "board/tokens/BoardPalette.h"
#include "engine/ui/draw/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrovan {
namespace {

constexpr int k_segments = 40;

// Each step fills one slice of 9 degrees with two triangles, 80 in all. The last step ends at the
// full turn, where the first began, so the ring closes.
void AddBand(engine::Mesh& mesh, engine::Vector2 center, float inner, float outer, engine::Color color) {
    for (int i = 0; i < k_segments; ++i) {
        const auto at = [&](int step, float radius) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / k_segments;
            return center + engine::Vector2{std::cos(angle), std::sin(angle)} * radius;
        };
        const engine::Vector2 a = at(i, inner), b = at(i + 1, inner), c = at(i + 1, outer), d = at(i, outer);
        mesh.AddTriangle({a, b, c}, color);
        mesh.AddTriangle({a, c, d}, color);
    }
}

} // namespace

GlowRing::Extent GlowRing::Measure(float side, float pixelsPerUnit) {
    // One screen pixel in the graphic's units. A scale of zero or less gives 0, which avoids the
    // division and leaves only the shares of the side.
    const float pixel = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0;
    // For a side of 100 at 0.1 pixels a unit, a pixel is 10 units: the radius is 40, the width
    // max(20, 32) = 32 and the edge max(4, 10) = 10.
    return {.innerRadius = side / 2 * k_innerRadiusShare,
            .width = std::max(side * k_widthShare, k_leastScreenWidth * pixel),
            .edgeWidth = std::max(side * 0.04f, pixel)};
}

std::shared_ptr<const engine::Mesh> GlowRing::BuildMesh(const engine::Rect& rect, float pixelsPerUnit) {
    const Extent extent = Measure(std::min(rect.width, rect.height), pixelsPerUnit);
    auto mesh = std::make_shared<engine::Mesh>();
    const float outer = extent.innerRadius + extent.width;
    AddBand(*mesh, rect.Center(), extent.innerRadius, outer, engine::Color::White());
    // Dark, so that the graphic's tint leaves it dark.
    AddBand(*mesh, rect.Center(), outer, outer + extent.edgeWidth, palette::k_ink);
    return mesh;
}

engine::Rect GlowRing::GetPaintedBounds() {
    const engine::Rect& rect = GetRectTransform().GetRect();
    // Wide enough for the ring at any zoom that shows it at all: beyond this it is smaller than a pixel either way.
    const float reach = std::min(rect.width, rect.height);
    // A square of 100 gives bounds of 300, reaching 150 from the centre; the ring measured at 0.1
    // pixels a unit reaches 82.
    return {rect.x - reach, rect.y - reach, rect.width + 2 * reach, rect.height + 2 * reach};
}

} // namespace kestrovan
