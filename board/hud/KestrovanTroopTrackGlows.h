#pragma once

#include "engine/core/Component.h"

#include <array>
#include <cstddef>

namespace kestrovan {

class KestrovanAnimationLocator;

/// Lights one of three glows over the troop track by how many troops stand on it: the first from 10, the second from
/// 5 to 9, the third below 5.
class KestrovanTroopTrackGlows final : public engine::Component {
public:
    static constexpr std::size_t k_count = 3;

    /// The glow that the number of troops lights.
    static std::size_t GetGlowIndex(std::size_t troops);

    // Scene data.
    std::array<engine::Handle<KestrovanAnimationLocator>, k_count> m_troopTrackLocators;
    std::array<engine::Handle<engine::SceneObject>, k_count> m_trackGlows;

private:
    /// Switches itself off unless every locator and glow is there.
    void OnCreate() override;
    void FrameStep() override;
};

} // namespace kestrovan
