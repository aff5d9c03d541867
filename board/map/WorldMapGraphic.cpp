#include "board/map/WorldMapGraphic.h"

#include "board/map/MapPainter.h"
#include "engine/ui/draw/DrawList.h"

namespace kestrovan {

engine::Vector2 WorldMapGraphic::MapToLocal(engine::Vector2 mapPoint) const {
    const engine::Rect& rect = GetRectTransform().GetRect();
    if (!m_map)
        return rect.Center();
    const engine::Vector2 size = m_map->GetSize();
    return {rect.x + mapPoint.x * rect.width / size.x, rect.y + rect.height - mapPoint.y * rect.height / size.y};
}

void WorldMapGraphic::Paint(engine::DrawList& list, const engine::Matrix& transform, engine::Color color) {
    const engine::Rect& rect = GetRectTransform().GetRect();
    list.AddRect(transform, rect, m_style.sea * color);
    if (!m_map)
        return;
    MapPainter painter(list, transform, {0, 0, m_map->GetSize().x, m_map->GetSize().y}, rect);
    painter.FillTriangles(m_map->GetOtherLand(), m_style.otherLand * color);
    for (const MapCountryShape& country : m_map->GetCountries()) {
        if (!painter.IsHidden(country.bounds))
            painter.FillTriangles(country.fill, m_style.countryLand * color);
    }
    for (const auto& line : m_map->GetBorders())
        painter.StrokeLine(line, m_style.borderWidth, m_style.border * color, false);
    for (const auto& line : m_map->GetCoasts())
        painter.StrokeLine(line, m_style.coastWidth, m_style.coast * color, false);
    for (const MapCountryShape& country : m_map->GetCountries()) {
        if (painter.IsHidden(country.bounds))
            continue;
        for (const auto& ring : country.rings)
            painter.StrokeLine(ring, m_style.outlineWidth, m_style.outline * color, true);
    }
}

} // namespace kestrovan
