#pragma once

#include "engine/backend/sdl/SdlSupport.h"
#include "engine/backend/sdl/render/MeshPainting.h"
#include "engine/backend/sdl/render/SoftwareTriangle.h"
#include "engine/backend/sdl/render/TriangleBatch.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Keeps large meshes as pixels, so that a frame copies them instead of filling their triangles again.
///
/// A mesh is rasterised in square tiles, each when it first comes into view, at the size and turn that the mesh has on
/// the screen; a move of the mesh moves the tiles by whole pixels. Another mesh, size, turn or tint makes the layer
/// anew.
///
/// A zoom makes a new layer whose tiles in view cost far more than a frame to rasterise. So a frame rasterises only a
/// few of them, and the layer of the last zoom, scaled to this one, stands in for the rest until they are all made; the
/// layer then shows what it would have shown had it been rasterised at once. A mesh shown for the first time has no
/// stand-in: it shows nothing in the frame that makes its layer, nor its tiles beyond each later frame's few until they
/// are made. The board's map is first drawn under the loading screen, which stays up for far longer than that.
class MeshLayerCache {
public:
    /// Meshes with fewer triangles cost less to fill than to keep.
    static constexpr std::size_t k_fewestTriangles = 2'000;
    static constexpr int k_tileSide = 256;
    /// A tile of a map costs about half a millisecond: a zoom step then stays well within a frame.
    static constexpr std::size_t k_tilesPerFrame = 8;

    explicit MeshLayerCache(SDL_Renderer& renderer, std::size_t tilesPerFrame = k_tilesPerFrame);

    /// Draws the mesh from its layer, within the batch's clip, after what the batch holds. False when the mesh is not
    /// kept as pixels (too few triangles, a perspective, a colour that is not opaque, too large on the screen), and
    /// the caller fills its triangles.
    bool Paint(const MeshRun& run, const MeshPlacement& placement, TriangleBatch& batch);

    /// Call this before each frame: the layers that the last frame did not draw go. `bWholeFrame` when the frame draws
    /// all of the window, not only a changed region of it.
    void DropUnused(bool bWholeFrame = true);
    /// A mesh as a frame is to draw it.
    struct ShownMesh {
        const Mesh* mesh = nullptr;
        Color tint;
        Vector2 axisX;
        Vector2 axisY;
    };

    /// Before a frame that draws again only a changed region of the last one, which left tiles for later: makes this
    /// frame's few of them at once and gives the box on the screen where they lie, for the frame to draw again too.
    /// The rest of those tiles still shows its stand-in from the last frame. Only the layers that the frame draws as
    /// `drawn` says are made: one that it draws at another zoom is replaced. Empty when that cannot be told, as when a
    /// capture came between: then the frame is to draw everything.
    std::optional<Rect> MakeWaitingTiles(std::span<const ShownMesh> drawn);

    /// A picture that is kept, such as a capture, must not show a stand-in: then every tile is rasterised when it is
    /// first drawn.
    void SetDrawsWhole(bool bWhole) { m_bDrawsWhole = bWhole; }
    /// False when a layer of this frame showed a stand-in for some of its tiles: the next frame must draw the meshes
    /// again to finish it.
    bool IsPictureFinished() const {
        return m_bFinished && std::ranges::all_of(m_layers, [](const Layer& layer) { return layer.waiting.empty(); });
    }

    /// How many tiles have been rasterised so far, which shows when a layer is made anew.
    std::size_t GetRasterisedTileCount() const { return m_rasterisedTiles; }
    /// Of the tiles' pixels and of the triangles placed for the tiles still to make.
    std::size_t GetMemoryBytes() const;

private:
    struct Tile {
        /// Of the covered part alone, which at the mesh's edges may be a sliver of the tile. None when nothing is
        /// covered.
        SdlPointer<SDL_Texture> texture;
        /// The software renderer's texture of an opaque tile, in the screen's format, whose pixels the blitter copies
        /// straight into the screen's: SDL's queue of copies costs more than the copy.
        bool bCopiedByRows = false;
        /// The part of the tile to copy; outside it the tile is empty.
        SDL_Rect covered{0, 0, k_tileSide, k_tileSide};
        std::uint64_t lastFrame = 0;
        bool bMade = false;

        /// The part `inTile` of the tile, in the texture's pixels.
        SDL_Rect ToTexture(const SDL_Rect& inTile) const {
            return {inTile.x - covered.x, inTile.y - covered.y, inTile.w, inTile.h};
        }
    };

    using Tiles = std::map<std::pair<int, int>, Tile>;

    /// The tiles of an earlier layer of the mesh, kept to stand in for those of a later one not yet rasterised.
    struct StandIn {
        Vector2 origin;
        Vector2 axisX;
        Vector2 axisY;
        Rect bounds;
        Tiles tiles;
        /// Every tile of the bounds is there, as at a zoom that shows all of the mesh.
        bool bWhole = false;
    };

