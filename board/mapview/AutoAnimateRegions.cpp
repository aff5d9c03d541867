/*
 * Shows the "on" look whose index equals the region that the map reports, and hands presses on to
 * the map, which is looked up by path when the handle is empty.
 */
#include "board/mapview/AutoAnimateRegions.h"

#include "board/mapview/TransformMap.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace kestrovan {

void AutoAnimateRegions::FindMap() {
    if (m_map)
        return;
    if (engine::SceneObject* object = GetEngine().GetScenes().Find(k_mapPath))
        m_map = object->GetComponent<TransformMap>();
}

void AutoAnimateRegions::FrameStep() {
    FindMap();
    // No button has index -1, so without a map each look is switched off.
    const int region = m_map ? m_map->GetMapAtAutoPosition() : -1;
    for (int i = 0; i < k_regionCount && i < static_cast<int>(m_OnStates.size()); ++i) {
        if (engine::SceneObject* on = m_OnStates[static_cast<std::size_t>(i)].Get())
            on->SetActive(region == i);
    }
}

void AutoAnimateRegions::OnRegionButtonPresed(int region) {
    FindMap();
    if (TransformMap* map = m_map.Get())
        map->AutoAnimateToRegion(region, true);
}

} // namespace kestrovan
