/*
 * Lights one glow of a set according to how many children the troop track's sections hold in
 * total.
 */
#include "board/hud/KestrovanTroopTrackGlows.h"

#include "board/animation/KestrovanAnimationLocator.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace kestrovan {

// 12 troops give glow 0, 7 give glow 1, and 4 or none give glow 2.
std::size_t KestrovanTroopTrackGlows::GetGlowIndex(std::size_t troops) {
    return troops >= 10 ? 0 : troops >= 5 ? 1 : 2;
}

void KestrovanTroopTrackGlows::OnCreate() {
    const auto present = [](const auto& handle) { return static_cast<bool>(handle); };
    // A single missing section or glow disables the whole component.
    if (!std::ranges::all_of(m_troopTrackLocators, present) || !std::ranges::all_of(m_trackGlows, present))
        SetEnabled(false);
}

void KestrovanTroopTrackGlows::FrameStep() {
    std::size_t troops = 0;
    for (const auto& section : m_troopTrackLocators) {
        if (section)
            troops += section->GetObject().GetChildren().size();
    }
    const std::size_t lit = GetGlowIndex(troops);
    for (std::size_t i = 0; i < k_count; ++i) {
        // Only a glow whose state differs is switched.
        if (m_trackGlows[i] && m_trackGlows[i]->IsActiveSelf() != (i == lit))
            m_trackGlows[i]->SetActive(i == lit);
    }
}

} // namespace kestrovan
