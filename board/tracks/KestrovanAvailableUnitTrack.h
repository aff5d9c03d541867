#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace kestrovan {

class KestrovanAnimationLocator;
class KestrovanToken;
class KestrovanTokenManager;

/// The track of available cells or troops: a row of sections that each hold a few tokens.
class KestrovanAvailableUnitTrack final : public engine::Component {
public:
    /// None for an index outside the sections.
    KestrovanAnimationLocator* GetLocatorTrackSection(std::int32_t index) const;
    /// Into the first section with room, at its first place.
    void AddAvailableTrackToken(KestrovanToken& token);
    void PlaceAllTokensInTokenLimbo(KestrovanTokenManager* manager);
    /// Walks the sections from the last, and each from its first child: the (offset + 1)-th token met.
    KestrovanToken* GetLeftmostAvailableCell(std::int32_t offset) const;
    /// Takes the travel mark off every token on the track.
    void ResetAllTokenColors();

    // Scene data.
    std::vector<engine::Handle<KestrovanAnimationLocator>> m_LocatorsTrackSections;
    std::int32_t m_MaxUnitsPerSection = 5;
};

} // namespace kestrovan
