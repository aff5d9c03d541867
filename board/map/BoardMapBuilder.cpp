#include "board/map/BoardMapBuilder.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/cards/CardRowLayout.h"
#include "board/countries/KestrovanCountry.h"
#include "board/map/CounterRowStack.h"
#include "board/map/WorldMapGraphic.h"
#include "board/tokens/BoardPalette.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/TokenTemplates.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "framework/localization/UILocalizedText.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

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
/// Darker than the adjacency lines and ending in a dot on the country, so that a box standing off is not read as a
/// neighbour.
constexpr engine::Color k_leaderColor = engine::Color::FromBytes(0x20, 0x1C, 0x14, 0xE0);

/// A part of a box, given from the box's top-left corner, pinned by its centre: a locator's place is its pivot, so a
/// counter placed there lies in the middle of its slot.
SceneObject& AddCentredPart(SceneObject& box, engine::Vector2 boxSize, std::string name, const engine::Rect& place) {
    SceneObject& part = box.CreateChild(std::move(name));
    engine::RectTransform::Of(part).Place(
        engine::anchor::k_center,
        {place.x + place.width / 2 - boxSize.x / 2, boxSize.y / 2 - place.y - place.height / 2}, place.Size());
    return part;
}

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
    SceneObject& leaders = map.CreateChild("Leaders");
    engine::RectTransform::Of(leaders).Stretch();
    SceneObject& countries = map.CreateChild("Countries");
    engine::RectTransform::Of(countries).Stretch();
    for (const CountryBoxPlacement& country : m_layout->GetCountries())
        BuildBox(countries, leaders, country);
    ReportOverlaps(parent.GetEngine().GetLog());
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
                parts->lines.push_back(&AddLine(lines, end->center, edge, color, k_lineWidth));
            }
            continue;
        }
        SceneObject& drawn = AddLine(lines, from->center, to->center, color, k_lineWidth);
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

void BoardMapBuilder::ReportOverlaps(engine::Log& log) const {
    for (auto first = m_boxes.begin(); first != m_boxes.end(); ++first) {
        for (auto second = std::next(first); second != m_boxes.end(); ++second) {
            const engine::Rect overlap = first->second.bounds.Intersection(second->second.bounds);
            if (overlap.width > 0 && overlap.height > 0)
                log.Error("BoardMapBuilder: the box of {} overlaps the box of {}", first->first, second->first);
        }
    }
}

void BoardMapBuilder::AddStackBadge(SceneObject& box, SceneObject& row, const engine::Rect& place) {
    const float counter = TokenTemplates::k_tokenSize;
    const int capacity = CounterRowStack::GetCapacity(place.width, counter);
    // Where the row lays the top of the stack, the last of that many counters about the row's centre.
    const float step = CardRowLayout::GetStep(place.width, counter, capacity, k_rowCounterGap);
    const float length = step * static_cast<float>(capacity - 1) + counter;
    const float right = place.x + (place.width + length) / 2;
    const float top = place.y + (place.height - counter) / 2 - k_badgeRise;
    SceneObject& badge =
        AddPart(box, row.GetName() + " Count", {right - k_badgeSize.x, top, k_badgeSize.x, k_badgeSize.y});
    badge.AddComponent<engine::Image>(palette::k_ink).SetTakesRays(false);
    SceneObject& text = badge.CreateChild("Text");
    engine::RectTransform::Of(text).Stretch();
    auto& count =
        text.AddComponent<engine::PlainLabel>("", engine::LabelStyle{.fontSize = k_badgeFontSize,
                                                                     .color = palette::k_paper,
                                                                     .alignment = engine::TextAlignment::Centered(),
                                                                     .wrapping = engine::TextWrapping::None});
    count.SetTakesRays(false);
    row.AddComponent<CounterRowStack>(place.width, counter, badge, count);
}

SceneObject& BoardMapBuilder::AddLine(SceneObject& parent, engine::Vector2 from, engine::Vector2 to,
                                      engine::Color color, float width) {
    const engine::Vector2 a = ToLocal(from);
    const engine::Vector2 b = ToLocal(to);
    const engine::Vector2 along = b - a;
    SceneObject& line = parent.CreateChild("Line");
    engine::RectTransform& rect = engine::RectTransform::Of(line);
    rect.SetSize({along.Length(), width});
    rect.SetAnchoredPosition((a + b) / 2);
    const float degrees = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
    line.GetTransform().SetLocalRotation(engine::Quaternion::FromEuler({0, 0, degrees}));
    line.AddComponent<engine::Image>(color).SetTakesRays(false);
    return line;
}

