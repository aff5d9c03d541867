/*
 * Groups triangles, as they are added, into runs of one colour with a bounding box each. The parts
 * index into the triangle list by position, so both lists grow together. The triangles may be let
 * go and made again on request, while the parts and the count stay.
 */
#include "engine/ui/draw/Mesh.h"

#include <algorithm>

namespace engine {
namespace {

/// Few enough that the box of a part of a long line stays tight, many enough that the boxes cost little.
constexpr std::uint32_t k_mostTrianglesPerPart = 64;

Rect Enclose(const Rect& box, const Mesh::Triangle& triangle) {
    Vector2 min = box.Min();
    Vector2 max = box.Max();
    for (const Vector2 point : triangle) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::FromMinMax(min, max);
}

} // namespace

void Mesh::Reserve(std::size_t triangles, std::size_t parts) {
    m_triangles.reserve(triangles);
    m_parts.reserve(parts);
}

void Mesh::AddTriangle(const Triangle& triangle, Color color) {
    // A part is one unbroken run, so red, blue, red gives three parts and drawing order is kept. A
    // new box starts as the triangle's first corner, since an empty box at the origin would
    // stretch the bounds to there.
    if (m_parts.empty() || m_parts.back().color != color || m_parts.back().count == k_mostTrianglesPerPart) {
        m_parts.push_back({.bounds = Rect::FromMinMax(triangle[0], triangle[0]),
                           .color = color,
                           .first = static_cast<std::uint32_t>(m_triangles.size())});
    }
    Part& part = m_parts.back();
    part.bounds = Enclose(part.bounds, triangle);
    ++part.count;
    m_triangles.push_back(triangle);
    ++m_triangleCount;
}

std::span<const Mesh::Triangle> Mesh::GetTriangles() const {
    if (!HoldsTriangles())
        m_triangles = std::move(m_remake().m_triangles);
    return m_triangles;
}

void Mesh::ReleaseTriangles() const {
    // Assigning a new vector gives up the storage, where clear() would keep the capacity. Spans
    // handed out before become invalid.
    if (m_remake)
        m_triangles = std::vector<Triangle>();
}

void Mesh::ShrinkToFit() {
    // With 100 triangles, a capacity of 125 stays and one of 126 is shrunk.
    if (m_triangles.capacity() > m_triangles.size() * 5 / 4)
        m_triangles.shrink_to_fit();
    if (m_parts.capacity() > m_parts.size() * 5 / 4)
        m_parts.shrink_to_fit();
}

std::size_t Mesh::GetMemoryBytes() const {
    return m_triangles.capacity() * sizeof(Triangle) + m_parts.capacity() * sizeof(Part);
}

} // namespace engine
