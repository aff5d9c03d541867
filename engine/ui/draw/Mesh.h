#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

/// Plain-coloured triangles that a graphic builds once and hands over in every frame, such as the shapes of a map. It
/// is one draw command however many triangles it holds, and its parts are small enough that a renderer skips what
/// lies outside the clip at the cost of one box each.
///
/// A mesh that can make its triangles again lets them go while a renderer keeps it as pixels, as the board's map at its
/// full view: they are made again when next asked for.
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
    /// Once built: a mesh is kept for many frames, and the room that its lists grew by would be kept with it. Only
    /// more than a quarter spare, as a list that doubled leaves, is worth the copy, which takes about half as long as
    /// building a map's mesh.
    void ShrinkToFit();
    /// Gives a mesh built as this one was, triangle for triangle, for the triangles let go to be made again.
    void SetRemake(std::function<Mesh()> remake) { m_remake = std::move(remake); }

    /// Makes the triangles again if they were let go.
    std::span<const Triangle> GetTriangles() const;
    /// Whether they are held or not.
    std::size_t GetTriangleCount() const { return m_triangleCount; }
    /// For a renderer that keeps the mesh as pixels, which needs its triangles no more. Only a mesh that can make them
    /// again lets them go: the mesh stays the same to whoever asks for them later.
    void ReleaseTriangles() const;
    bool HoldsTriangles() const { return m_triangles.size() == m_triangleCount; }
    std::span<const Part> GetParts() const { return m_parts; }
    std::size_t GetMemoryBytes() const;

private:
    /// Let go and made again while the mesh is shared as a constant one, whose triangles they stay.
    mutable std::vector<Triangle> m_triangles;
    std::vector<Part> m_parts;
    std::size_t m_triangleCount = 0;
    std::function<Mesh()> m_remake;
};

} // namespace engine
