#include "board/map/BoardMapBuilder.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/countries/KestrovanCountry.h"
#include "board/map/WorldMapGraphic.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/TokenTemplates.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "framework/localization/UILocalizedText.h"

#include <cmath>
#include <numbers>

namespace kestrovan {
namespace {

using engine::SceneObject;

/// A child placed by its top-left corner, from the top-left corner of the parent and y down.
SceneObject& AddPart(SceneObject& parent, std::string name, const engine::Rect& fromTopLeft) {
    SceneObject& part = parent.CreateChild(std::move(name));
    engine::RectTransform::Of(part).Place(engine::anchor::k_topLeft, {fromTopLeft.x, -fromTopLeft.y},
                                          fromTopLeft.Size());
    return part;
}

constexpr engine::Color k_lineColor = engine::Color::FromBytes(0x30, 0x30, 0x30, 0xB0);
constexpr engine::Color k_schengenColor = engine::Color::FromBytes(0x2F, 0x55, 0xA4, 0xC0);

} // namespace

engine::Vector2 BoardMapBuilder::ToLocal(engine::Vector2 mapPoint) const {
    const engine::Vector2 size = m_map->GetSize();
    return {mapPoint.x - size.x / 2, size.y / 2 - mapPoint.y};
}

SceneObject& BoardMapBuilder::Build(SceneObject& parent) {
    SceneObject& map = parent.CreateChild("Map");
    engine::RectTransform::Of(map).SetSize(m_map->GetSize());
    map.AddComponent<WorldMapGraphic>(m_map);
    SceneObject& lines = map.CreateChild("Lines");
    engine::RectTransform::Of(lines).Stretch();
    SceneObject& countries = map.CreateChild("Countries");
    engine::RectTransform::Of(countries).Stretch();
    for (const CountryBoxPlacement& country : m_layout->GetCountries())
        BuildBox(countries, country);
    for (const AdjacencyLine& line : m_layout->GetLines()) {
        const CountryBoxPlacement* from = m_layout->FindCountry(line.from);
        const CountryBoxPlacement* to = m_layout->FindCountry(line.to);
        CountryBoxParts& fromParts = m_boxes[line.from];
        CountryBoxParts& toParts = m_boxes[line.to];
        const bool bSchengen = line.kind == AdjacencyLine::Kind::Schengen;
        const engine::Color color = bSchengen ? k_schengenColor : k_lineColor;
        if (line.kind == AdjacencyLine::Kind::Wrap) {
            // Each half runs from its box to the nearer edge of the map, where the board wraps.
            for (const auto& [end, parts] : {std::pair{from, &fromParts}, std::pair{to, &toParts}}) {
                const bool bWest = end->center.x < m_map->GetSize().x / 2;
                const engine::Vector2 edge{bWest ? 0 : m_map->GetSize().x, end->center.y};
                parts->lines.push_back(&AddLine(lines, end->center, edge, color));
            }
            continue;
        }
        SceneObject& drawn = AddLine(lines, from->center, to->center, color);
        (bSchengen ? fromParts.schengenLines : fromParts.lines).push_back(&drawn);
        (bSchengen ? toParts.schengenLines : toParts.lines).push_back(&drawn);
    }
    for (auto& [name, parts] : m_boxes) {
        auto& country = *parts.country;
        for (SceneObject* line : parts.lines)
            country.m_TravelLines.emplace_back(line->GetComponent<engine::Image>());
        for (SceneObject* line : parts.schengenLines)
            country.m_TravelLinesSchengen.emplace_back(line->GetComponent<engine::Image>());
    }
    return map;
}

SceneObject& BoardMapBuilder::AddLine(SceneObject& parent, engine::Vector2 from, engine::Vector2 to,
                                      engine::Color color) {
    const engine::Vector2 a = ToLocal(from);
    const engine::Vector2 b = ToLocal(to);
    const engine::Vector2 along = b - a;
    SceneObject& line = parent.CreateChild("Line");
    engine::RectTransform& rect = engine::RectTransform::Of(line);
    rect.SetSize({along.Length(), k_lineWidth});
    rect.SetAnchoredPosition((a + b) / 2);
    const float degrees = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
    line.GetTransform().SetLocalRotation(engine::Quaternion::FromEuler({0, 0, degrees}));
    line.AddComponent<engine::Image>(color).SetTakesRays(false);
    return line;
}

void BoardMapBuilder::BuildBox(SceneObject& parent, const CountryBoxPlacement& country) {
    const engine::Rect box = m_layout->GetBoxRect(country);
    CountryBoxParts& parts = m_boxes[country.name];
    SceneObject& object = AddPart(parent, "Country " + country.name, {box.x, box.y, box.width, box.height});
    // The glow of a country that an option offers: a frame around the box, drawn behind it.
    SceneObject& glow = AddPart(object, "Glow", {-5, -5, box.width + 10, box.height + 10});
    glow.AddComponent<engine::Image>(engine::Color::White()).SetTakesRays(false);
    glow.SetActive(false);
    object.AddComponent<engine::Image>(palette::k_ink);
    AddPart(object, "Fill", {1.5f, 1.5f, box.width - 3, box.height - 3})
        .AddComponent<engine::Image>(palette::k_boxFill)
        .SetTakesRays(false);
    parts.box = &object;

    const auto part = [&](std::string name, std::string_view layoutName) -> SceneObject& {
        return AddPart(object, std::move(name), m_layout->GetBoxPart(layoutName));
    };
    parts.name = &part("Name", "name");
    auto& label = parts.name->AddComponent<engine::PlainLabel>(
        country.name, engine::LabelStyle{.fontSize = k_nameFontSize,
                                         .color = palette::k_ink,
                                         .alignment = engine::TextAlignment::Centered(),
                                         .wrapping = engine::TextWrapping::None});
    label.SetTakesRays(false);
    parts.name->AddComponent<UILocalizedText>().m_KeyText = KestrovanGame::GetCountryLocalizationString(country.name);
    // A long name is set smaller, so that it stays inside its box.
    const float width = m_layout->GetBoxPart("name").width;
    if (const float wanted = label.GetPreferredSize(engine::Axis::Horizontal); wanted > width)
        label.SetFontSize(std::floor(k_nameFontSize * width / wanted * 2) / 2);
    for (std::size_t alignment = 0; alignment < parts.alignment.size(); ++alignment) {
        SceneObject& slot = part("Alignment " + std::to_string(alignment), "alignment-" + std::to_string(alignment));
        // The empty slot is tinted as the alignment it stands for, so that its meaning shows before a token lies there.
        slot.AddComponent<engine::Image>(palette::k_alignment[alignment].WithAlpha(0.35f)).SetTakesRays(false);
        parts.alignment[alignment] = &slot;
    }
    parts.posture = &part("Posture", "posture");
    const auto locator = [](SceneObject& where) -> KestrovanAnimationLocator& {
        return where.AddComponent<KestrovanAnimationLocator>();
    };
    const auto row = [&](std::string name, std::string_view layoutName) {
        SceneObject& tokens = part(std::move(name), layoutName);
        tokens.AddComponent<engine::GridLayoutGroup>(
            engine::GridLayout{.cellSize = {TokenTemplates::k_tokenSize - 4, TokenTemplates::k_tokenSize - 4},
                               .spacing = {1, 1},
                               .padding = engine::Padding::All(1)});
        return &tokens;
    };
    parts.cells = row("Cells", "cells");
    parts.troops = row("Troops", "troops");
    parts.plots = row("Plots", "plots");

    KestrovanCountry& component = object.AddComponent<KestrovanCountry>();
    component.SetCountryName(country.name);
    component.m_WorkerSpaceGlow = &glow;
    for (SceneObject* slot : parts.alignment)
        component.m_LocatorAlignmentTokens.emplace_back(&locator(*slot));
    component.m_LocatorPostureToken = &locator(*parts.posture);
    component.m_LocatorTokenCells = &locator(*parts.cells);
    component.m_LocatorTokenTroops = &locator(*parts.troops);
    component.m_LocatorTokenPlots = &locator(*parts.plots);
    component.m_CountryObj = &object;
    // Every country marks a cell that leaves it, and the place where one arrives, in the same two travel colours.
    component.m_TravelColorIndexSource = KestrovanToken::k_travelLeaving;
    component.m_TravelColorIndexDest = KestrovanToken::k_travelArriving;
    parts.country = &component;
}

} // namespace kestrovan
