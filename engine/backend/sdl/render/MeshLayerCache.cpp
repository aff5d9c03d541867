#include "engine/backend/sdl/render/MeshLayerCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Two screens of full HD: a pan at the closest zoom finds the tiles that it passed, and memory stays bounded.
constexpr std::size_t k_mostTilesPerLayer = 64;
/// How far out of a tile a corner may lie before the triangle is cut, in pixels: as far as out of a screen.
constexpr float k_uncutReach = 2'048;

SDL_Color ToBytes(Color color) {
    const auto toByte = [](float channel) {
        return channel > 0 ? static_cast<Uint8>(std::min(channel, 1.0f) * UINT8_MAX + 0.5f) : Uint8{0};
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

bool operator==(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

int RoundToPixel(float value) {
    return static_cast<int>(std::floor(value + 0.5f));
}

/// Tiles wholly opaque and layers blended over what lies below can only come out as the triangles do when every
/// triangle covers what it covers with its own colour.
bool IsOpaque(const Mesh& mesh, Color tint) {
    return ToBytes(tint).a == UINT8_MAX && std::ranges::all_of(mesh.GetParts(), [&](const Mesh::Part& part) {
               return ToBytes(part.color * tint).a == UINT8_MAX;
           });
}

Rect GetBounds(const Mesh& mesh) {
    const std::span<const Mesh::Part> parts = mesh.GetParts();
    Vector2 min = parts.front().bounds.Min();
    Vector2 max = parts.front().bounds.Max();
    for (const Mesh::Part& part : parts) {
        min = {std::min(min.x, part.bounds.x), std::min(min.y, part.bounds.y)};
        max = {std::max(max.x, part.bounds.Max().x), std::max(max.y, part.bounds.Max().y)};
    }
    return Rect::FromMinMax(min, max);
}

} // namespace

MeshLayerCache::MeshLayerCache(SDL_Renderer& renderer)
    : m_renderer(renderer), m_bSupported(SDL_RenderTargetSupported(&renderer) == SDL_TRUE), m_tileBatch(renderer) {
    // Only the software renderer blends at a cost, and reading a tile back from a graphics card costs more than it
    // saves. Both formats lay a pixel out as the tiles are drawn.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return;
    SDL_Window* const window = SDL_RenderGetWindow(&renderer);
    const Uint32 screenFormat = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    m_opaqueFormat = screenFormat == SDL_PIXELFORMAT_ARGB8888 ? screenFormat : Uint32{SDL_PIXELFORMAT_RGB888};
}

bool MeshLayerCache::Paint(const MeshRun& run, const MeshPlacement& placement, TriangleBatch& batch) {
    if (!m_bSupported || !placement.IsAffine() || run.mesh->GetTriangles().size() < k_fewestTriangles ||
        !IsOpaque(*run.mesh, run.color))
        return false;
    Layer& layer = FindLayer(run, placement, ToBytes(run.color));
    layer.bUsed = true;
    // What the batch holds lies below the mesh.
    batch.Flush();

    const int shiftX = RoundToPixel(placement.GetOrigin().x - layer.origin.x);
    const int shiftY = RoundToPixel(placement.GetOrigin().y - layer.origin.y);
    const Rect& clip = batch.GetClip();
    const int left = std::max(RoundToPixel(clip.x) - shiftX, RoundToPixel(std::floor(layer.bounds.x)));
    const int top = std::max(RoundToPixel(clip.y) - shiftY, RoundToPixel(std::floor(layer.bounds.y)));
    const int right = std::min(RoundToPixel(clip.Max().x) - shiftX, RoundToPixel(std::ceil(layer.bounds.Max().x)));
    const int bottom = std::min(RoundToPixel(clip.Max().y) - shiftY, RoundToPixel(std::ceil(layer.bounds.Max().y)));
    if (left >= right || top >= bottom)
        return true;
    const auto toTile = [](int pixel) { return static_cast<int>(std::floor(static_cast<float>(pixel) / k_tileSide)); };
    for (int row = toTile(top); row <= toTile(bottom - 1); ++row) {
        for (int column = toTile(left); column <= toTile(right - 1); ++column) {
            const Tile& tile = GetTile(layer, run, column, row);
            const int x = std::max(left, column * k_tileSide + tile.covered.x);
            const int y = std::max(top, row * k_tileSide + tile.covered.y);
            const int width = std::min(right, column * k_tileSide + tile.covered.x + tile.covered.w) - x;
            const int height = std::min(bottom, row * k_tileSide + tile.covered.y + tile.covered.h) - y;
            if (width <= 0 || height <= 0)
                continue;
            const SDL_Rect source{x - column * k_tileSide, y - row * k_tileSide, width, height};
            const SDL_Rect target{x + shiftX, y + shiftY, width, height};
            SDL_RenderCopy(&m_renderer, tile.texture.get(), &source, &target);
        }
    }
    Trim(layer);
    return true;
}

void MeshLayerCache::DropUnused() {
    std::erase_if(m_layers, [](const Layer& layer) { return !layer.bUsed || layer.mesh.expired(); });
    for (Layer& layer : m_layers)
        layer.bUsed = false;
    ++m_frame;
}

MeshLayerCache::Layer& MeshLayerCache::FindLayer(const MeshRun& run, const MeshPlacement& placement, SDL_Color color) {
    const auto isOfMesh = [&](const Layer& layer) { return layer.mesh.lock() == run.mesh; };
    for (Layer& layer : m_layers) {
        if (isOfMesh(layer) && layer.color == color && layer.axisX == placement.GetAxisX() &&
            layer.axisY == placement.GetAxisY())
            return layer;
    }
    // The mesh is shown at another size, turn or tint: what this frame has not drawn of it will not come back.
    std::erase_if(m_layers, [&](const Layer& layer) { return !layer.bUsed && isOfMesh(layer); });
    const MeshPlacement at(placement.GetOrigin(), placement.GetAxisX(), placement.GetAxisY());
    return m_layers.emplace_back(Layer{.mesh = run.mesh,
                                       .color = color,
                                       .origin = placement.GetOrigin(),
                                       .axisX = placement.GetAxisX(),
                                       .axisY = placement.GetAxisY(),
                                       .bounds = *at.ToPixels(GetBounds(*run.mesh))});
}

MeshLayerCache::Tile& MeshLayerCache::GetTile(Layer& layer, const MeshRun& run, int column, int row) {
    Tile& tile = layer.tiles[{row, column}];
    tile.lastFrame = m_frame;
    if (tile.texture)
        return tile;
    tile.texture.reset(
        SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, k_tileSide, k_tileSide));
    if (tile.texture) {
        SDL_SetTextureBlendMode(tile.texture.get(), SDL_BLENDMODE_BLEND);
        Rasterise(layer, run, column, row, tile);
    }
    return tile;
}

void MeshLayerCache::Rasterise(const Layer& layer, const MeshRun& run, int column, int row, Tile& tile) {
    SDL_Texture* const screen = SDL_GetRenderTarget(&m_renderer);
    SDL_Color drawColor{};
    SDL_GetRenderDrawColor(&m_renderer, &drawColor.r, &drawColor.g, &drawColor.b, &drawColor.a);
    SDL_SetRenderTarget(&m_renderer, tile.texture.get());
    SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(&m_renderer);

    // The corners are placed as on the screen and cut to whole pixels there, as the software renderer does, and only
    // then moved to the tile, so that a triangle covers the very pixels that it covers on the screen. It is not cut
    // at the tile's edges (which would move its edges), only far out, where the renderer's integers stay small.
    const MeshPlacement onScreen(layer.origin, layer.axisX, layer.axisY);
    const Vector2 corner{static_cast<float>(column * k_tileSide), static_cast<float>(row * k_tileSide)};
    const Rect bounds{corner.x, corner.y, k_tileSide, k_tileSide};
    m_tileBatch.SetClip({-k_uncutReach, -k_uncutReach, k_tileSide + 2 * k_uncutReach, k_tileSide + 2 * k_uncutReach});
    const std::span<const Mesh::Triangle> triangles = run.mesh->GetTriangles();
    for (const Mesh::Part& part : run.mesh->GetParts()) {
        if (!onScreen.ToPixels(part.bounds)->Overlaps(bounds))
            continue;
        m_tileBatch.SetPaint({}, part.color * run.color);
        for (const Mesh::Triangle& triangle : triangles.subspan(part.first, part.count)) {
            std::array<Vector2, 3> pixels;
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                const Vector2 pixel = *onScreen.ToPixels(triangle[i]);
                pixels[i] = Vector2{std::floor(pixel.x), std::floor(pixel.y)} - corner;
            }
            const auto [minX, maxX] = std::minmax({pixels[0].x, pixels[1].x, pixels[2].x});
            const auto [minY, maxY] = std::minmax({pixels[0].y, pixels[1].y, pixels[2].y});
            if (maxX < 0 || maxY < 0 || minX >= k_tileSide || minY >= k_tileSide)
                continue;
            const bool bNear = minX >= -k_uncutReach && minY >= -k_uncutReach && maxX <= k_tileSide + k_uncutReach &&
                               maxY <= k_tileSide + k_uncutReach;
            m_tileBatch.AddTriangle(pixels, bNear);
        }
    }
    m_tileBatch.Flush();
    if (m_opaqueFormat != SDL_PIXELFORMAT_UNKNOWN)
        KeepOpaque(tile);

    SDL_SetRenderTarget(&m_renderer, screen);
    SDL_SetRenderDrawColor(&m_renderer, drawColor.r, drawColor.g, drawColor.b, drawColor.a);
    ++m_rasterisedTiles;
}

