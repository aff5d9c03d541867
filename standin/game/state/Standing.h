#pragma once

#include "standin/game/state/Board.h"

namespace standin {

/// How much of the Muslim world leans to a side.
struct Control {
    int countries = 0;
    int resources = 0;

    bool operator==(const Control&) const = default;
};

/// Whether a Muslim country counts among a side's countries: Fair or Good for the US, Poor or worse for the Jihadist.
bool CountsAsCountry(Side side, Governance governance);
/// Whether a Muslim country's resources count for a side: Good for the US, Islamist Rule for the Jihadist.
bool CountsForResources(Side side, Governance governance);
Control GetControl(const Board& board, Side side);

/// The postures of the non-Muslim countries, set against that of the US.
struct WorldPosture {
    Posture us = Posture::None;
    int softCount = 0;
    int hardCount = 0;

    /// Negative toward soft.
    int GetTrack() const;
    /// How far the world leans the way of the US; negative when it leans the other way.
    int GetAgreement() const { return us == Posture::Soft ? -GetTrack() : GetTrack(); }
    int GetPenalty() const { return std::max(0, -GetAgreement()); }
};

WorldPosture GetWorldPosture(const Board& board);

} // namespace standin
