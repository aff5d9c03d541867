#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class PlainLabel;
class SceneObject;
} // namespace engine

namespace kestrovan {

/// Keeps the counters of a box's row where a player can see and press each one shown: while they fit, each with at
/// least the share `k_leastShown` of its width clear of the next, they all lie in the row; beyond that the last slot
/// holds a stack, of which only the top counter shows, and the badge over it says how many lie there. The counters that
/// the player may choose are shown first.
///
/// The stacked counters stay children of the row, inactive, so that the country and the sweeps still find them; one
/// that leaves the row is shown again wherever it goes.
class CounterRowStack final : public engine::Component {
public:
    static constexpr float k_leastShown = 0.5f;

    /// The badge, with the count in it, is not a child of the row, which holds counters only.
    CounterRowStack(float room, float counterWidth, engine::SceneObject& badge, engine::PlainLabel& count);

    /// How many counters of that width the row shows side by side, each at least `k_leastShown` clear of the next.
    static int GetCapacity(float room, float counterWidth);

protected:
    void OnChildrenChanged() override;
    void FrameStep() override;

private:
    void Restack();

    int m_capacity;
    engine::Handle<engine::SceneObject> m_badge;
    engine::Handle<engine::PlainLabel> m_count;
    std::vector<engine::Handle<engine::SceneObject>> m_stacked;
    bool m_bRestacking = false;
};

} // namespace kestrovan
