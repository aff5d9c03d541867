#pragma once

#include "engine/backend/sdl/render/MeshPainting.h"
#include "engine/backend/sdl/render/SoftwareTriangle.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// Keeps small meshes, such as the counters on a board, as pictures at the sizes and places at which they were last
/// drawn, where the software renderer draws: a frame then blends one small picture for each in place of filling its
/// triangles, and a zoom back to a size shown a moment ago fills none. A translucent triangle never goes to SDL,
/// whose software renderer makes a surface of its own for each.
///
/// A picture is the mesh's triangles rasterised with the very rule of SDL's software renderer, and blended with the
/// arithmetic of its blits, so it shows the pixels that the triangles would. A pixel under translucent triangles
/// alone keeps each of them, in as many layers as it takes, up to a few.
class MeshPictureCache {
public:
    /// The zoom steps back and forth, as the map keeps them.
    static constexpr std::size_t k_picturesPerMesh = 3;
    /// Far more than a board's counters take at the closest zoom.
    static constexpr std::size_t k_mostBytes = std::size_t{12} << 20;
    /// Larger meshes on the screen are drawn as triangles.
    static constexpr int k_mostPixels = 256 * 256;
    /// A pixel under more translucent triangles than this, with no opaque one beneath them, leaves the mesh to be
    /// drawn as triangles.
    static constexpr std::size_t k_mostLayers = 6;

    explicit MeshPictureCache(std::size_t mostBytes = k_mostBytes) : m_mostBytes(mostBytes) {}

    /// Draws the mesh from its picture, within the batch's clip, after what the batch holds. False when it is not kept
    /// as a picture (no pixels to draw into, a perspective, too many triangles or pixels, too many translucent layers),
    /// and the caller fills its triangles.
    bool Paint(const MeshRun& run, const MeshPlacement& placement, TriangleBatch& batch);

    /// Call this before each frame: the pictures of meshes that are gone go, and, over the budget of bytes, those that
    /// were drawn longest ago.
    void DropUnused();

    /// How many pictures have been rasterised so far, which shows when a mesh is drawn from its picture.
    std::size_t GetMadeCount() const { return m_madeCount; }
    std::size_t GetMemoryBytes() const { return m_bytes; }

private:
    struct Picture {
        Color tint;
        /// The corners of every triangle in whole pixels from the picture's top-left corner, as SDL cuts them: the
        /// same corners fill the same pixels wherever the mesh lies.
        std::vector<std::int16_t> corners;
        int width = 0;
        int height = 0;
        /// Where it was last drawn, in pixels, and the placement that put it there.
        int left = 0;
        int top = 0;
        Vector2 origin;
        Vector2 axisX;
        Vector2 axisY;
        /// Drawn in order. Empty when the mesh at this size is drawn as triangles.
        std::vector<PixelImage> layers;
        std::uint64_t lastUse = 0;

        std::size_t GetMemoryBytes() const;
    };
    struct Entry {
        /// Tells a mesh from a later one at the same address.
        std::weak_ptr<const Mesh> mesh;
        /// The most recently drawn first.
        std::vector<Picture> pictures;
    };

    /// Cuts the corners of every triangle to whole pixels, into m_corners from the top-left corner of the box that it
    /// gives. Empty when the box is too large to be kept.
    std::optional<PixelRect> FindCorners(const Mesh& mesh, const MeshPlacement& placement);
    /// From m_corners.
    Picture Rasterise(const MeshRun& run, int width, int height);
    /// Blends `source` over the opaque pixel, as SDL's blit of a translucent triangle does.
    void BlendOver(std::uint32_t& pixel, std::uint32_t source);
    void Forget(const Picture& picture) { m_bytes -= picture.GetMemoryBytes(); }

    std::size_t m_mostBytes;
    std::unordered_map<const Mesh*, Entry> m_entries;
    /// Counts the draws, so that the pictures drawn longest ago are known.
    std::uint64_t m_uses = 0;
    std::size_t m_bytes = 0;
    std::size_t m_madeCount = 0;
    /// Kept between calls, for their room.
    std::vector<PixelPoint> m_pixelCorners;
    std::vector<std::int16_t> m_corners;
    std::vector<std::uint32_t> m_opaque;
    std::vector<std::uint8_t> m_states;
    std::vector<std::vector<std::uint32_t>> m_layers;
    PixelImage m_onePixel{.pixels = {0}, .width = 1, .height = 1, .bOpaque = false};
};

} // namespace engine
