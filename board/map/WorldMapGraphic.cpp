#include "board/map/WorldMapGraphic.h"

#include "board/map/MapPainter.h"
#include "engine/core/Engine.h"
#include "engine/ui/draw/DrawList.h"

#include <algorithm>
#include <cstdlib>

namespace kestrovan {
namespace {

/// Steps of a line shorter than this on the screen are merged: a line is then as sharp, with far fewer quads.
constexpr float k_shortestStepPixels = 1;
constexpr float k_zoomStepsPerOctave = 2;

/// How many pixels a unit of the rectangle's plane covers, around its centre.
float MeasurePixelsPerUnit(const engine::DrawList& list, const engine::Matrix& transform, engine::Vector2 at) {
    const auto toScreen = [&](engine::Vector2 point) {
        return list.GetCurrentProjection().WorldToScreen(transform.TransformPoint(engine::Vector3::FromXY(point))).XY();
    };
    return (toScreen(at + engine::Vector2{1, 0}) - toScreen(at)).Length();
}

} // namespace

engine::Vector2 WorldMapGraphic::MapToLocal(engine::Vector2 mapPoint) const {
    const engine::Rect& rect = GetRectTransform().GetRect();
    if (!m_map)
        return rect.Center();
    const engine::Vector2 size = m_map->GetSize();
    return {rect.x + mapPoint.x * rect.width / size.x, rect.y + rect.height - mapPoint.y * rect.height / size.y};
}

void WorldMapGraphic::Paint(engine::DrawList& list, const engine::Matrix& transform, engine::Color color) {
    const engine::Rect& rect = GetRectTransform().GetRect();
    if (!m_map || rect.width <= 0 || rect.height <= 0) {
        list.AddRect(transform, rect, m_style.sea * color);
        return;
    }
    const float pixelsPerMapUnit =
        MeasurePixelsPerUnit(list, transform, rect.Center()) * rect.width / m_map->GetSize().x;
    const int zoomStep = pixelsPerMapUnit > 0 && std::isfinite(pixelsPerMapUnit)
                             ? static_cast<int>(std::round(std::log2(pixelsPerMapUnit) * k_zoomStepsPerOctave))
                             : 0;
    const bool bAtRest = !m_meshes.empty() && m_meshes.back().rect == rect && m_meshes.back().zoomStep == zoomStep;
    list.AddMesh(transform, FindMesh(rect, zoomStep), color);
    const std::uint64_t frame = GetEngine().GetClock().GetFrameCount();
    if (!bAtRest) {
        m_lastBusyFrame = frame;
        return;
    }
    if (frame - m_lastBusyFrame >= k_restFramesBeforeWork)
        BuildNextStep(rect);
}

std::size_t WorldMapGraphic::GetMeshMemoryBytes() const {
    std::size_t bytes = 0;
    for (const BuiltMesh& built : m_meshes)
        bytes += built.mesh->GetMemoryBytes();
    return bytes;
}

const std::shared_ptr<const engine::Mesh>& WorldMapGraphic::FindMesh(const engine::Rect& rect, int zoomStep) {
    // A rectangle of another size makes every kept mesh wrong.
    if (!m_meshes.empty() && m_meshes.back().rect != rect) {
        m_meshes.clear();
        m_farthestStep.reset();
    }
    m_farthestStep = std::min(m_farthestStep.value_or(zoomStep), zoomStep);
    const auto found =
        std::ranges::find_if(m_meshes, [&](const BuiltMesh& built) { return built.zoomStep == zoomStep; });
    if (found != m_meshes.end()) {
        // Kept at the back, so that the oldest goes first.
        std::rotate(found, found + 1, m_meshes.end());
        return m_meshes.back().mesh;
    }
    if (m_meshes.size() == k_keptMeshes)
        m_meshes.erase(m_meshes.begin());
    m_meshes.push_back({.mesh = BuildMesh(rect, zoomStep), .rect = rect, .zoomStep = zoomStep});
    return m_meshes.back().mesh;
}

void WorldMapGraphic::BuildNextStep(const engine::Rect& rect) {
    if (!BuildNeighbour(rect))
        RemakeNeighbour();
}

void WorldMapGraphic::RemakeNeighbour() {
    const int drawn = m_meshes.back().zoomStep;
    for (const int step : {drawn + 1, drawn - 1}) {
        const auto kept =
            std::ranges::find_if(m_meshes, [&](const BuiltMesh& built) { return built.zoomStep == step; });
        if (kept != m_meshes.end() && !kept->mesh->HoldsTriangles()) {
            kept->mesh->GetTriangles();
            return;
        }
    }
}

bool WorldMapGraphic::BuildNeighbour(const engine::Rect& rect) {
    const int drawn = m_meshes.back().zoomStep;
    const auto isKept = [&](int step) {
        return std::ranges::any_of(m_meshes, [&](const BuiltMesh& built) { return built.zoomStep == step; });
    };
    const bool bIn = !isKept(drawn + 1);
    if (!bIn && (isKept(drawn - 1) || drawn - 1 < m_farthestStep.value_or(drawn)))
        return false;
    const int step = bIn ? drawn + 1 : drawn - 1;
    if (m_meshes.size() == k_keptMeshes) {
        // Only a mesh that is no neighbour of the one drawn makes room.
        const auto far = std::ranges::find_if(
            m_meshes, [&](const BuiltMesh& built) { return std::abs(built.zoomStep - drawn) > 1; });
        if (far == m_meshes.end())
            return false;
        m_meshes.erase(far);
    }
    // Among the oldest, so that the one drawn stays the last.
    m_meshes.insert(m_meshes.begin(), {.mesh = BuildMesh(rect, step), .rect = rect, .zoomStep = step});
    return true;
}

std::shared_ptr<const engine::Mesh> WorldMapGraphic::BuildMesh(const engine::Rect& rect, int zoomStep) const {
    // A step of zoom in adds some per cent to the count of triangles, and a step out takes some away: room for a
    // quarter more than the last mesh's, or for as many, spares the copies of a growing list and leaves too little over
    // to be worth another copy.
    std::size_t triangles = 0;
    std::size_t parts = 0;
    if (!m_meshes.empty()) {
        const BuiltMesh& last = m_meshes.back();
        const std::size_t share = zoomStep > last.zoomStep ? 5 : 4;
        triangles = last.mesh->GetTriangleCount() * share / 4;
        parts = last.mesh->GetParts().size() * share / 4;
    }
    auto mesh = std::make_shared<engine::Mesh>(Build(*m_map, m_style, rect, zoomStep, triangles, parts));
    // The renderer that keeps the map as pixels lets the triangles go, and they come back as they were.
    mesh->SetRemake(
        [map = m_map, style = m_style, rect, zoomStep, count = mesh->GetTriangleCount(),
         partCount = mesh->GetParts().size()] { return Build(*map, style, rect, zoomStep, count, partCount); });
    return mesh;
}

engine::Mesh WorldMapGraphic::Build(const WorldMap& map, const MapStyle& style, const engine::Rect& rect, int zoomStep,
                                    std::size_t triangles, std::size_t parts) {
    engine::Mesh mesh;
    mesh.Reserve(triangles, parts);
    const float tolerance = k_shortestStepPixels / std::exp2(static_cast<float>(zoomStep) / k_zoomStepsPerOctave);
    const engine::Vector2 size = map.GetSize();
    MapPainter painter(mesh, {0, 0, size.x, size.y}, rect, tolerance);
    // The sea is part of the mesh, so that a renderer that keeps the mesh as pixels keeps them opaque.
    const engine::Vector2 sea[] = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, 0}, {size.x, size.y}, {0, size.y}};
    painter.FillTriangles(sea, style.sea);
    painter.FillTriangles(map.GetOtherLand(), style.otherLand);
    for (const MapCountryShape& country : map.GetCountries())
        painter.FillTriangles(country.fill, style.countryLand);
    for (const auto& line : map.GetBorders())
        painter.StrokeLine(line, style.borderWidth, style.border, false);
    for (const auto& line : map.GetCoasts())
        painter.StrokeLine(line, style.coastWidth, style.coast, false);
    for (const MapCountryShape& country : map.GetCountries()) {
        for (const auto& ring : country.rings)
            painter.StrokeLine(ring, style.outlineWidth, style.outline, true);
    }
    mesh.ShrinkToFit();
    return mesh;
}

} // namespace kestrovan
