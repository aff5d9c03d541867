#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace kestrovan {

class TransformMap;

/// The six region buttons of the map: a press brings the map to its region, a second press on the same one zooms it
/// fully out, and the button of the region that the map is at shows its "on" look until the map moves away.
class AutoAnimateRegions final : public engine::Component {
public:
    static constexpr int k_regionCount = 6;
    /// Where the map is looked for when the scene gives none.
    static constexpr const char* k_mapPath = "/MapCanvas/Map View/Map";

    void OnRegionButtonPresed(int region);

    // Scene data.
    /// The "on" look of each region button, in the order of the map's regions.
    std::vector<engine::Handle<engine::SceneObject>> m_OnStates;
    engine::Handle<TransformMap> m_map;

private:
    void FrameStep() override;
    void FindMap();
};

} // namespace kestrovan
