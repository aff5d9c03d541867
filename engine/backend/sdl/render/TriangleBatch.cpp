#include "engine/backend/sdl/render/TriangleBatch.h"

#include "engine/backend/sdl/render/SoftwareTriangle.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

Uint8 ToByte(float channel) {
    return channel > 0 ? static_cast<Uint8>(std::min(channel, 1.0f) * UINT8_MAX + 0.5f) : 0;
}

/// One side of the clip: the points whose coordinate lies at the limit, or beyond it in the inward direction.
struct ClipEdge {
    float Vector2::*axis;
    float limit;
    float inward;

    float GetDepth(const ScreenVertex& vertex) const { return (vertex.position.*axis - limit) * inward; }

    /// Always going from the inside out gives two shapes that share an edge the very same point.
    ScreenVertex Cross(const ScreenVertex& inside, const ScreenVertex& outside) const {
        const float fraction = GetDepth(inside) / (GetDepth(inside) - GetDepth(outside));
        ScreenVertex crossing{Lerp(inside.position, outside.position, fraction),
                              Lerp(inside.textureCoordinates, outside.textureCoordinates, fraction)};
        crossing.position.*axis = limit;
        return crossing;
    }

    void Cut(std::span<const ScreenVertex> polygon, std::vector<ScreenVertex>& kept) const {
        kept.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ScreenVertex& from = polygon[i];
            const ScreenVertex& to = polygon[(i + 1) % polygon.size()];
            const bool bFromInside = GetDepth(from) >= 0;
            if (bFromInside)
                kept.push_back(from);
            if (bFromInside != (GetDepth(to) >= 0))
                kept.push_back(bFromInside ? Cross(from, to) : Cross(to, from));
        }
    }
};

bool IsParallelogram(const ScreenQuad& quad) {
    constexpr float k_tolerance = 0.01f;
    return (quad[0].position + quad[2].position - quad[1].position - quad[3].position).Length() < k_tolerance;
}

