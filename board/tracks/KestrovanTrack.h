#pragma once

#include "engine/core/Component.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kestrovan {

class KestrovanAnimationLocator;

/// A track of up to four markers, each standing on one of a row of position locators. Markers jump; they never travel.
class KestrovanTrack final : public engine::Component {
public:
    static constexpr std::int32_t k_slotCount = 4;

    /// Slots 1 to 4; none for another slot.
    engine::SceneObject* GetTrackToken(std::int32_t slot) const;
    /// The next position of the slot is applied, whatever it is.
    void SetTrackToken(std::int32_t slot, engine::SceneObject* marker);
    /// Nothing when the position is the one stored, even when the marker was moved by other means. A position without
    /// a locator hides the marker.
    void SetTrackPosition(std::int32_t slot, std::int32_t position);
    std::int32_t GetTrackPosition(std::int32_t slot) const;

    // Scene data.
    std::vector<engine::Handle<KestrovanAnimationLocator>> m_LocatorsTrack;

private:
    std::array<engine::Handle<engine::SceneObject>, k_slotCount> m_TrackTokens;
    std::array<std::int32_t, k_slotCount> m_TrackPositions{};
};

} // namespace kestrovan
