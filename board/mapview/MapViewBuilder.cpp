#include "board/mapview/MapViewBuilder.h"

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountry.h"
#include "board/layout/BoardPiecesBuilder.h"
#include "board/mapview/TransformMap.h"
#include "engine/core/Scene.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kestrovan {

void MapViewBuilder::Build(engine::Scene& scene, KestrovanGame& game) {
    engine::SceneObject* canvas = scene.Find(BoardPiecesBuilder::k_mapCanvasPath);
    engine::SceneObject* map = canvas && !canvas->GetChildren().empty() ? canvas->GetChildren().front().Get() : nullptr;
    if (!map)
        return;
    map->SetTag(KestrovanCountry::k_mapControllerTag);
    auto& view = map->AddComponent<TransformMap>();
    const float fullView = map->GetTransform().GetLocalScale().x;
    view.m_minZoom = fullView;
    view.m_maxZoom = fullView * k_closestZoomFactor;
    view.m_ZoomSpeedScrollWheel = (view.m_maxZoom - view.m_minZoom) / 6;
    view.m_VisibleAreaRect = engine::RectTransform::Of(*canvas);
    view.m_countryContainerObject = map;
    game.m_MapRoot = view;
}

} // namespace kestrovan