void BoardMapBuilder::BuildBox(SceneObject& parent, SceneObject& leaders, const CountryBoxPlacement& country) {
    const float scale = m_layout->GetBoxScale();
    const engine::Vector2 layoutSize = m_layout->GetBoxSize();
    CountryBoxParts& parts = m_boxes[country.name];
    const engine::Rect namePlace = m_layout->GetBoxPart("name");
    SceneObject& object = parent.CreateChild("Country " + country.name);
    // The name is measured first: a name wider than the layout's box widens its own box, about the same centre, so
    // that every name stays at the size a player reads without zooming.
    SceneObject& name = object.CreateChild("Name");
    auto& label = name.AddComponent<engine::PlainLabel>(
        country.name, engine::LabelStyle{.fontSize = k_nameFontSize,
                                         .color = palette::k_ink,
                                         .alignment = engine::TextAlignment::Centered(),
                                         .wrapping = engine::TextWrapping::None});
    label.SetTakesRays(false);
    name.AddComponent<UILocalizedText>().m_KeyText = KestrovanGame::GetCountryLocalizationString(country.name);
    const float widen =
        std::max(0.0f, label.GetPreferredSize(engine::Axis::Horizontal) + 2 * k_nameMargin - namePlace.width);
    const engine::Vector2 size{layoutSize.x + widen, layoutSize.y};
    const engine::Vector2 topLeft = country.center - size * (scale / 2);
    parts.bounds = {topLeft.x, topLeft.y, size.x * scale, size.y * scale};
    engine::RectTransform::Of(object).Place(engine::anchor::k_topLeft, {topLeft.x, -topLeft.y}, size);
    object.GetTransform().SetLocalScale({scale, scale, 1});
    // The glow of a country that an option offers: a frame around the box, drawn behind it.
    SceneObject& glow = AddPart(object, "Glow", {-3, -3, size.x + 6, size.y + 6});
    glow.AddComponent<engine::Image>(engine::Color::White()).SetTakesRays(false);
    glow.SetActive(false);
    object.AddComponent<engine::Image>(palette::k_ink);
    AddPart(object, "Fill", {1, 1, size.x - 2, size.y - 2})
        .AddComponent<engine::Image>(palette::k_boxFill)
        .SetTakesRays(false);
    parts.box = &object;
    if (country.leader) {
        parts.leader = &AddLine(leaders, *country.leader, country.center, k_leaderColor, k_leaderWidth);
        SceneObject& mark = leaders.CreateChild("Leader Mark");
        engine::RectTransform::Of(mark).Place(engine::anchor::k_center, ToLocal(*country.leader),
                                              {3 * k_leaderWidth, 3 * k_leaderWidth});
        mark.AddComponent<engine::Image>(k_leaderColor).SetTakesRays(false);
    }

    const auto part = [&](std::string partName, std::string_view layoutName) -> SceneObject& {
        engine::Rect place = m_layout->GetBoxPart(layoutName);
        place.x += widen / 2;
        return AddCentredPart(object, size, std::move(partName), place);
    };
    engine::RectTransform::Of(name).Place(engine::anchor::k_topLeft, {namePlace.x, -namePlace.y},
                                          {namePlace.width + widen, namePlace.height});
    // Drawn over the fill, which is added after it.
    name.SetSiblingIndex(object.GetChildCount() - 1);
    parts.name = &name;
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
    std::vector<std::pair<SceneObject*, engine::Rect>> rows;
    const auto row = [&](std::string rowName, std::string_view layoutName) {
        SceneObject& tokens = part(std::move(rowName), layoutName);
        // Counters that do not fit side by side overlap evenly while each keeps half its face clear; more than
        // that lie in a counted stack.
        tokens.AddComponent<CardRowLayout>(k_rowCounterGap);
        engine::Rect place = m_layout->GetBoxPart(layoutName);
        place.x += widen / 2;
        rows.emplace_back(&tokens, place);
        return &tokens;
    };
    parts.cells = row("Cells", "cells");
    parts.troops = row("Troops", "troops");
    parts.plots = row("Plots", "plots");
    // The badges come after every row, so that they are drawn over the counters.
    for (const auto& [tokens, place] : rows)
        AddStackBadge(object, *tokens, place);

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