/// The index of the top-left corner, when the polygon is an upright rectangle whose texture is not turned or flipped,
/// and that shows at least one whole texel.
std::optional<int> FindCornerOfPlainCopy(std::span<const ScreenVertex> polygon, Vector2 texelSize) {
    constexpr std::size_t k_cornerCount = 4;
    for (std::size_t i = 0; polygon.size() == k_cornerCount && i < k_cornerCount; ++i) {
        const ScreenVertex& corner = polygon[i];
        const ScreenVertex& opposite = polygon[(i + 2) % k_cornerCount];
        const Rect onScreen = Rect::FromMinMax(corner.position, opposite.position);
        const Rect inTexture = Rect::FromMinMax(corner.textureCoordinates, opposite.textureCoordinates);
        if (onScreen.width <= 0 || onScreen.height <= 0 || inTexture.width < texelSize.x ||
            inTexture.height < texelSize.y)
            continue;
        const auto isPlain = [&](const ScreenVertex& vertex) {
            const ScreenVertex& sameColumn = vertex.position.x == corner.position.x ? corner : opposite;
            const ScreenVertex& sameRow = vertex.position.y == corner.position.y ? corner : opposite;
            return vertex.position == Vector2{sameColumn.position.x, sameRow.position.y} &&
                   vertex.textureCoordinates == Vector2{sameColumn.textureCoordinates.x, sameRow.textureCoordinates.y};
        };
        if (std::ranges::all_of(polygon, isPlain))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace

TriangleBatch::TriangleBatch(SDL_Renderer& renderer) : m_renderer(renderer) {
    SDL_RendererInfo info{};
    m_bSoftware = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool TriangleBatch::IsEmptyInSoftware(const std::array<Vector2, 3>& triangle) const {
    // The software renderer cuts the corners to whole pixels, as a cast does, and fills nothing when they then lie on
    // one line. A thin line far out of the zoom is mostly such triangles, and each costs SDL as much as a large one.
    const auto toPixel = [](Vector2 point) {
        return std::array{static_cast<std::int64_t>(point.x), static_cast<std::int64_t>(point.y)};
    };
    const auto [ax, ay] = toPixel(triangle[0]);
    const auto [bx, by] = toPixel(triangle[1]);
    const auto [cx, cy] = toPixel(triangle[2]);
    return m_bSoftware && (bx - ax) * (cy - ay) == (by - ay) * (cx - ax);
}

void TriangleBatch::SetPaint(Texture texture, Color color) {
    m_color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const SDL_BlendMode blendMode =
        texture.bOpaque && m_color.a == UINT8_MAX ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture.texture != m_texture || blendMode != m_blendMode)
        Flush();
    m_texture = texture.texture;
    m_pixels = texture.pixels;
    m_texelSize = texture.texelSize;
    m_blendMode = blendMode;
}

void TriangleBatch::AddQuad(const ScreenQuad& quad) {
    const Vector2 min = m_clip.Min();
    const Vector2 max = m_clip.Max();
    const auto isInside = [&](const ScreenVertex& vertex) {
        const Vector2 point = vertex.position;
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    };
    const auto isFinite = [](const ScreenVertex& vertex) { return std::isfinite(vertex.position.Length()); };

    if (std::ranges::all_of(quad, isInside)) {
        AddPolygon(quad);
    } else if (IsParallelogram(quad)) {
        // Cut as a whole, an upright rectangle stays one, which the software renderer draws much faster.
        AddClipped(quad);
    } else if (std::ranges::all_of(quad, isFinite)) {
        AddClipped(std::array{quad[0], quad[1], quad[2]});
        AddClipped(std::array{quad[0], quad[2], quad[3]});
    }
}

void TriangleBatch::AddTriangle(const std::array<Vector2, 3>& triangle, bool bInsideClip) {
    if (bInsideClip) {
        if (IsEmptyInSoftware(triangle))
            return;
        const int first = static_cast<int>(m_vertices.size());
        for (const Vector2 point : triangle)
            m_vertices.push_back({{point.x, point.y}, m_color, {0, 0}});
        m_indices.insert(m_indices.end(), {first, first + 1, first + 2});
        return;
    }
    const auto [minX, maxX] = std::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
    const auto [minY, maxY] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
    if (!m_clip.Overlaps(Rect::FromMinMax({minX, minY}, {maxX, maxY})) || !std::isfinite(maxX - minX + maxY - minY))
        return;
    const std::array<ScreenVertex, 3> polygon{{{triangle[0], {}}, {triangle[1], {}}, {triangle[2], {}}}};
    AddClipped(polygon);
}

void TriangleBatch::Flush() {
    if (m_indices.empty())
        return;
    if (m_texture)
        SDL_SetTextureBlendMode(m_texture, m_blendMode);
    else
        SDL_SetRenderDrawBlendMode(&m_renderer, m_blendMode);
    SDL_RenderGeometry(&m_renderer, m_texture, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                       static_cast<int>(m_indices.size()));
    m_vertices.clear();
    m_indices.clear();
}

void TriangleBatch::AddClipped(std::span<const ScreenVertex> convexPolygon) {
    const ClipEdge edges[] = {{&Vector2::x, m_clip.x, 1},
                              {&Vector2::x, m_clip.Max().x, -1},
                              {&Vector2::y, m_clip.y, 1},
                              {&Vector2::y, m_clip.Max().y, -1}};
    m_clipInput.assign(convexPolygon.begin(), convexPolygon.end());
    for (const ClipEdge& edge : edges) {
        edge.Cut(m_clipInput, m_clipOutput);
        std::swap(m_clipInput, m_clipOutput);
    }
    AddPolygon(m_clipInput);
}

void TriangleBatch::AddPolygon(std::span<const ScreenVertex> convexPolygon) {
    // The software renderer copies a rectangle many times faster than it fills triangles. It takes two successive
    // triangles for a rectangle when they share the diagonal from the top left, however their texture lies, so any
    // others are kept apart by an empty one.
    const std::optional<int> topLeft = FindCornerOfPlainCopy(convexPolygon, m_texelSize);
    if (topLeft && m_target && Blit(convexPolygon, *topLeft))
        return;
    if (!topLeft && m_target && !m_texture && (m_color.a == SDL_ALPHA_OPAQUE || m_blendMode == SDL_BLENDMODE_BLEND)) {
        FillPlain(convexPolygon);
        return;
    }

    const int first = static_cast<int>(m_vertices.size());
    // SDL refuses a whole batch for one texture coordinate outside its texture.
    for (const auto& [position, coordinates] : convexPolygon)
        m_vertices.push_back({{position.x, position.y}, m_color, {Clamp01(coordinates.x), Clamp01(coordinates.y)}});

    const int count = static_cast<int>(convexPolygon.size());
    const auto getIndex = [&](int corner) { return first + (topLeft.value_or(0) + corner) % count; };
    for (int i = 2; i < count; ++i) {
        if (i > 2 && !topLeft)
            m_indices.insert(m_indices.end(), {first, first, first});
        m_indices.insert(m_indices.end(), {getIndex(0), getIndex(i - 1), getIndex(i)});
    }
}

bool TriangleBatch::Blit(std::span<const ScreenVertex> rectangle, int topLeft) {
    // The corners are cut to whole pixels as SDL cuts them, with a cast.
    const ScreenVertex& from = rectangle[static_cast<std::size_t>(topLeft)];
    const ScreenVertex& to = rectangle[static_cast<std::size_t>(topLeft + 2) % rectangle.size()];
    const Vector2 size = to.position - from.position;
    if (size.x < 1 || size.y < 1)
        return false;
    const PixelRect onScreen{static_cast<int>(from.position.x), static_cast<int>(from.position.y),
                             static_cast<int>(size.x), static_cast<int>(size.y)};
    const PixelTint tint{m_color.r, m_color.g, m_color.b, m_color.a};
    const PixelBlend blend = m_blendMode == SDL_BLENDMODE_NONE ? PixelBlend::Replace : PixelBlend::Blend;
    if (!m_texture) {
        FlushToPixels();
        blitter::Fill(*m_target, onScreen, tint, blend);
        return true;
    }
    if (!m_pixels)
        return false;
    // The texels are rounded to the nearest, where SDL casts. A texture that was cut at the clip starts a whisker
    // short of its texel, and SDL's cast then takes one texel more and stretches the rest over the pixels: a part
    // drawn again within a changed region would not match the whole.
    const auto toTexel = [](float coordinate, int texels) {
        return static_cast<int>(std::floor(Clamp01(coordinate) * static_cast<float>(texels) + 0.5f));
    };
    const int left = toTexel(from.textureCoordinates.x, m_pixels->width);
    const int top = toTexel(from.textureCoordinates.y, m_pixels->height);
    const PixelRect source{left, top, toTexel(to.textureCoordinates.x, m_pixels->width) - left,
                           toTexel(to.textureCoordinates.y, m_pixels->height) - top};
    // Anything else is stretched.
    if (source.width != onScreen.width || source.height != onScreen.height)
        return false;
    FlushToPixels();
    blitter::Copy(*m_target, onScreen.x, onScreen.y, *m_pixels, source, tint, blend);
    return true;
}

void TriangleBatch::FillPlain(std::span<const ScreenVertex> convexPolygon) {
    // SDL tests every pixel of a triangle's box, which for a long turned line is many times the line; this fills the
    // same pixels row by row. A translucent triangle SDL first draws into a surface of its own box, which it then
    // blits: each translucent leader line across the map cost a surface that a long diagonal makes nearly the size of
    // the screen. The corners lie within the clip, where SDL's cast cuts them as the floor does.
    if (convexPolygon.size() < 3)
        return;
    FlushToPixels();
    const PixelRect all{0, 0, m_target->width, m_target->height};
    const bool bOpaque = m_color.a == SDL_ALPHA_OPAQUE;
    const auto word = static_cast<std::uint32_t>(m_color.r << 16 | m_color.g << 8 | m_color.b);
    const PixelTint color{m_color.r, m_color.g, m_color.b, m_color.a};
    const PixelPoint first = ToWholePixel(convexPolygon[0].position);
    for (std::size_t i = 2; i < convexPolygon.size(); ++i) {
        const PixelPoint second = ToWholePixel(convexPolygon[i - 1].position);
        const PixelPoint third = ToWholePixel(convexPolygon[i].position);
        if (bOpaque)
            FillSoftwareTriangle(*m_target, all, first, second, third, word);
        else
            BlendSoftwareTriangle(*m_target, all, first, second, third, color);
    }
}

bool TriangleBatch::Blend(const CoverageImage& image, const PixelRect& source, int x, int y, Color color) {
    if (!m_target)
        return false;
    // The clip lies on whole pixels.
    const PixelRect clip{static_cast<int>(m_clip.x), static_cast<int>(m_clip.y), static_cast<int>(m_clip.width),
                         static_cast<int>(m_clip.height)};
    const PixelRect onScreen = PixelRect{x, y, source.width, source.height}.Intersection(clip);
    if (onScreen.IsEmpty())
        return true;
    FlushToPixels();
    const PixelRect shown{source.x + onScreen.x - x, source.y + onScreen.y - y, onScreen.width, onScreen.height};
    blitter::BlendCoverage(*m_target, onScreen.x, onScreen.y, image, shown,
                           {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
    return true;
}

void TriangleBatch::FlushToPixels() {
    Flush();
    // Others may have given SDL work too, such as the layers of large meshes.
    SDL_RenderFlush(&m_renderer);
}

} // namespace engine
