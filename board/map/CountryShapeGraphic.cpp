/*
 * Draws one country's land and outline, centred in the graphic's rectangle, from a cached mesh
 * that is rebuilt only when the rectangle or colour changes, not when the transform alone does.
 */
#include "board/map/CountryShapeGraphic.h"

#include "board/map/MapPainter.h"
#include "engine/ui/draw/DrawList.h"

#include <algorithm>

namespace kestrovan {

void CountryShapeGraphic::Paint(engine::DrawList& list, const engine::Matrix& transform, engine::Color color) {
    const MapCountryShape* country = m_map ? m_map->FindCountry(m_countryName) : nullptr;
    if (!country || country->bounds.width <= 0 || country->bounds.height <= 0)
        return;
    const engine::Rect& rect = GetRectTransform().GetRect();
    if (!m_mesh || rect != m_meshRect || color != m_meshColor) {
        m_mesh = BuildMesh(*country, rect, color);
        m_meshRect = rect;
        m_meshColor = color;
    }
    // The land's tint is already in the vertices, so white keeps it from being applied twice or
    // reaching the outline.
    list.AddMesh(transform, m_mesh, engine::Color::White());
}

std::shared_ptr<const engine::Mesh>
CountryShapeGraphic::BuildMesh(const MapCountryShape& country, const engine::Rect& rect, engine::Color color) const {
    // The smaller ratio fits both sides: bounds of 200 by 100 in a 100 by 100 rectangle give 0.5,
    // a picture of 100 by 50.
    const float scale = std::min(rect.width / country.bounds.width, rect.height / country.bounds.height);
    const engine::Vector2 size = country.bounds.Size() * scale;
    const engine::Rect target{rect.Center().x - size.x / 2, rect.Center().y - size.y / 2, size.x, size.y};
    auto mesh = std::make_shared<engine::Mesh>();
    MapPainter painter(*mesh, country.bounds, target);
    painter.FillTriangles(country.fill, m_style.countryLand * color);
    // The outline keeps its width on the screen, however small the country is drawn.
    const float width = m_style.outlineWidth * std::max(1.0f, 1 / scale) * 0.75f;
    // The painter scales the width again: at scale 0.5 an outlineWidth of 2 is 3 here and 1.5
    // drawn.
    for (const auto& ring : country.rings)
        painter.StrokeLine(ring, width, m_style.outline, true);
    return mesh;
}

} // namespace kestrovan