    struct WaitingTile {
        int row = 0;
        int column = 0;
        /// What a stand-in shows of it, or the background where there is none, in the screen's pixels.
        Rect shown;
    };

    struct Layer {
        std::weak_ptr<const Mesh> mesh;
        SDL_Color color{};
        /// The run's own, from which the colour's bytes came.
        Color tint;
        /// In the mesh's plane, which with the tint tells a layer of the same mesh built again.
        Rect meshBounds;
        /// The placement that the tiles were rasterised for; a tile's pixel (0, 0) is its grid point in that
        /// placement's pixels.
        Vector2 origin;
        Vector2 axisX;
        Vector2 axisY;
        /// The mesh's bounds in those pixels.
        Rect bounds;
        /// By row, then column.
        Tiles tiles;
        /// Oldest first.
        std::vector<StandIn> standIns;
        /// A frame drew every tile in view of its own.
        bool bFinished = false;
        /// The tiles in view that the last frame to draw the layer left for later, and where on the screen it drew
        /// the layer.
        std::vector<WaitingTile> waiting;
        int shownShiftX = 0;
        int shownShiftY = 0;
        /// The triangles that fill any pixel, as the x and y of each corner in pixels, and their colours as ARGB.
        std::vector<std::array<std::int32_t, 6>> corners;
        std::vector<std::uint32_t> colors;
        /// For each tile of the mesh's bounds, by row and then column, the triangles that reach into it, in their
        /// order.
        std::vector<std::vector<std::uint32_t>> bins;
        int firstRow = 0;
        int firstColumn = 0;
        int columns = 0;
        bool bBinned = false;

        /// Past the end for a tile outside the bounds.
        std::size_t GetBin(int column, int row) const {
            return column < firstColumn || column >= firstColumn + columns || row < firstRow
                       ? bins.size()
                       : static_cast<std::size_t>((row - firstRow) * columns + column - firstColumn);
        }
        bool bUsed = true;
    };

    /// Null when the mesh covers too many tiles to keep.
    Layer* FindLayer(const MeshRun& run, const MeshPlacement& placement, SDL_Color color);
    Tile& GetTile(Layer& layer, const MeshRun& run, int column, int row);
    /// The newest stand-in whose tiles hold all that the layer shows in the tile, when the frame's budget is spent.
    const StandIn* FindStandIn(const Layer& layer, int column, int row) const;
    /// The stand-in's pixels over the part `shown` of the screen, scaled to the layer, which lies at `shift`.
    void PaintStandIn(const Layer& layer, const StandIn& standIn, int shiftX, int shiftY, const SDL_Rect& shown,
                      const TriangleBatch& batch);
    /// Places the triangles in pixels once for the layer, and lists for each tile those that reach into it.
    void Bin(Layer& layer, const MeshRun& run);
    /// Once every tile of a layer that the screen shows whole is made, its placed triangles and the mesh's are needed
    /// no more: a tile dropped later places them again.
    void DropPlacedTrianglesOnceWhole(Layer& layer) const;
    /// Into m_pixels, as SDL's software renderer fills the triangles.
    void Rasterise(const Layer& layer, int column, int row);
    /// Makes the tile's texture of m_pixels: one without blending when what it covers is an opaque rectangle.
    void Upload(Tile& tile);
    /// False when the blitter cannot copy the tile, and SDL is to.
    bool CopyByRows(const Tile& tile, const SDL_Rect& source, const SDL_Rect& target, const TriangleBatch& batch);
    /// As CopyByRows, for a tile stretched over `target` within `clip`: SDL's stretch takes a pixel at a time.
    bool StretchByRows(const Tile& tile, const SDL_Rect& target, const SDL_Rect& clip, const TriangleBatch& batch);
    /// Keeps the tiles of a layer to a screen's worth, dropping those that were drawn longest ago.
    void Trim(Layer& layer) const;

    SDL_Renderer& m_renderer;
    bool m_bSoftware = false;
    /// Of the tiles that need no blending.
    Uint32 m_opaqueFormat = SDL_PIXELFORMAT_RGB888;
    /// ARGB, of the tile being made.
    std::vector<std::uint32_t> m_pixels;
    std::vector<Layer> m_layers;
    std::uint64_t m_frame = 0;
    std::size_t m_rasterisedTiles = 0;
    std::size_t m_tilesPerFrame;
    /// Of this frame.
    std::size_t m_tilesLeft;
    bool m_bDrawsWhole = false;
    bool m_bFinished = true;
    std::size_t m_tilesMadeAhead = 0;
    /// The window shows what the last frame drew of the layers' tiles and stand-ins.
    bool m_bWaitingShown = false;
};

} // namespace engine
