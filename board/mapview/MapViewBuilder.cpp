#include "board/mapview/MapViewBuilder.h"

#include "board/BoardRefs.h"
#include "board/countries/KestrovanCountry.h"
#include "board/layout/BoardLayout.h"
#include "board/layout/BoardPiecesBuilder.h"
#include "board/map/WorldMap.h"
#include "board/mapview/AutoAnimateRegions.h"
#include "board/mapview/TransformMap.h"
#include "board/tokens/BoardPalette.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "framework/localization/UILocalizedText.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;

struct Region {
    const char* key;
    /// The countries that the region's view frames.
    std::vector<const char*> countries;
};

const std::array<Region, AutoAnimateRegions::k_regionCount>& GetRegions() {
    static const std::array<Region, AutoAnimateRegions::k_regionCount> regions{{
        {"${Key_Region_Americas}", {"United States", "Canada"}},
        {"${Key_Region_Europe}",
         {"United Kingdom", "Scandinavia", "Benelux", "Germany", "France", "Spain", "Italy", "Eastern Europe",
          "Serbia"}},
        {"${Key_Region_Africa}",
         {"Morocco", "Algeria/Tunisia", "Libya", "Egypt", "Sudan", "Somalia", "Kenya/Tanzania"}},
        {"${Key_Region_MiddleEast}",
         {"Turkey", "Caucasus", "Syria", "Lebanon", "Israel", "Jordan", "Iraq", "Iran", "Saudi Arabia", "Gulf States",
          "Yemen"}},
        {"${Key_Region_SouthAsia}", {"Central Asia", "Afghanistan", "Pakistan", "India"}},
        {"${Key_Region_EastAsia}", {"China", "Thailand", "Indonesia/Malaysia", "Philippines"}},
    }};
    return regions;
}

constexpr Vector2 k_referenceResolution{1920, 1080};
/// The status bar and the prompt under it, at the reference resolution.
constexpr float k_statusBarHeight = 140;
/// In front of the map and the board's pieces, behind the trays that open over the column.
constexpr int k_sortOrder = 5;
/// The column at the right edge, under the piles and above East Asia's boxes, where the map shows the north Pacific:
/// the left edge holds the trays' switches and the card being played.
constexpr float k_margin = 24;
constexpr float k_firstButtonTop = 172;
constexpr Vector2 k_buttonSize{150, 40};
constexpr float k_buttonGap = 8;
constexpr engine::Color k_buttonOff{0.16f, 0.2f, 0.27f, 0.95f};
/// The share of the screen that a region's boxes fill: the status bar and the hand cover the rest.
constexpr Vector2 k_regionFill{0.8f, 0.6f};

/// Around a region's boxes, as a share of a box: boxes drawn large enough to read at the full view leave little room
/// for more.
constexpr float k_regionMargin = 0.25f;

/// The view of the region: its boxes, with a margin around them, in the middle of the screen.
std::optional<TransformMap::AutoAnimatePosition> FrameRegion(const Region& region, const BoardLayout& layout,
                                                             Vector2 mapSize, const TransformMap& view) {
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const char* name : region.countries) {
        const CountryBoxPlacement* country = layout.FindCountry(name);
        if (!country)
            continue;
        const engine::Rect box = layout.GetBoxRect(*country);
        const Vector2 margin = box.Size() * k_regionMargin;
        low = {std::min(low.x, box.x - margin.x), std::min(low.y, box.y - margin.y)};
        high = {std::max(high.x, box.x + box.width + margin.x), std::max(high.y, box.y + box.height + margin.y)};
    }
    if (low.x > high.x)
        return std::nullopt;
    const Vector2 extent = high - low;
    const float fit = std::min(k_referenceResolution.x * k_regionFill.x / extent.x,
                               k_referenceResolution.y * k_regionFill.y / extent.y);
    const float zoom = std::clamp(fit, view.m_minZoom, view.m_maxZoom);
    // From the map's top-left corner, y down, to the container's own units about its middle.
    const Vector2 middle = (low + high) * 0.5f;
    const Vector2 local{middle.x - mapSize.x / 2, mapSize.y / 2 - middle.y};
    return TransformMap::AutoAnimatePosition{.position = {-local.x * zoom, -local.y * zoom, 0}, .zoom = zoom};
}