void MeshLayerCache::KeepOpaque(Tile& tile) {
    // A tile that the mesh covers wholly, as the sea of a map does, is copied many times faster without blending, and
    // faster again in the format of the screen, which makes it a plain copy of memory. At the edge of the mesh, such
    // as the map's, the part that it covers is often an upright rectangle and the rest empty: then only that part is
    // copied, in the same way.
    m_pixels.resize(static_cast<std::size_t>(k_tileSide * k_tileSide));
    constexpr int k_pitch = k_tileSide * sizeof(Uint32);
    if (SDL_RenderReadPixels(&m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_pixels.data(), k_pitch) != 0)
        return;
    const auto alphaAt = [&](int x, int y) { return m_pixels[static_cast<std::size_t>(y * k_tileSide + x)] >> 24; };
    int left = k_tileSide;
    int top = k_tileSide;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < k_tileSide; ++y) {
        for (int x = 0; x < k_tileSide; ++x) {
            if (alphaAt(x, y) != SDL_ALPHA_TRANSPARENT) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    tile.covered = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (alphaAt(x, y) != SDL_ALPHA_OPAQUE) {
                tile.covered = {0, 0, k_tileSide, k_tileSide};
                return;
            }
        }
    }
    SdlPointer<SDL_Texture> opaque(
        SDL_CreateTexture(&m_renderer, m_opaqueFormat, SDL_TEXTUREACCESS_STATIC, k_tileSide, k_tileSide));
    if (!opaque || SDL_UpdateTexture(opaque.get(), nullptr, m_pixels.data(), k_pitch) != 0)
        return;
    SDL_SetTextureBlendMode(opaque.get(), SDL_BLENDMODE_NONE);
    tile.texture = std::move(opaque);
}

void MeshLayerCache::Trim(Layer& layer) const {
    while (layer.tiles.size() > k_mostTilesPerLayer) {
        const auto oldest = std::ranges::min_element(
            layer.tiles, [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; });
        if (oldest->second.lastFrame == m_frame)
            return;
        layer.tiles.erase(oldest);
    }
}

} // namespace engine
