#pragma once

#include "board/map/MapStyle.h"
#include "board/map/WorldMap.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/draw/Mesh.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kestrovan {

/// Draws the whole world map over its rectangle: sea, land, the game's countries, borders, coasts and outlines.
///
/// The shapes are vectors, so the map is as sharp at the closest zoom as at the farthest. Their triangles are built
/// once for each step of zoom, half an octave apart, and drawn as one mesh: lines leave out the points that lie within
/// a pixel of each other at that zoom. The meshes of the last few steps are kept, so that a zoom back and forth builds
/// none of them again, and a frame that draws the map at rest builds the mesh of the next step in, or of the step out
/// where the map has been seen from farther: the frame of a zoom step then only draws, which costs about a frame's
/// budget on its own with the software renderer. A renderer that keeps the drawn map as pixels lets its triangles go,
/// and a frame at rest after a zoom step away makes them again. That work waits until the map has rested a few frames,
/// and takes one mesh a frame, so that it never lands in a frame that built a mesh already or in the next, where the
/// renderer sorts the new mesh's triangles into its tiles.
class WorldMapGraphic final : public engine::Graphic {
public:
    /// The frames that the map rests after one that built a mesh to draw or showed another step, before it builds or
    /// makes again the mesh of a step next to it: the board's first frames build its scene and the map's first mesh,
    /// and the renderer that keeps the map as pixels sorts a mesh first drawn into its tiles in the frame after.
    static constexpr std::uint64_t k_restFramesBeforeWork = 3;

    explicit WorldMapGraphic(std::shared_ptr<const WorldMap> map, MapStyle style = {})
        : m_map(std::move(map)), m_style(style) {}

    const WorldMap* GetMap() const { return m_map.get(); }
    const MapStyle& GetStyle() const { return m_style; }

    /// From a point of the map to one of the rectangle's plane.
    engine::Vector2 MapToLocal(engine::Vector2 mapPoint) const;

    /// Of the meshes kept.
    std::size_t GetMeshMemoryBytes() const;

private:
    /// A mesh and what it was built for.
    struct BuiltMesh {
        std::shared_ptr<const engine::Mesh> mesh;
        engine::Rect rect;
        int zoomStep = 0;
    };

    /// A zoom in and out again steps between two; the third keeps the step before the last on the way out.
    static constexpr std::size_t k_keptMeshes = 3;

    void Paint(engine::DrawList& list, const engine::Matrix& transform, engine::Color color) override;

    const std::shared_ptr<const engine::Mesh>& FindMesh(const engine::Rect& rect, int zoomStep);
    /// Builds one mesh of a step next to the one drawn, which is at the back, unless both are kept; then makes the
    /// triangles of one again that the renderer let go while it kept that step as pixels, as it does the full view's.
    void BuildNextStep(const engine::Rect& rect);
    /// False when both are kept.
    bool BuildNeighbour(const engine::Rect& rect);
    void RemakeNeighbour();
    std::shared_ptr<const engine::Mesh> BuildMesh(const engine::Rect& rect, int zoomStep) const;
    /// With room for so many triangles and parts.
    static engine::Mesh Build(const WorldMap& map, const MapStyle& style, const engine::Rect& rect, int zoomStep,
                              std::size_t triangles, std::size_t parts);

    std::shared_ptr<const WorldMap> m_map;
    MapStyle m_style;
    /// The one drawn last at the back.
    std::vector<BuiltMesh> m_meshes;
    /// The farthest step drawn at the rectangle's size: a zoom out goes no farther than the full view.
    std::optional<int> m_farthestStep;
    /// The frame that last built a mesh to draw or showed another step: work at rest waits until it is far enough.
    std::uint64_t m_lastBusyFrame = 0;
};

} // namespace kestrovan
