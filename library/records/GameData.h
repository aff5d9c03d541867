#pragma once

#include "library/records/BoardValues.h"
#include "library/records/FixedText.h"
#include "library/records/Instances.h"

#include <array>
#include <cstdint>

namespace kestrovan::GameData {

/// The turn, the tracks and the victory counts.
struct WorldData {
    static constexpr InstanceType k_instanceType = InstanceType::World;

    std::int32_t turnNumber; ///< 0 during the set-up.
    std::int32_t actionRound;
    std::int32_t phasingPlayer;
    std::int32_t endOfTurn;
    std::int32_t track_prestige;
    std::int32_t track_funding;
    std::int32_t reserves_jihadist;
    std::int32_t reserves_us;
    std::int32_t count_countries_poorislamist;
    std::int32_t count_resources_islamist;
    std::int32_t count_countries_fairgood;
    std::int32_t count_resources_good;
    Posture posture_united_states;
    std::int32_t count_world_posture_soft;
    std::int32_t count_world_posture_hard;
    std::int32_t track_world_posture; ///< Negative toward soft.
    std::int32_t gwot_relations_penalty;
    std::int32_t reveal_card_list_player;
};

/// One country and the markers on it.
struct CountryData {
    static constexpr InstanceType k_instanceType = InstanceType::Country;

    std::int32_t country_instance_id;
    Religion country_religion;
    std::int32_t country_schengen;
    Governance country_governance;
    Alignment country_alignment;
    Posture country_posture;
    std::int32_t country_res_base;
    std::int32_t country_res_adjust;
    std::int32_t marker_token_count; ///< How many entries of the next field are valid.
    std::array<std::int32_t, 8> marker_token_list;
    FixedText<64> country_name; ///< The name of the board's object for this country.
};

/// One cell, troop, plot, cadre or marker.
struct TokenData {
    static constexpr InstanceType k_instanceType = InstanceType::Token;

    std::int16_t token_instance_id;
    std::int16_t token_owner_instance_id;
    TokenType token_type;
    std::int16_t token_subtype; ///< For a plot, its value.
    std::int16_t token_facedown;
    std::int16_t assigned_country_instance_id; ///< 0 on a track or in a box.
};

/// One card.
struct CardData {
    static constexpr InstanceType k_instanceType = InstanceType::Card;

    std::int16_t card_instance_id;
    std::int16_t card_type;
    std::uint16_t card_number;
    FixedText<64> card_name;
    FixedText<64> card_template; ///< The name of the card's face art.
};

/// Whether a card's event can be played now. The client writes the id and the library the state.
struct CardEventResolveState {
    std::int32_t card_instance_id;
    std::int32_t resolve_state; ///< Nonzero when the event cannot be played.
};

/// The sizes of the piles.
struct GameDeckCounts {
    std::int32_t deck_current_count;
    std::int32_t deck_total_count;
    std::int32_t draw_pile_count;
    std::int32_t discard_pile_count;
    std::int32_t removed_pile_count;
};

} // namespace kestrovan::GameData
