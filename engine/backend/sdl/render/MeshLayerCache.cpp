#include "engine/backend/sdl/render/MeshLayerCache.h"

#include "engine/backend/sdl/render/Blitter.h"
#include "engine/backend/sdl/render/NearestStretch.h"
#include "engine/backend/sdl/render/SoftwareTriangle.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ranges>
#include <utility>

namespace engine {
namespace {

/// Lends the blitter a streaming texture's pixels, which hold the part `covered` of a tile, for as long as `use` runs;
/// false where there is no software target or the texture cannot be locked, and SDL is to copy it.
template <class Use>
bool WithPixels(SDL_Texture& texture, const SDL_Rect& covered, const TriangleBatch& batch, Use use) {
    void* pixels = nullptr;
    int pitch = 0;
    if (!batch.GetTarget() || SDL_LockTexture(&texture, nullptr, &pixels, &pitch) != 0)
        return false;
    use(PixelTarget{static_cast<std::uint32_t*>(pixels), pitch / static_cast<int>(sizeof(std::uint32_t)), covered.w,
                    covered.h});
    SDL_UnlockTexture(&texture);
    return true;
}

/// A map at a close zoom has some hundreds.
constexpr float k_mostTilesPerMesh = 1 << 16;

bool operator==(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// Layers beyond these stand in for parts that newer ones hold too.
constexpr std::size_t k_mostStandIns = 3;

int RoundToPixel(float value) {
    return static_cast<int>(std::floor(value + 0.5f));
}

int ToTile(int pixel) {
    return static_cast<int>(std::floor(static_cast<float>(pixel) / MeshLayerCache::k_tileSide));
}

/// A mesh built again for another zoom has its lines at the edges as wide as before on the screen, which moves its
/// bounds in its plane a little.
bool CoverAlike(const Rect& a, const Rect& b) {
    const float near = std::max({a.width, a.height, b.width, b.height}) / 100;
    return std::abs(a.x - b.x) < near && std::abs(a.y - b.y) < near && std::abs(a.Max().x - b.Max().x) < near &&
           std::abs(a.Max().y - b.Max().y) < near;
}

/// Only an upright placement scales to another by a plain stretch of the tiles.
bool IsUpright(Vector2 axisX, Vector2 axisY) {
    return axisX.y == 0 && axisY.x == 0 && axisX.x > 0 && axisY.y < 0;
}

/// Tiles wholly opaque and layers blended over what lies below can only come out as the triangles do when every
/// triangle covers what it covers with its own colour.
bool IsOpaque(const Mesh& mesh, Color tint) {
    return ToBytes(tint).a == UINT8_MAX && std::ranges::all_of(mesh.GetParts(), [&](const Mesh::Part& part) {
               return ToBytes(part.color * tint).a == UINT8_MAX;
           });
}

Rect Enclose(const Rect& a, const Rect& b) {
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

/// Every tile that a layer of these bounds has.
template <typename Each>
bool AllTiles(const Rect& bounds, Each each) {
    for (int row = ToTile(RoundToPixel(std::floor(bounds.y)));
         row <= ToTile(RoundToPixel(std::ceil(bounds.Max().y)) - 1); ++row) {
        for (int column = ToTile(RoundToPixel(std::floor(bounds.x)));
             column <= ToTile(RoundToPixel(std::ceil(bounds.Max().x)) - 1); ++column) {
            if (!each(row, column))
                return false;
        }
    }
    return true;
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

MeshLayerCache::MeshLayerCache(SDL_Renderer& renderer, std::size_t tilesPerFrame)
    : m_renderer(renderer), m_tilesPerFrame(tilesPerFrame), m_tilesLeft(tilesPerFrame) {
    // Both formats lay a pixel out as the tiles are drawn.
    SDL_RendererInfo info{};
    m_bSoftware = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_Window* const window = SDL_RenderGetWindow(&renderer);
    if (window && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_ARGB8888)
        m_opaqueFormat = SDL_PIXELFORMAT_ARGB8888;
}

bool MeshLayerCache::Paint(const MeshRun& run, const MeshPlacement& placement, TriangleBatch& batch) {
    if (!placement.IsAffine() || run.mesh->GetTriangleCount() < k_fewestTriangles || !IsOpaque(*run.mesh, run.color))
        return false;
    Layer* const found = FindLayer(run, placement, ToBytes(run.color));
    if (!found)
        return false;
    Layer& layer = *found;
    layer.bUsed = true;
    // What the batch holds lies below the mesh, and so does what SDL was given before, when the blitter copies tiles.
    if (batch.GetTarget())
        batch.FlushToPixels();
    else
        batch.Flush();

    const int shiftX = RoundToPixel(placement.GetOrigin().x - layer.origin.x);
    const int shiftY = RoundToPixel(placement.GetOrigin().y - layer.origin.y);
    const Rect& clip = batch.GetClip();
    const int left = std::max(RoundToPixel(clip.x) - shiftX, RoundToPixel(std::floor(layer.bounds.x)));
    const int top = std::max(RoundToPixel(clip.y) - shiftY, RoundToPixel(std::floor(layer.bounds.y)));
    const int right = std::min(RoundToPixel(clip.Max().x) - shiftX, RoundToPixel(std::ceil(layer.bounds.Max().x)));
    const int bottom = std::min(RoundToPixel(clip.Max().y) - shiftY, RoundToPixel(std::ceil(layer.bounds.Max().y)));
    // The tiles that an earlier frame left for later and that this one does not come to, outside the region that it
    // draws again, still show what that frame put there. Elsewhere on the screen they are out of view.
    std::vector<WaitingTile> waiting;
    std::vector<WaitingTile> earlier;
    if (shiftX == layer.shownShiftX && shiftY == layer.shownShiftY)
        earlier = std::move(layer.waiting);
    const auto isPassed = [&](const WaitingTile& tile) {
        return tile.row < ToTile(top) || tile.row > ToTile(bottom - 1) || tile.column < ToTile(left) ||
               tile.column > ToTile(right - 1) || left >= right || top >= bottom;
    };
    std::ranges::copy_if(earlier, std::back_inserter(waiting), isPassed);
    // Beyond this frame's clip, a tile that waits still shows what an earlier frame put there.
    const auto wait = [&](int row, int column, int x, int y) {
        const Rect part{static_cast<float>(x + shiftX), static_cast<float>(y + shiftY),
                        static_cast<float>(std::min(right, (column + 1) * k_tileSide) - x),
                        static_cast<float>(std::min(bottom, (row + 1) * k_tileSide) - y)};
        const auto before = std::ranges::find_if(
            earlier, [&](const WaitingTile& tile) { return tile.row == row && tile.column == column; });
        waiting.push_back({row, column, before == earlier.end() ? part : Enclose(before->shown, part)});
    };
    layer.shownShiftX = shiftX;
    layer.shownShiftY = shiftY;
    const auto finish = [&] {
        layer.waiting = std::move(waiting);
        if (!layer.waiting.empty())
            m_bFinished = false;
    };
    if (left >= right || top >= bottom) {
        finish();
        return true;
    }
    for (int row = ToTile(top); row <= ToTile(bottom - 1); ++row) {
        for (int column = ToTile(left); column <= ToTile(right - 1); ++column) {
            const auto made = layer.tiles.find({row, column});
            if (made == layer.tiles.end() || !made->second.bMade) {
                const int x = std::max(left, column * k_tileSide);
                const int y = std::max(top, row * k_tileSide);
                if (const StandIn* standIn = FindStandIn(layer, column, row)) {
                    PaintStandIn(layer, *standIn, shiftX, shiftY,
                                 {x + shiftX, y + shiftY, std::min(right, (column + 1) * k_tileSide) - x,
                                  std::min(bottom, (row + 1) * k_tileSide) - y},
                                 batch);
                    wait(row, column, x, y);
                    continue;
                }
                // A mesh first shown has nothing to stand in for it: what the budget leaves shows a frame later.
                if (!m_bDrawsWhole && m_tilesLeft == 0) {
                    wait(row, column, x, y);
                    continue;
                }
            }
            const Tile& tile = GetTile(layer, run, column, row);
            const int x = std::max(left, column * k_tileSide + tile.covered.x);
            const int y = std::max(top, row * k_tileSide + tile.covered.y);
            const int width = std::min(right, column * k_tileSide + tile.covered.x + tile.covered.w) - x;
            const int height = std::min(bottom, row * k_tileSide + tile.covered.y + tile.covered.h) - y;
            if (width <= 0 || height <= 0)
                continue;
            const SDL_Rect source = tile.ToTexture({x - column * k_tileSide, y - row * k_tileSide, width, height});
            const SDL_Rect target{x + shiftX, y + shiftY, width, height};
            if (!CopyByRows(tile, source, target, batch))
                SDL_RenderCopy(&m_renderer, tile.texture.get(), &source, &target);
        }
    }
    finish();
    if (!layer.waiting.empty()) {
        // The stand-ins stay for the tiles still to come.
    } else if (!layer.bFinished) {
        // Only a stand-in that shows all of the mesh is kept past the zoom: it stands in for a zoom out, which shows
        // more than the last layer holds.
        layer.bFinished = true;
        const auto whole = std::ranges::find_if(layer.standIns | std::views::reverse, &StandIn::bWhole);
        std::vector<StandIn> kept;
        if (whole != layer.standIns.rend())
            kept.push_back(std::move(*whole));
        layer.standIns = std::move(kept);
    }
    Trim(layer);
    DropPlacedTrianglesOnceWhole(layer);
    return true;
}

std::optional<Rect> MeshLayerCache::MakeWaitingTiles(std::span<const ShownMesh> drawn) {
    if (!m_bWaitingShown)
        return std::nullopt;
    std::optional<Rect> made;
    std::size_t budget = m_tilesPerFrame;
    for (Layer& layer : m_layers) {
        if (layer.waiting.empty())
            continue;
        const std::shared_ptr<const Mesh> mesh = layer.mesh.lock();
        if (!mesh)
            return std::nullopt;
        // While a zoom goes on, each frame replaces the last one's layer, whose triangles would be placed for nothing.
        const bool bDrawn = std::ranges::any_of(drawn, [&](const ShownMesh& next) {
            return next.mesh == mesh.get() && ToBytes(next.tint) == layer.color && next.axisX == layer.axisX &&
                   next.axisY == layer.axisY;
        });
        if (!bDrawn)
            continue;
        // Placing the triangles costs as much as the frame's tiles: one comes with them, so that the frame has a
        // little to draw again, and the rest waits for the next.
        if (!layer.bBinned) {
            Bin(layer, {mesh, layer.tint});
            layer.bBinned = true;
            budget = 1;
        }
        std::size_t taken = 0;
        for (; taken < layer.waiting.size() && budget > 0; ++taken) {
            const auto& [row, column, shown] = layer.waiting[taken];
            Tile& tile = layer.tiles[{row, column}];
            tile.lastFrame = m_frame + 1;
            if (!tile.bMade) {
                Rasterise(layer, column, row);
                Upload(tile);
                ++m_rasterisedTiles;
                --budget;
            }
            made = made ? Enclose(*made, shown) : shown;
        }
        layer.waiting.erase(layer.waiting.begin(), layer.waiting.begin() + static_cast<std::ptrdiff_t>(taken));
    }
    if (budget < m_tilesPerFrame)
        m_tilesMadeAhead = m_tilesPerFrame;
    return made.value_or(Rect{});
}

void MeshLayerCache::DropUnused(bool bWholeFrame) {
    // A capture makes every tile, but the window goes on showing what the stand-ins put there.
    if (m_bDrawsWhole)
        m_bWaitingShown = false;
    else if (bWholeFrame)
        m_bWaitingShown = true;
    // A layer of a mesh that is gone still stands in for that of the mesh built again, which the next frame draws.
    std::erase_if(m_layers, [](const Layer& layer) { return !layer.bUsed; });
    for (Layer& layer : m_layers)
        layer.bUsed = false;
    ++m_frame;
    m_tilesLeft = m_tilesPerFrame - std::min(m_tilesPerFrame, std::exchange(m_tilesMadeAhead, 0));
    m_bFinished = true;
}

MeshLayerCache::Layer* MeshLayerCache::FindLayer(const MeshRun& run, const MeshPlacement& placement, SDL_Color color) {
    const auto isOfMesh = [&](const Layer& layer) { return layer.mesh.lock() == run.mesh; };
    for (Layer& layer : m_layers) {
        if (isOfMesh(layer) && layer.color == color && layer.axisX == placement.GetAxisX() &&
            layer.axisY == placement.GetAxisY())
            return &layer;
    }
    const MeshPlacement at(placement.GetOrigin(), placement.GetAxisX(), placement.GetAxisY());
    const Rect meshBounds = GetBounds(*run.mesh);
    const Rect bounds = *at.ToPixels(meshBounds);
    // The lists of a layer's tiles would take more memory than the mesh is worth.
    if (!(bounds.width * bounds.height < k_mostTilesPerMesh * k_tileSide * k_tileSide))
        return nullptr;
    Layer made{.mesh = run.mesh,
               .color = color,
               .tint = run.color,
               .meshBounds = meshBounds,
               .origin = placement.GetOrigin(),
               .axisX = placement.GetAxisX(),
               .axisY = placement.GetAxisY(),
               .bounds = bounds};
    // The layer that the last frame drew of the mesh, or of it built again for this zoom, stands in for this one.
    const auto last = std::ranges::find_if(m_layers, [&](const Layer& layer) {
        return !layer.bUsed && layer.color == color && CoverAlike(layer.meshBounds, meshBounds) &&
               IsUpright(layer.axisX, layer.axisY) && IsUpright(made.axisX, made.axisY);
    });
    if (last != m_layers.end()) {
        made.standIns = std::move(last->standIns);
        made.standIns.push_back({.origin = last->origin,
                                 .axisX = last->axisX,
                                 .axisY = last->axisY,
                                 .bounds = last->bounds,
                                 .tiles = std::move(last->tiles)});
        StandIn& added = made.standIns.back();
        added.bWhole = AllTiles(added.bounds, [&](int row, int column) {
            const auto tile = added.tiles.find({row, column});
            return tile != added.tiles.end() && tile->second.bMade;
        });
        while (made.standIns.size() > k_mostStandIns) {
            const auto partial = std::ranges::find_if_not(made.standIns, &StandIn::bWhole);
            made.standIns.erase(partial == made.standIns.end() ? made.standIns.begin() : partial);
        }
        m_layers.erase(last);
    }
    // The frame that shows a mesh anew, as at a zoom, builds the mesh, which costs about what a frame may: a stand-in
    // shows all that it holds until the next, and without one the mesh shows from the next on.
    if (!m_bDrawsWhole)
        m_tilesLeft = 0;
    // The mesh is shown at another size, turn or tint: what this frame has not drawn of it will not come back.
    std::erase_if(m_layers, [&](const Layer& layer) { return !layer.bUsed && isOfMesh(layer); });
    return &m_layers.emplace_back(std::move(made));
}

MeshLayerCache::Tile& MeshLayerCache::GetTile(Layer& layer, const MeshRun& run, int column, int row) {
    Tile& tile = layer.tiles[{row, column}];
    tile.lastFrame = m_frame;
    if (!tile.bMade) {
        if (!layer.bBinned) {
            Bin(layer, run);
            layer.bBinned = true;
            // Placing all of the mesh's triangles costs as much as the frame's tiles: the rest waits for the next.
            m_tilesLeft = 0;
        }
        Rasterise(layer, column, row);
        Upload(tile);
        ++m_rasterisedTiles;
        m_tilesLeft -= std::min<std::size_t>(m_tilesLeft, 1);
    }
    return tile;
}

const MeshLayerCache::StandIn* MeshLayerCache::FindStandIn(const Layer& layer, int column, int row) const {
    if (m_bDrawsWhole || m_tilesLeft > 0)
        return nullptr;
    const Rect shown =
        Rect{static_cast<float>(column * k_tileSide), static_cast<float>(row * k_tileSide), k_tileSide, k_tileSide}
            .Intersection(layer.bounds);
    if (shown.width <= 0 || shown.height <= 0)
        return nullptr;
    for (const StandIn& standIn : layer.standIns | std::views::reverse) {
        // The shown part in the stand-in's pixels, and a pixel more for the rounding of the stretch.
        const auto toStandIn = [&](Vector2 pixel) {
            return standIn.origin + Vector2{(pixel.x - layer.origin.x) * standIn.axisX.x / layer.axisX.x,
                                            (pixel.y - layer.origin.y) * standIn.axisY.y / layer.axisY.y};
        };
        const Rect needed =
            Rect::FromMinMax(toStandIn(shown.Min()) - Vector2{1, 1}, toStandIn(shown.Max()) + Vector2{1, 1})
                .Intersection(standIn.bounds);
        bool bHeld = true;
        for (int y = ToTile(RoundToPixel(std::floor(needed.y)));
             y <= ToTile(RoundToPixel(std::ceil(needed.Max().y)) - 1) && bHeld; ++y) {
            for (int x = ToTile(RoundToPixel(std::floor(needed.x)));
                 x <= ToTile(RoundToPixel(std::ceil(needed.Max().x)) - 1) && bHeld; ++x) {
                const auto tile = standIn.tiles.find({y, x});
                bHeld = tile != standIn.tiles.end() && tile->second.bMade;
            }
        }
        if (bHeld)
            return &standIn;
    }
    return nullptr;
}

void MeshLayerCache::PaintStandIn(const Layer& layer, const StandIn& standIn, int shiftX, int shiftY,
                                  const SDL_Rect& shown, const TriangleBatch& batch) {
    if (shown.w <= 0 || shown.h <= 0)
        return;
    // A stand-in's pixel to the screen's. Tiles that meet meet on the screen too, as both round the same line.
    const auto toScreenX = [&](int x) {
        return RoundToPixel(static_cast<float>(shiftX) + layer.origin.x +
                            (static_cast<float>(x) - standIn.origin.x) * layer.axisX.x / standIn.axisX.x);
    };
    const auto toScreenY = [&](int y) {
        return RoundToPixel(static_cast<float>(shiftY) + layer.origin.y +
                            (static_cast<float>(y) - standIn.origin.y) * layer.axisY.y / standIn.axisY.y);
    };
    SDL_Rect enclosing{};
    const bool bClipped = SDL_RenderIsClipEnabled(&m_renderer);
    SDL_RenderGetClipRect(&m_renderer, &enclosing);
    SDL_RenderSetClipRect(&m_renderer, &shown);
    for (const auto& [at, tile] : standIn.tiles) {
        const auto [row, column] = at;
        const int left = toScreenX(column * k_tileSide + tile.covered.x);
        const int top = toScreenY(row * k_tileSide + tile.covered.y);
        const SDL_Rect target{left, top, toScreenX(column * k_tileSide + tile.covered.x + tile.covered.w) - left,
                              toScreenY(row * k_tileSide + tile.covered.y + tile.covered.h) - top};
        SDL_Rect visible{};
        const SDL_Rect source = tile.ToTexture(tile.covered);
        if (tile.texture && SDL_IntersectRect(&target, &shown, &visible) && !StretchByRows(tile, target, shown, batch))
            SDL_RenderCopy(&m_renderer, tile.texture.get(), &source, &target);
    }
    SDL_RenderSetClipRect(&m_renderer, bClipped ? &enclosing : nullptr);
}

void MeshLayerCache::Bin(Layer& layer, const MeshRun& run) {
    // The corners are placed as on the screen and cut to whole pixels there, as the software renderer does, so that a
    // triangle covers the very pixels that it covers on the screen; the tiles only move them by whole pixels, and do
    // not cut them, which would move their edges. A triangle whose corners then lie on one line fills nothing.
    const MeshPlacement onScreen(layer.origin, layer.axisX, layer.axisY);
    const auto toPixel = [&](Vector2 point) { return ToWholePixel(*onScreen.ToPixels(point)); };
    const auto toTile = [](std::int64_t pixel) {
        return static_cast<int>(pixel >= 0 ? pixel / k_tileSide : -((-pixel + k_tileSide - 1) / k_tileSide));
    };
    // The triangles lie within the mesh's bounds but for rounding, which a tile more on each side takes.
    layer.firstRow = toTile(static_cast<std::int64_t>(std::floor(layer.bounds.y))) - 1;
    layer.firstColumn = toTile(static_cast<std::int64_t>(std::floor(layer.bounds.x))) - 1;
    const int lastRow = toTile(static_cast<std::int64_t>(std::ceil(layer.bounds.Max().y))) + 1;
    const int lastColumn = toTile(static_cast<std::int64_t>(std::ceil(layer.bounds.Max().x))) + 1;
    layer.columns = lastColumn - layer.firstColumn + 1;
    layer.bins.assign(static_cast<std::size_t>((lastRow - layer.firstRow + 1) * layer.columns), {});
    const std::span<const Mesh::Triangle> triangles = run.mesh->GetTriangles();
    for (const Mesh::Part& part : run.mesh->GetParts()) {
        const SDL_Color bytes = ToBytes(part.color * run.color);
        const auto color = static_cast<std::uint32_t>(bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b);
        for (const Mesh::Triangle& triangle : triangles.subspan(part.first, part.count)) {
            const std::array<PixelPoint, 3> corners{toPixel(triangle[0]), toPixel(triangle[1]), toPixel(triangle[2])};
            const auto [a, b, c] = corners;
            if ((b.x - a.x) * (c.y - a.y) == (b.y - a.y) * (c.x - a.x))
                continue;
            const auto index = static_cast<std::uint32_t>(layer.corners.size());
            layer.corners.push_back({static_cast<std::int32_t>(a.x), static_cast<std::int32_t>(a.y),
                                     static_cast<std::int32_t>(b.x), static_cast<std::int32_t>(b.y),
                                     static_cast<std::int32_t>(c.x), static_cast<std::int32_t>(c.y)});
            layer.colors.push_back(color);
            // A corner's box runs up to its greatest pixel, without it.
            const int bottom = std::min(toTile(std::max({a.y, b.y, c.y}) - 1), lastRow);
            const int right = std::min(toTile(std::max({a.x, b.x, c.x}) - 1), lastColumn);
            for (int row = std::max(toTile(std::min({a.y, b.y, c.y})), layer.firstRow); row <= bottom; ++row) {
                for (int column = std::max(toTile(std::min({a.x, b.x, c.x})), layer.firstColumn); column <= right;
                     ++column)
                    layer.bins[layer.GetBin(column, row)].push_back(index);
            }
        }
    }
}

void MeshLayerCache::DropPlacedTrianglesOnceWhole(Layer& layer) const {
    if (!layer.bBinned)
        return;
    // Only a layer that the screen shows whole, but for the pixel that its edges round to, as the map's at the full
    // view: one shown in part needs them for the next pan.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&m_renderer, &width, &height);
    const Rect screen{static_cast<float>(-layer.shownShiftX), static_cast<float>(-layer.shownShiftY),
                      static_cast<float>(width), static_cast<float>(height)};
    const Rect& bounds = layer.bounds;
    if (bounds.x < screen.x - 1 || bounds.y < screen.y - 1 || bounds.Max().x > screen.Max().x + 1 ||
        bounds.Max().y > screen.Max().y + 1)
        return;
    if (!AllTiles(bounds.Intersection(screen), [&](int row, int column) {
            const auto tile = layer.tiles.find({row, column});
            return tile != layer.tiles.end() && tile->second.bMade;
        }))
        return;
    // Nor are the mesh's own, which come back should a tile be made again.
    if (const std::shared_ptr<const Mesh> mesh = layer.mesh.lock())
        mesh->ReleaseTriangles();
    // Assigning empty braces would keep the room.
    layer.corners = decltype(layer.corners)();
    layer.colors = decltype(layer.colors)();
    layer.bins = decltype(layer.bins)();
    layer.bBinned = false;
}

void MeshLayerCache::Rasterise(const Layer& layer, int column, int row) {
    m_pixels.assign(static_cast<std::size_t>(k_tileSide * k_tileSide), 0);
    const std::size_t bin = layer.GetBin(column, row);
    if (bin >= layer.bins.size())
        return;
    const PixelTarget tile{m_pixels.data(), k_tileSide, k_tileSide, k_tileSide};
    const std::int64_t left = static_cast<std::int64_t>(column) * k_tileSide;
    const std::int64_t top = static_cast<std::int64_t>(row) * k_tileSide;
    for (const std::uint32_t index : layer.bins[bin]) {
        const auto [ax, ay, bx, by, cx, cy] = layer.corners[index];
        FillSoftwareTriangle(tile, {0, 0, k_tileSide, k_tileSide}, {ax - left, ay - top}, {bx - left, by - top},
                             {cx - left, cy - top}, layer.colors[index]);
    }
}

void MeshLayerCache::Upload(Tile& tile) {
    // A tile that the mesh covers wholly, as the sea of a map does, is copied many times faster without blending, and
    // faster again in the format of the screen, which makes it a plain copy of memory. At the edge of the mesh, such
    // as the map's, the part that it covers is often an upright rectangle and the rest empty: then only that part is
    // copied, in the same way.
    // Every pixel that a triangle filled is opaque, since only opaque meshes are kept, and the others are zero.
    const auto rowAt = [&](int y) {
        return std::span(m_pixels).subspan(static_cast<std::size_t>(y * k_tileSide), k_tileSide);
    };
    const auto isEmpty = [](std::uint32_t pixel) { return pixel == 0; };
    int top = 0;
    while (top < k_tileSide && std::ranges::all_of(rowAt(top), isEmpty))
        ++top;
    int bottom = k_tileSide;
    while (bottom > top && std::ranges::all_of(rowAt(bottom - 1), isEmpty))
        --bottom;
    int left = k_tileSide;
    int right = 0;
    for (int y = top; y < bottom; ++y) {
        const auto row = rowAt(y);
        left = std::min(left, static_cast<int>(std::ranges::find_if_not(row, isEmpty) - row.begin()));
        right =
            std::max(right, static_cast<int>(std::find_if_not(row.rbegin(), row.rend(), isEmpty).base() - row.begin()));
    }
    bool bOpaque = true;
    for (int y = top; y < bottom && bOpaque; ++y)
        bOpaque = std::ranges::none_of(
            rowAt(y).subspan(static_cast<std::size_t>(left), static_cast<std::size_t>(std::max(0, right - left))),
            isEmpty);
    tile.covered =
        bOpaque ? SDL_Rect{left, top, std::max(0, right - left), bottom - top} : SDL_Rect{0, 0, k_tileSide, k_tileSide};
    tile.bMade = true;
    // The software renderer locks a streamed texture in place, which lets the blitter read its pixels.
    tile.bCopiedByRows = bOpaque && m_bSoftware && m_opaqueFormat == SDL_PIXELFORMAT_RGB888;
    // The texture holds the covered part alone: the tiles along the mesh's edges, as the map's bottom row at its full
    // view, cover a few rows of theirs, and the screen's edge cuts the map where the tiles' grid does not.
    if (tile.covered.w <= 0 || tile.covered.h <= 0)
        return;
    tile.texture.reset(SDL_CreateTexture(&m_renderer, bOpaque ? m_opaqueFormat : Uint32{SDL_PIXELFORMAT_ARGB8888},
                                         tile.bCopiedByRows ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                         tile.covered.w, tile.covered.h));
    if (!tile.texture)
        return;
    SDL_UpdateTexture(tile.texture.get(), nullptr,
                      m_pixels.data() + static_cast<std::ptrdiff_t>(tile.covered.y * k_tileSide + tile.covered.x),
                      k_tileSide * sizeof(std::uint32_t));
    SDL_SetTextureBlendMode(tile.texture.get(), bOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

bool MeshLayerCache::CopyByRows(const Tile& tile, const SDL_Rect& source, const SDL_Rect& target,
                                const TriangleBatch& batch) {
    return tile.bCopiedByRows && tile.texture &&
           WithPixels(*tile.texture, tile.covered, batch, [&](const PixelTarget& from) {
               blitter::Copy(*batch.GetTarget(), target.x, target.y, from, {source.x, source.y, source.w, source.h});
           });
}

bool MeshLayerCache::StretchByRows(const Tile& tile, const SDL_Rect& target, const SDL_Rect& clip,
                                   const TriangleBatch& batch) {
    const SDL_Rect source = tile.ToTexture(tile.covered);
    return tile.bCopiedByRows && tile.texture &&
           WithPixels(*tile.texture, tile.covered, batch, [&](const PixelTarget& from) {
               blitter::StretchNearest(*batch.GetTarget(), {clip.x, clip.y, clip.w, clip.h},
                                       {target.x, target.y, target.w, target.h}, from,
                                       {source.x, source.y, source.w, source.h});
           });
}

std::size_t MeshLayerCache::GetMemoryBytes() const {
    const auto ofTiles = [](const Tiles& tiles) {
        std::size_t bytes = 0;
        for (const Tile& tile : tiles | std::views::values) {
            if (tile.texture)
                bytes += static_cast<std::size_t>(tile.covered.w * tile.covered.h) * sizeof(std::uint32_t);
        }
        return bytes;
    };
    std::size_t bytes = 0;
    for (const Layer& layer : m_layers) {
        bytes += ofTiles(layer.tiles) + layer.corners.capacity() * sizeof(layer.corners[0]) +
                 layer.colors.capacity() * sizeof(std::uint32_t) + layer.bins.capacity() * sizeof(layer.bins[0]);
        for (const std::vector<std::uint32_t>& bin : layer.bins)
            bytes += bin.capacity() * sizeof(std::uint32_t);
        for (const StandIn& standIn : layer.standIns)
            bytes += ofTiles(standIn.tiles);
    }
    return bytes;
}

void MeshLayerCache::Trim(Layer& layer) const {
    // As many tiles as a screen shows where the grid of tiles lies across its edges: a pan finds the tiles that it
    // has just passed, and the layer holds no more than a screen's worth.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&m_renderer, &width, &height);
    const auto mostTiles = static_cast<std::size_t>((width / k_tileSide + 2) * (height / k_tileSide + 2));
    while (layer.tiles.size() > mostTiles) {
        const auto oldest = std::ranges::min_element(
            layer.tiles, [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; });
        if (oldest->second.lastFrame == m_frame)
            return;
        layer.tiles.erase(oldest);
    }
}

} // namespace engine
