#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Plain-coloured triangles that a graphic builds once and hands over in every frame, such as the shapes of a map. It
/// is one draw command however many triangles it holds, and its parts are small enough that a renderer skips what
/// lies outside the clip at the cost of one box each.
class Mesh {
public:
    using Triangle = std::array<Vector2, 3>;

    /// A run of triangles of one colour that lie close together.
    struct Part {
        Rect bounds;
        Color color;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// Room for so many, as for a mesh built again at another size.
    void Reserve(std::size_t triangles, std::size_t parts);
    /// Added triangles are drawn in their order, over those before.
    void AddTriangle(const Triangle& triangle, Color color);
    /// Once built: a mesh is kept for many frames, and the room that its lists grew by would be kept with it.
    void ShrinkToFit();

    std::span<const Triangle> GetTriangles() const { return m_triangles; }
    std::span<const Part> GetParts() const { return m_parts; }
    std::size_t GetMemoryBytes() const;

private:
    std::vector<Triangle> m_triangles;
    std::vector<Part> m_parts;
};

} // namespace engine
