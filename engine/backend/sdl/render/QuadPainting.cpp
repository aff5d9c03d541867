#include "engine/backend/sdl/render/QuadPainting.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

using Corners = std::array<Vector3, 4>;

constexpr int k_mostCellsPerSide = 32;
/// In pixels.
constexpr float k_uprightTolerance = 0.02f;

bool IsNear(float a, float b) {
    return std::abs(a - b) < k_uprightTolerance;
}

bool IsUprightRectangle(const Corners& corners) {
    const auto& [a, b, c, d] = corners;
    return (IsNear(a.x, b.x) && IsNear(b.y, c.y) && IsNear(c.x, d.x) && IsNear(d.y, a.y)) ||
           (IsNear(a.y, b.y) && IsNear(b.x, c.x) && IsNear(c.y, d.y) && IsNear(d.x, a.x));
}

/// Rounds the two sides that lie across one axis. A hairline keeps one pixel, so that it does not come and go.
void SnapAxis(ScreenQuad& quad, float Vector2::*axis) {
    const float from = quad[0].position.*axis;
    const float to = quad[2].position.*axis;
    float low = std::floor(std::min(from, to) + 0.5f);
    float high = std::floor(std::max(from, to) + 0.5f);
    if (low == high && !IsNear(from, to)) {
        low = std::floor((from + to) / 2);
        high = low + 1;
    }
    for (ScreenVertex& vertex : quad)
        vertex.position.*axis = vertex.position.*axis < (from + to) / 2 ? low : high;
}

/// So many that no part of the texture is more than about half a pixel from its true place.
int CountCellsPerSide(const Quad& quad, const Corners& corners, const Placement& placement) {
    if (!placement.IsPerspective())
        return 1;
    const auto [nearest, farthest] = std::ranges::minmax(corners, {}, &Vector3::z);
    if (!placement.IsInFront(nearest))
        return placement.IsInFront(farthest) ? k_mostCellsPerSide : 0;
    if (!quad.bitmap)
        return 1;
    const float extent = std::max((corners[0] - corners[2]).XY().Length(), (corners[1] - corners[3]).XY().Length());
    const float count = std::ceil(std::sqrt(extent * (farthest.z - nearest.z) / (farthest.z + nearest.z)));
    return count < k_mostCellsPerSide ? std::max(1, static_cast<int>(count)) : k_mostCellsPerSide;
}

Vector2 Interpolate(const std::array<Vector2, 4>& corners, Vector2 fraction) {
    return Lerp(Lerp(corners[0], corners[1], fraction.y), Lerp(corners[3], corners[2], fraction.y), fraction.x);
}

/// A cell that reaches behind the viewer is left out.
void PaintCell(const Quad& quad, const Rect& cell, float cellsPerSide, const Placement& placement,
               TriangleBatch& batch) {
    ScreenQuad vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 fraction = cell.Corners()[i] / cellsPerSide;
        const Vector3 pixel = placement.ToPixels(Interpolate(quad.corners, fraction));
        if (!placement.IsInFront(pixel))
            return;
        vertices[i] = {pixel.XY(), Interpolate(quad.textureCoordinates, fraction)};
    }
    batch.AddQuad(vertices);
}

void PaintCells(const Quad& quad, int cellsPerSide, const Placement& placement, TriangleBatch& batch) {
    for (int row = 0; row < cellsPerSide; ++row) {
        for (int column = 0; column < cellsPerSide; ++column) {
            const Rect cell{static_cast<float>(column), static_cast<float>(row), 1, 1};
            PaintCell(quad, cell, static_cast<float>(cellsPerSide), placement, batch);
        }
    }
}

/// The top and bottom rows of a snapped rectangle, and the texture's rows at each.
struct Rows {
    float top;
    float bottom;
    float vTop;
    float vBottom;

    explicit Rows(const ScreenQuad& quad) {
        const auto [low, high] =
            std::ranges::minmax(quad, {}, [](const ScreenVertex& vertex) { return vertex.position.y; });
        top = low.position.y;
        bottom = high.position.y;
        vTop = low.textureCoordinates.y;
        vBottom = high.textureCoordinates.y;
    }
};