void FillRegions(engine::Engine& engine, TransformMap& view) {
    auto* resources = engine.GetServices().Find<engine::Resources>();
    const auto layout = resources ? resources->Load<BoardLayout>(BoardLayout::k_resourcePath) : nullptr;
    const auto map = resources ? resources->Load<WorldMap>(WorldMap::k_resourcePath) : nullptr;
    if (!layout || !map)
        return;
    for (const Region& region : GetRegions()) {
        // A region without a box stays where the full view is, so that the buttons keep their indices.
        view.m_autoAnimateRegions.push_back(
            FrameRegion(region, *layout, map->GetSize(), view)
                .value_or(TransformMap::AutoAnimatePosition{.position = {}, .zoom = view.m_minZoom}));
    }
}

void BuildRegionButtons(engine::Scene& scene) {
    SceneObject& canvas =
        scene.CreateObject(std::string(std::string_view(MapViewBuilder::k_regionCanvasPath).substr(1)));
    canvas.AddComponent<engine::Canvas>(
        engine::CanvasSettings{.sortOrder = k_sortOrder, .referenceResolution = k_referenceResolution});
    auto& regions = canvas.AddComponent<AutoAnimateRegions>();
    for (int index = 0; index < AutoAnimateRegions::k_regionCount; ++index) {
        const Region& region = GetRegions()[static_cast<std::size_t>(index)];
        SceneObject& object = canvas.CreateChild(std::string("Region ") + region.key);
        engine::RectTransform::Of(object).Place(
            engine::anchor::k_topRight,
            {-k_margin, -k_firstButtonTop - static_cast<float>(index) * (k_buttonSize.y + k_buttonGap)}, k_buttonSize);
        object.AddComponent<engine::Image>(k_buttonOff);
        SceneObject& on = object.CreateChild("On");
        engine::RectTransform::Of(on).Stretch();
        on.AddComponent<engine::Image>(palette::k_us).SetTakesRays(false);
        on.SetActive(false);
        regions.m_OnStates.emplace_back(&on);
        SceneObject& label = object.CreateChild("Label");
        engine::RectTransform::Of(label).Stretch(4);
        label
            .AddComponent<engine::PlainLabel>(
                "", engine::LabelStyle{.fontSize = 18, .alignment = engine::TextAlignment::Centered()})
            .SetTakesRays(false);
        label.AddComponent<UILocalizedText>().m_KeyText = region.key;
        const engine::Handle<AutoAnimateRegions> target = regions;
        object.AddComponent<engine::Button>().GetClicked().Add(regions, [target, index] {
            if (target)
                target->OnRegionButtonPresed(index);
        });
    }
}

} // namespace

void MapViewBuilder::Build(engine::Scene& scene, BoardRefs& refs) {
    SceneObject* canvas = scene.Find(BoardPiecesBuilder::k_mapCanvasPath);
    SceneObject* map = canvas && !canvas->GetChildren().empty() ? canvas->GetChildren().front().Get() : nullptr;
    if (!map)
        return;
    // The map is seen, and clipped, below the status bar and the prompt, so that however it is zoomed or dragged it
    // never spreads under them.
    SceneObject& area = canvas->CreateChild(k_viewName);
    engine::RectTransform& areaRect = engine::RectTransform::Of(area);
    areaRect.Stretch();
    areaRect.SetOffsets({0, 0}, {0, -k_statusBarHeight});
    area.AddComponent<engine::Mask>();
    map->SetParent(&area, engine::Keep::LocalValues);
    map->SetTag(KestrovanCountry::k_mapControllerTag);
    auto& view = map->AddComponent<TransformMap>();
    const float fullView = map->GetTransform().GetLocalScale().x;
    view.m_minZoom = fullView;
    view.m_maxZoom = fullView * k_closestZoomFactor;
    view.m_ZoomSpeedScrollWheel = (view.m_maxZoom - view.m_minZoom) / 6;
    view.m_VisibleAreaRect = areaRect;
    view.m_countryContainerObject = map;
    refs.m_MapRoot = view;
    FillRegions(scene.GetEngine(), view);
    BuildRegionButtons(scene);
}

} // namespace kestrovan
