#pragma once

#include <cstdint>

// The values in which the library describes the board. It may send others, so a switch over one needs a default.

namespace kestrovan {

/// A side of the game.
enum class EPlayer : std::int32_t { NONE = 0, JIHADIST = 1, US = 2 };

/// A record that carries a side or a board location in an unsigned field is read through these. A value above the
/// largest signed one names nothing that the enums know, and stays unknown.
template <class Enum>
constexpr Enum FromUnsigned(std::uint32_t value) {
    return static_cast<Enum>(static_cast<std::int32_t>(value));
}

template <class Enum>
constexpr std::uint32_t ToUnsigned(Enum value) {
    return static_cast<std::uint32_t>(value);
}

/// A non-Muslim country shows a posture; both Muslim kinds show a governance and an alignment.
enum class Religion : std::int32_t { None = 0, NonMuslim = 1, Muslim1 = 2, Muslim2 = 3 };

enum class Governance : std::int32_t { None = 0, Good = 1, Fair = 2, Poor = 3, IslamistRule = 4 };

enum class Alignment : std::int32_t { None = 0, Ally = 1, Neutral = 2, Adversary = 3 };

enum class Posture : std::int32_t { None = 0, Soft = 1, Hard = 2 };

/// The kind of a token. Every other value below 200 is an event marker.
enum class TokenType : std::int16_t {
    None = 0,
    Cell = 1,
    Troop = 2,
    Plot = 3,
    Cadre = 4,
    BiometricsMarker = 20,
    PatriotActMarker = 32,
};

/// A kind of place that cards and tokens move between. An instance id beside it says which one of the kind.
enum class BoardLocation : std::int32_t {
    None = 0,
    PlayerHand = 1, ///< Qualified by the player's instance id.
    CardsInPlay = 2,
    DrawPile = 3,
    DiscardedCards = 4,
    RemovedCards = 5,
    ResolveEffects = 6,
    RevealCards = 7,
    Announcement = 9,
    DiscardCardsInPlay = 10,
    Map = 11, ///< Qualified by the country's instance id.
    FirstPlotCard = 12,
    AvailableCellTrack = 13,  ///< Qualified by the section of the track.
    AvailableTroopTrack = 14, ///< Qualified by the section of the track.
    AvailablePlotBox = 15,
    PakistanArsenalPlots = 16,
    AdditionalWMDPlots = 17,
    ReassessmentCards = 18, ///< Qualified by the slot, 0 or 1.
};

} // namespace kestrovan
