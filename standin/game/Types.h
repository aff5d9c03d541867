#pragma once

#include "library/events/EventValues.h"
#include "library/records/BoardValues.h"
#include "library/records/SelectionHint.h"

#include <cstdint>
#include <type_traits>

// The vocabulary of the stand-in's game: the contract's values, and one type for each kind of instance id.

namespace standin {

using kestrovan::Alignment;
using kestrovan::BoardLocation;
using kestrovan::GameOverType;
using kestrovan::Governance;
using kestrovan::PauseType;
using kestrovan::Posture;
using kestrovan::Religion;
using kestrovan::SelectionHint;
using kestrovan::TokenType;
using Side = kestrovan::EPlayer;

// No two instances share an id, because an option names its subject by the id alone.
enum class CardId : std::uint16_t { None = 0, First = 101, Last = 299 };
enum class CountryId : std::uint16_t { None = 0, First = 301, TroopTrack = 400 };
enum class TokenId : std::uint16_t { None = 0, First = 401 };

inline constexpr Side k_sides[] = {Side::JIHADIST, Side::US};

template <class Enum>
constexpr std::underlying_type_t<Enum> ToNumber(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

constexpr Side GetEnemy(Side side) {
    return side == Side::JIHADIST ? Side::US : Side::JIHADIST;
}

/// The instance id of the player of a side. It stays clear of 0 to 2, which the board uses for its announcements.
constexpr std::int16_t GetPlayerInstanceID(Side side) {
    constexpr std::int16_t k_jihadist = 11;
    constexpr std::int16_t k_us = 12;
    return side == Side::JIHADIST ? k_jihadist : k_us;
}

/// One value for each side.
template <class T>
struct BySide {
    T jihadist{};
    T us{};

    T& operator[](Side side) { return side == Side::JIHADIST ? jihadist : us; }
    const T& operator[](Side side) const { return side == Side::JIHADIST ? jihadist : us; }
};

/// The values that a track can show.
struct TrackRange {
    int lowest;
    int highest;
};

inline constexpr TrackRange k_prestigeRange{1, 12};
inline constexpr TrackRange k_fundingRange{1, 9};
inline constexpr TrackRange k_reservesRange{0, 3};

} // namespace standin