/// The rows, between the top and the bottom of the snapped rectangle, in which every pixel of a texture that is opaque
/// but for its rounded corners is opaque. Empty when the rectangle cannot be cut so: where a row of pixels would not
/// show one row of texels.
std::optional<std::pair<float, float>> FindOpaqueRows(const ScreenQuad& quad, const Texture& texture) {
    if (texture.bOpaque || texture.opaqueBottom <= texture.opaqueTop)
        return std::nullopt;
    const auto [top, bottom, vTop, vBottom] = Rows(quad);
    // The texture's rows must run along the screen's: a turned texture would be cut across.
    const bool bRowsAlong = std::ranges::all_of(quad, [&](const ScreenVertex& vertex) {
        return vertex.textureCoordinates.y == (vertex.position.y == top ? vTop : vBottom);
    });
    if (!bRowsAlong || bottom <= top || std::abs((vBottom - vTop) / texture.texelSize.y - (bottom - top)) > 0.01f)
        return std::nullopt;
    const auto rowOf = [&](float v) { return top + (v - vTop) / (vBottom - vTop) * (bottom - top); };
    const float opaqueFrom = std::ceil(std::min(rowOf(texture.opaqueTop), rowOf(texture.opaqueBottom)));
    const float opaqueTo = std::floor(std::max(rowOf(texture.opaqueTop), rowOf(texture.opaqueBottom)));
    if (opaqueTo - opaqueFrom < 1)
        return std::nullopt;
    return std::pair{opaqueFrom, opaqueTo};
}

/// SDL's software renderer blends every pixel of a texture that is not opaque, which costs several times what a copy
/// does. Art that is opaque but for its rounded corners is drawn in three bands: the opaque rows in the middle are
/// copied, and only the rows above and below are blended. False when the snapped rectangle cannot be cut so.
bool PaintInBands(const ScreenQuad& quad, const Texture& texture, Color color, TriangleBatch& batch) {
    const std::optional<std::pair<float, float>> opaqueRows = FindOpaqueRows(quad, texture);
    if (!opaqueRows)
        return false;
    const auto [opaqueFrom, opaqueTo] = *opaqueRows;
    const auto [top, bottom, vTop, vBottom] = Rows(quad);
    const auto vOf = [&](float y) { return vTop + (y - top) / (bottom - top) * (vBottom - vTop); };
    const auto addBand = [&](float from, float to) {
        if (to <= from)
            return;
        ScreenQuad band = quad;
        for (ScreenVertex& vertex : band) {
            const float y = vertex.position.y == top ? from : to;
            vertex = {{vertex.position.x, y}, {vertex.textureCoordinates.x, vOf(y)}};
        }
        batch.AddQuad(band);
    };
    Texture opaque = texture;
    opaque.bOpaque = true;
    addBand(top, opaqueFrom);
    batch.SetPaint(opaque, color);
    addBand(opaqueFrom, opaqueTo);
    batch.SetPaint(texture, color);
    addBand(opaqueTo, bottom);
    return true;
}

/// The corners of an upright rectangle in whole pixels, as it is drawn.
std::optional<ScreenQuad> Snap(const Quad& quad, const Corners& corners) {
    if (!IsUprightRectangle(corners))
        return std::nullopt;
    ScreenQuad vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {corners[i].XY(), quad.textureCoordinates[i]};
    SnapAxis(vertices, &Vector2::x);
    SnapAxis(vertices, &Vector2::y);
    return vertices;
}

Corners Place(const Quad& quad, const Placement& placement) {
    Corners corners;
    std::ranges::transform(quad.corners, corners.begin(), [&](Vector2 corner) { return placement.ToPixels(corner); });
    return corners;
}

