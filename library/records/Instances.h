#pragma once

#include <cstdint>

namespace kestrovan {

/// The kinds of thing that the library numbers. Instance ids fit in 16 bits, and 0 stands for none.
enum class InstanceType : std::int32_t {
    World = 0,
    Player = 1, ///< A player can be looked up by name, but has no instance record.
    Country = 2,
    Card = 3,
    Token = 4,
};

/// The instance lists whose entries are 32-bit instance ids.
enum class IdList : std::int32_t {
    Countries = 2,
    Hand = 15, ///< The one list with an owner: the instance id of the player.
    DiscardPile = 17,
    RemovedCards = 18,
    ResolvingCards = 20,
    FirstPlotCards = 22,
    USResourceCountries = 23,
    USGovernanceCountries = 24,
    JihadistGovernanceCountries = 25,
    JihadistResourceCountries = 26,
    JihadistBotSummaryCountries = 27,
};

/// The instance lists whose entries are `GameData::TokenData` records. They share their numbering with `IdList`.
enum class TokenList : std::int32_t {
    CellsWithCountries = 5,
    AvailableCells = 6,
    CellsInPlay = 7,
    TroopsWithPlaces = 8,
    AvailableTroops = 9,
    TroopsInPlay = 10,
    AvailablePlots = 11,
    PakistanArsenalPlots = 12,
    AdditionalWMDPlots = 13,
    EventMarkers = 14,
};

constexpr bool IsTokenList(std::int32_t listType) {
    return TokenList{listType} >= TokenList::CellsWithCountries && TokenList{listType} <= TokenList::EventMarkers;
}

inline constexpr std::int32_t k_maxCountries = 64;

/// The most entries that the client takes of a list.
constexpr std::int32_t GetCapacity(IdList list) {
    switch (list) {
    case IdList::Hand:
    case IdList::ResolvingCards:
    case IdList::FirstPlotCards: return 16;
    case IdList::DiscardPile:
    case IdList::RemovedCards: return 256;
    default: return k_maxCountries;
    }
}

constexpr std::int32_t GetCapacity(TokenList list) {
    switch (list) {
    case TokenList::TroopsInPlay: return 20;
    case TokenList::CellsWithCountries: return 24;
    case TokenList::EventMarkers: return 32;
    default: return 16;
    }
}

} // namespace kestrovan
