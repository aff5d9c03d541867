#pragma once

#include "engine/backend/sdl/SdlSupport.h"
#include "engine/backend/sdl/render/MeshPainting.h"
#include "engine/backend/sdl/render/TriangleBatch.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

/// Keeps large meshes as pixels, so that a frame copies them instead of filling their triangles again.
///
/// A mesh is rasterised in square tiles, each when it first comes into view, at the size and turn that the mesh has on
/// the screen; a move of the mesh moves the tiles by whole pixels. Another mesh, size, turn or tint makes the layer
/// anew.
class MeshLayerCache {
public:
    /// Meshes with fewer triangles cost less to fill than to keep.
    static constexpr std::size_t k_fewestTriangles = 2'000;
    static constexpr int k_tileSide = 256;

    explicit MeshLayerCache(SDL_Renderer& renderer);

    /// Draws the mesh from its layer, within the batch's clip, after what the batch holds. False when the mesh is not
    /// kept as pixels (too few triangles, a perspective, a colour that is not opaque, no render targets), and the
    /// caller fills its triangles.
    bool Paint(const MeshRun& run, const MeshPlacement& placement, TriangleBatch& batch);

    /// Call this before each frame: the layers that the last frame did not draw go.
    void DropUnused();

    /// How many tiles have been rasterised so far, which shows when a layer is made anew.
    std::size_t GetRasterisedTileCount() const { return m_rasterisedTiles; }

private:
    struct Tile {
        SdlPointer<SDL_Texture> texture;
        /// The part of the tile to copy; outside it the tile is empty.
        SDL_Rect covered{0, 0, k_tileSide, k_tileSide};
        std::uint64_t lastFrame = 0;
    };

    struct Layer {
        std::weak_ptr<const Mesh> mesh;
        SDL_Color color{};
        /// The placement that the tiles were rasterised for; a tile's pixel (0, 0) is its grid point in that
        /// placement's pixels.
        Vector2 origin;
        Vector2 axisX;
        Vector2 axisY;
        /// The mesh's bounds in those pixels.
        Rect bounds;
        /// By row, then column.
        std::map<std::pair<int, int>, Tile> tiles;
        bool bUsed = true;
    };

    Layer& FindLayer(const MeshRun& run, const MeshPlacement& placement, SDL_Color color);
    Tile& GetTile(Layer& layer, const MeshRun& run, int column, int row);
    void Rasterise(const Layer& layer, const MeshRun& run, int column, int row, Tile& tile);
    /// Swaps the tile, drawn and still the render target, for one without blending when what it covers is an opaque
    /// rectangle.
    void KeepOpaque(Tile& tile);
    /// Keeps the tiles of a layer to a few screens' worth, dropping those that were drawn longest ago.
    void Trim(Layer& layer) const;

    SDL_Renderer& m_renderer;
    bool m_bSupported;
    /// Of the tiles that need no blending, in the software renderer only.
    Uint32 m_opaqueFormat = SDL_PIXELFORMAT_UNKNOWN;
    TriangleBatch m_tileBatch;
    std::vector<Uint32> m_pixels;
    std::vector<Layer> m_layers;
    std::uint64_t m_frame = 0;
    std::size_t m_rasterisedTiles = 0;
};

} // namespace engine