void PaintWhole(const Quad& quad, const Corners& corners, const Texture& texture, TriangleBatch& batch) {
    if (const std::optional<ScreenQuad> snapped = Snap(quad, corners)) {
        if (quad.color.a < 1 || !PaintInBands(*snapped, texture, quad.color, batch))
            batch.AddQuad(*snapped);
        return;
    }
    ScreenQuad vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {corners[i].XY(), quad.textureCoordinates[i]};
    batch.AddQuad(vertices);
}

/// A quad whose corners all lie in front of the viewer lies within the box of their pixels.
bool IsOutside(const Corners& corners, const Placement& placement, const Rect& clip) {
    if (!std::ranges::all_of(corners, [&](const Vector3& corner) { return placement.IsInFront(corner); }))
        return false;
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vector3::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vector3::y);
    return !clip.Overlaps(Rect::FromMinMax({left.x, top.y}, {right.x, bottom.y}));
}

} // namespace

void PaintQuad(const Quad& quad, const Placement& placement, TextureCache& textures, TriangleBatch& batch) {
    if (quad.color.a <= 0)
        return;
    const Corners corners = Place(quad, placement);
    // A redraw of a changed region meets every quad of the screen, and most lie wholly outside it.
    if (IsOutside(corners, placement, batch.GetClip()))
        return;
    const Texture texture = textures.Get(quad.bitmap);
    batch.SetPaint(texture, quad.color);
    if (const int cellsPerSide = CountCellsPerSide(quad, corners, placement); cellsPerSide == 1)
        PaintWhole(quad, corners, texture, batch);
    else
        PaintCells(quad, cellsPerSide, placement, batch);
}

std::optional<QuadCover> FindCover(const Quad& quad, const Placement& placement, const Texture& texture) {
    if (quad.color.a <= 0 || placement.IsPerspective())
        return std::nullopt;
    const std::optional<ScreenQuad> snapped = Snap(quad, Place(quad, placement));
    if (!snapped)
        return std::nullopt;
    const auto [left, right] = std::ranges::minmax({(*snapped)[0].position.x, (*snapped)[2].position.x});
    const auto [top, bottom] = std::ranges::minmax({(*snapped)[0].position.y, (*snapped)[2].position.y});
    QuadCover cover{.box = Rect::FromMinMax({left, top}, {right, bottom})};
    // The blitter copies a texture that is neither turned, flipped nor stretched.
    const auto [uLow, uHigh] =
        std::ranges::minmax({(*snapped)[0].textureCoordinates.x, (*snapped)[2].textureCoordinates.x});
    const auto [vLow, vHigh] =
        std::ranges::minmax({(*snapped)[0].textureCoordinates.y, (*snapped)[2].textureCoordinates.y});
    const bool bPlain = std::ranges::all_of(*snapped, [&](const ScreenVertex& vertex) {
        return (vertex.position.x == left) == (vertex.textureCoordinates.x == uLow) &&
               (vertex.position.y == top) == (vertex.textureCoordinates.y == vLow);
    });
    const bool bOneTexelAPixel = std::abs((uHigh - uLow) / texture.texelSize.x - cover.box.width) < 0.01f &&
                                 std::abs((vHigh - vLow) / texture.texelSize.y - cover.box.height) < 0.01f;
    cover.bCuttable = !quad.bitmap || (texture.pixels && bPlain && bOneTexelAPixel);
    if (quad.color.a < 1)
        return cover;
    if (texture.bOpaque)
        cover.opaque = cover.box;
    else if (const std::optional<std::pair<float, float>> rows = FindOpaqueRows(*snapped, texture))
        cover.opaque = Rect::FromMinMax({left, rows->first}, {right, rows->second});
    return cover;
}

Rect SnapClip(const Rect& screenBounds, float screenHeight) {
    const auto toPixel = [&](float x, float y) {
        return Vector2{std::floor(x + 0.5f), std::floor(screenHeight - y + 0.5f)};
    };
    return Rect::FromMinMax(toPixel(screenBounds.x, screenBounds.Max().y),
                            toPixel(screenBounds.Max().x, screenBounds.y));
}

} // namespace engine
