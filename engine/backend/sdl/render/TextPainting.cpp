#include "engine/backend/sdl/render/TextPainting.h"

namespace engine {
namespace {

/// How far a glyph may differ from an upright one of a kept size, in ems, and still be drawn as that one.
constexpr float k_uprightTolerance = 0.035f;
constexpr float k_slantTolerance = 0.002f;
/// No glyph's ink lies farther from its pen, in ems.
constexpr float k_inkReach = 2;
constexpr float k_smallestVisibleSize = 0.5f;

/// Where a glyph's pen and its em square lie on the screen.
struct GlyphFrame {
    Vector2 pen;
    Vector2 right;
    Vector2 down;

    bool IsUprightAt(float size) const {
        return std::max(std::abs(right.y), std::abs(down.x)) <= k_slantTolerance * size &&
               std::max(std::abs(right.x - size), std::abs(down.y - size)) <= k_uprightTolerance * size;
    }
};

/// Empty for a glyph that reaches behind the viewer.
std::optional<GlyphFrame> Locate(const PositionedGlyph& glyph, const Placement& placement) {
    const Vector3 pen = placement.ToPixels(glyph.position);
    const Vector3 right = placement.ToPixels(glyph.position + Vector2{glyph.size, 0});
    const Vector3 above = placement.ToPixels(glyph.position + Vector2{0, glyph.size});
    if (!placement.IsInFront(pen) || !placement.IsInFront(right) || !placement.IsInFront(above))
        return std::nullopt;
    return GlyphFrame{pen.XY(), (right - pen).XY(), (pen - above).XY()};
}

bool MayShow(Vector2 pen, float pixelSize, const Rect& clip) {
    const float reach = k_inkReach * pixelSize;
    return pixelSize >= k_smallestVisibleSize && std::isfinite(pixelSize) &&
           clip.Overlaps({pen.x - reach, pen.y - reach, 2 * reach, 2 * reach});
}

/// The axes of `frame` are those of one pixel of the glyph. `margin` takes in a part of its clear border.
void AddGlyph(const GlyphAtlas::Glyph& glyph, const GlyphFrame& frame, float margin, Color color, GlyphAtlas& atlas,
              TriangleBatch& batch) {
    const GlyphAtlas::TexturedGlyph textured = atlas.GetTexture(glyph);
    if (!textured.texture)
        return;
    const Vector2 margins{margin, margin};
    const std::array<Vector2, 4> corners = Rect::FromMinMax(-margins, glyph.region.Size() + margins).Corners();
    const Vector2 texelSize{1 / textured.textureSize.x, 1 / textured.textureSize.y};
    ScreenQuad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vector2 fromPen = glyph.offset + corners[i];
        const Vector2 inTexture = textured.region.Min() + corners[i];
        quad[i] = {frame.pen + frame.right * fromPen.x + frame.down * fromPen.y,
                   {inTexture.x * texelSize.x, inTexture.y * texelSize.y}};
    }
    batch.SetPaint({.texture = textured.texture, .bOpaque = false, .texelSize = texelSize}, color);
    batch.AddQuad(quad);
}

void PaintUpright(const PositionedGlyph& glyph, Vector2 pen, float size, Color color, GlyphAtlas& atlas,
                  TriangleBatch& batch) {
    const float x = std::floor(pen.x * GlyphAtlas::k_shiftCount + 0.5f) / GlyphAtlas::k_shiftCount;
    const Vector2 pixel{std::floor(x), std::floor(pen.y + 0.5f)};
    const int shift = static_cast<int>((x - pixel.x) * GlyphAtlas::k_shiftCount);
    const GlyphAtlas::Glyph& found = atlas.Get(glyph.codePoint, glyph.style, size, shift);
    // Straight from the page's pixels, where there are: a glyph is small, and a quad costs more than its pixels.
    const Rect& region = found.region;
    const PixelRect source{static_cast<int>(region.x), static_cast<int>(region.y), static_cast<int>(region.width),
                           static_cast<int>(region.height)};
    const Vector2 corner = pixel + found.offset;
    const CoverageImage* coverage = GlyphAtlas::GetCoverage(found);
    if (coverage && batch.Blend(*coverage, source, static_cast<int>(corner.x), static_cast<int>(corner.y), color))
        return;
    AddGlyph(found, {pixel, {1, 0}, {0, 1}}, 0, color, atlas, batch);
}

void PaintMapped(const PositionedGlyph& glyph, const GlyphFrame& frame, float size, Color color, GlyphAtlas& atlas,
                 TriangleBatch& batch) {
    // Filtering spreads the ink by half a pixel.
    constexpr float k_margin = 0.5f;
    AddGlyph(atlas.Get(glyph.codePoint, glyph.style, size, 0), {frame.pen, frame.right / size, frame.down / size},
             k_margin, color, atlas, batch);
}

/// A redraw of a changed region meets every text of the screen, and most lie wholly outside it. The box of a run's
/// glyphs is placed by its corners, which is exact unless the run reaches behind the viewer.
bool IsOutside(const GlyphRun& glyphs, const Placement& placement, const Rect& clip) {
    if (glyphs.glyphs.empty())
        return true;
    Vector2 min = glyphs.glyphs.front().position;
    Vector2 max = min;
    for (const PositionedGlyph& glyph : glyphs.glyphs) {
        const float reach = k_inkReach * glyph.size;
        min = {std::min(min.x, glyph.position.x - reach), std::min(min.y, glyph.position.y - reach)};
        max = {std::max(max.x, glyph.position.x + reach), std::max(max.y, glyph.position.y + reach)};
    }
    std::optional<Rect> onScreen;
    for (const Vector2 corner : Rect::FromMinMax(min, max).Corners()) {
        const Vector3 pixel = placement.ToPixels(corner);
        if (!placement.IsInFront(pixel) || !std::isfinite(pixel.x) || !std::isfinite(pixel.y))
            return false;
        const Rect point = Rect::FromMinMax(pixel.XY(), pixel.XY());
        onScreen = onScreen
                       ? Rect::FromMinMax({std::min(onScreen->x, point.x), std::min(onScreen->y, point.y)},
                                          {std::max(onScreen->Max().x, point.x), std::max(onScreen->Max().y, point.y)})
                       : point;
    }
    return !clip.Overlaps(*onScreen);
}

} // namespace

void PaintText(const TextRun& text, const Placement& placement, GlyphAtlas& atlas, TriangleBatch& batch) {
    if (text.color.a <= 0 || IsOutside(*text.glyphs, placement, batch.GetClip()))
        return;
    for (const PositionedGlyph& glyph : text.glyphs->glyphs) {
        const std::optional<GlyphFrame> frame = Locate(glyph, placement);
        const float pixelSize = frame ? std::max(frame->right.Length(), frame->down.Length()) : 0;
        if (!frame || !MayShow(frame->pen, pixelSize, batch.GetClip()))
            continue;
        const float size = GlyphAtlas::RoundSize(pixelSize);
        if (frame->IsUprightAt(size))
            PaintUpright(glyph, frame->pen, size, glyph.GetColor(text.color), atlas, batch);
        else
            PaintMapped(glyph, *frame, size, glyph.GetColor(text.color), atlas, batch);
    }
}

} // namespace engine
