#include "engine/backend/sdl/render/ChangedRegion.h"

#include "engine/backend/sdl/render/Placement.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// No glyph's ink lies farther from its pen, in ems.
constexpr float k_inkReach = 2;
/// Filtering and the rounding of edges spread a shape by up to a pixel.
constexpr float k_spread = 1;

Rect Enclose(const std::optional<Rect>& box, const Rect& more) {
    return box ? Rect::FromMinMax({std::min(box->x, more.x), std::min(box->y, more.y)},
                                  {std::max(box->Max().x, more.Max().x), std::max(box->Max().y, more.Max().y)})
               : more;
}

std::optional<Rect> EncloseLocal(const Rect& local, const Projection& projection, const DrawCommand& command,
                                 float screenHeight) {
    std::optional<Rect> box;
    for (const Vector2 corner : local.Corners()) {
        const Vector3 onScreen = projection.WorldToScreen(command.transform.TransformPoint(Vector3::FromXY(corner)));
        if (!projection.IsDepthVisible(onScreen.z) || !std::isfinite(onScreen.x) || !std::isfinite(onScreen.y))
            return std::nullopt;
        const Vector2 pixel{onScreen.x, screenHeight - onScreen.y};
        box = Enclose(box, Rect::FromMinMax(pixel, pixel));
    }
    return box;
}

Rect EncloseGlyphs(const GlyphRun& glyphs) {
    std::optional<Rect> box;
    for (const PositionedGlyph& glyph : glyphs.glyphs) {
        const Vector2 reach{k_inkReach * glyph.size, k_inkReach * glyph.size};
        const Rect ink = Rect::FromMinMax(glyph.position - reach, glyph.position + reach);
        box = Enclose(box, ink);
    }
    return box.value_or(Rect{});
}

Rect EncloseMesh(const Mesh& mesh) {
    std::optional<Rect> box;
    for (const Mesh::Part& part : mesh.GetParts()) {
        box = Enclose(box, part.bounds);
    }
    return box.value_or(Rect{});
}

/// Empty for a clip, whose change touches all that it holds, and for a shape that reaches behind the viewer.
std::optional<Rect> FindPixels(const DrawCommand& command, const Projection& projection, float screenHeight) {
    std::optional<Rect> local;
    if (const auto* quad = std::get_if<Quad>(&command.shape)) {
        const auto [minX, maxX] = std::ranges::minmax(quad->corners, {}, &Vector2::x);
        const auto [minY, maxY] = std::ranges::minmax(quad->corners, {}, &Vector2::y);
        local = Rect::FromMinMax({minX.x, minY.y}, {maxX.x, maxY.y});
    } else if (const auto* text = std::get_if<TextRun>(&command.shape)) {
        local = EncloseGlyphs(*text->glyphs);
    } else if (const auto* mesh = std::get_if<MeshRun>(&command.shape)) {
        local = EncloseMesh(*mesh->mesh);
    }
    return local ? EncloseLocal(*local, projection, command, screenHeight) : std::nullopt;
}

} // namespace

std::optional<Rect> FindChangedRegion(const DrawList& list, Vector2 screenSize) {
    const std::span<const DrawCommand> commands = list.GetCommands();
    const std::span<const DrawCommand> lastCommands = list.GetLastFrameCommands();
    if (commands.size() != lastCommands.size())
        return std::nullopt;
    std::optional<Rect> changed;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Projection& projection = list.GetProjection(commands[i]);
        const Projection& lastProjection = list.GetLastFrameProjection(lastCommands[i]);
        if (commands[i] == lastCommands[i] && projection == lastProjection)
            continue;
        const std::optional<Rect> now = FindPixels(commands[i], projection, screenSize.y);
        const std::optional<Rect> before = FindPixels(lastCommands[i], lastProjection, screenSize.y);
        if (!now || !before)
            return std::nullopt;
        changed = Enclose(Enclose(changed, *now), *before);
    }
    if (!changed)
        return Rect{};
    // Whole pixels, so that the edge of the region cuts no shape inside a pixel.
    const Vector2 min{std::floor(changed->x - k_spread), std::floor(changed->y - k_spread)};
    const Vector2 max{std::ceil(changed->Max().x + k_spread), std::ceil(changed->Max().y + k_spread)};
    return Rect::FromMinMax(min, max).Intersection(Rect::FromMinMax({}, screenSize));
}

} // namespace engine
