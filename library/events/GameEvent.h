#pragma once

#include "library/events/EventValues.h"
#include "library/events/GameEventID.h"
#include "library/records/BoardValues.h"
#include "library/records/FixedText.h"
#include "library/records/SelectionHint.h"

#include <cstdint>

/// The payloads of the event stream. A field named "player_index" holds a player id. An event that carries nothing
/// still has one unused byte, because an event without a payload ends its batch.
namespace kestrovan::GameEvent {

/// Holds the stream for a time or until animations end.
struct OutputEventPause {
    static constexpr GameEventID k_id = GameEventID::OutputEventPause;

    PauseType pause_type;
    std::uint32_t animation_data;      ///< The destination to wait for.
    std::int32_t exclude_player_index; ///< The local player with this id ignores the pause.
};

/// A card moves between board locations.
struct OutputEventAnimationCard {
    static constexpr GameEventID k_id = GameEventID::OutputEventAnimationCard;

    std::int32_t card_instance_id;
    BoardLocation animation_source_location;
    std::int32_t animation_source_instance_id;
    BoardLocation animation_destination_location;
    std::int32_t animation_destination_instance_id;
    std::int32_t animation_event_hint; ///< The bits of `CardAnimationHint`.
};

/// A token moves or changes.
struct OutputEventAnimationToken {
    static constexpr GameEventID k_id = GameEventID::OutputEventAnimationToken;

    std::int32_t token_instance_id;
    std::uint32_t effect_type;
    std::uint32_t animation_hint;
    std::uint32_t animation_source_location; ///< A `BoardLocation`.
    std::uint32_t animation_source_instance_id;
    std::uint32_t animation_destination_location; ///< A `BoardLocation`.
    std::uint32_t animation_destination_instance_id;
    std::uint32_t extra_data;
};

/// The four victory counts changed.
struct ControlCount {
    static constexpr GameEventID k_id = GameEventID::ControlCount;

    std::int32_t count_countries_poorislamist;
    std::int32_t count_resources_islamist;
    std::int32_t count_countries_fairgood;
    std::int32_t count_resources_good;
};

/// A country's values changed.
struct CountryStatus {
    static constexpr GameEventID k_id = GameEventID::CountryStatus;

    std::int32_t country_instance_id;
    Religion country_religion;
    Governance country_governance;
    Alignment country_alignment;
    Posture country_posture;
};

/// The US posture or the world posture changed.
struct UpdateGWOT {
    static constexpr GameEventID k_id = GameEventID::UpdateGWOT;

    Posture posture_united_states;
    std::int32_t count_world_posture_soft;
    std::int32_t count_world_posture_hard;
    std::int32_t track_world_posture; ///< Negative toward soft.
    std::int32_t gwot_relations_penalty;
};

/// A token was put on a country or taken off.
struct AssignToken {
    static constexpr GameEventID k_id = GameEventID::AssignToken;

    std::int32_t country_instance_id;
    std::int32_t token_instance_id;
    std::int32_t token_mark_event; ///< Above 0 for an event marker that carries a card.
    std::int32_t token_facedown;
};

/// A card's lasting effect came into play or ended.
struct CardInPlayStatus {
    static constexpr GameEventID k_id = GameEventID::CardInPlayStatus;

    std::int32_t cardinplay_instance_id;
    std::int32_t sourcecard_instance_id;
    std::int32_t owner_index;
    std::int32_t duration_type;
    std::int32_t inplay;
};

/// The prestige changed.
struct TrackPrestige {
    static constexpr GameEventID k_id = GameEventID::TrackPrestige;

    std::int32_t track_prestige;
};

/// The funding changed.
struct TrackFunding {
    static constexpr GameEventID k_id = GameEventID::TrackFunding;

    std::int32_t track_funding;
};

/// A side's reserves changed.
struct PlayerReserves {
    static constexpr GameEventID k_id = GameEventID::PlayerReserves;

    std::int32_t player_instance_id;
    EPlayer player_faction;
    std::int32_t player_reserve_value;
};

/// The Patriot Act marker came into play or left it.
struct PatriotAct {
    static constexpr GameEventID k_id = GameEventID::PatriotAct;

    std::int32_t patriot_act_inplay;
};

/// The result of a major Jihad.
struct MajorJihadResult {
    static constexpr GameEventID k_id = GameEventID::MajorJihadResult;

    std::int32_t result;
    std::int32_t fundingChange;
    std::int32_t newFunding;
};

/// The country and the die of a covert action.
struct CovertAction {
    static constexpr GameEventID k_id = GameEventID::CovertAction;

    std::int32_t countryID;
    std::int32_t dieRoll;
};

/// A Disrupt took place.
struct Disrupt {
    static constexpr GameEventID k_id = GameEventID::Disrupt;

    std::uint8_t unused;
};

/// The game is over.
struct GameOver {
    static constexpr GameEventID k_id = GameEventID::GameOver;

    std::int32_t winner; ///< A player id.
    std::int32_t loser;  ///< A player id.
    GameOverType win_type;
};

/// A step of the operation in progress.
struct OperationsDisplay {
    static constexpr GameEventID k_id = GameEventID::OperationsDisplay;

    std::uint32_t operations_player_instance_id;
    std::uint32_t operations_player_index;
    std::int32_t operations_type;  ///< The `SelectionHint` of the operation, widened.
    std::int32_t operations_event; ///< The display step in bits 0 to 7, the banner flag in bit 16.
    std::int32_t operations_points;
    std::int32_t available_cells;
    std::int32_t target_country_index;
    std::int32_t target_cell_instance_id;
    std::int32_t source_country_instance_id;
    std::int32_t target_country_instance_id;
    std::int32_t target_country_roll_value;
};

/// A step of the US reassessment.
struct Reassessment {
    static constexpr GameEventID k_id = GameEventID::Reassessment;

    ReassessmentStatus operation_status;
    std::int32_t instance_id; ///< The new posture at the start, the card when one is placed.
    std::int32_t index;       ///< The card slot.
    std::int32_t object_state;
};

/// The sides were assigned to the player ids.
struct AssignSides {
    static constexpr GameEventID k_id = GameEventID::AssignSides;

    std::int32_t JihadistPlayerID;
    std::int32_t USPlayerID;
};

/// A governance or posture test was rolled.
struct CountryTest {
    static constexpr GameEventID k_id = GameEventID::CountryTest;

    std::int32_t countryID;
    std::int32_t countryData; ///< Four bits each, from the lowest: 1 for a governance test, the die, the new value.
    std::int32_t prestige;
};

/// A plot is being resolved.
struct PlotResolution {
    static constexpr GameEventID k_id = GameEventID::PlotResolution;

    std::int32_t player_index;
    std::int32_t countryID;
    std::int32_t displayReroll;
};

/// The library's progress in loading a game.
struct LoadProgress {
    static constexpr GameEventID k_id = GameEventID::LoadProgress;
    /// The exact value that ends the loading. Smaller ones are shown on the loading screen.
    static constexpr float k_complete = 2.0f;

    float progress;
};

/// The deciding player must now commit or undo.
struct CommitRequest {
    static constexpr GameEventID k_id = GameEventID::CommitRequest;

    std::uint8_t unused;
};

/// A player rolled for a War of Ideas.
struct WarOfIdeasRoll {
    static constexpr GameEventID k_id = GameEventID::WarOfIdeasRoll;

    std::int32_t player_index;
};

/// A player rolled for a Recruit.
struct RecruitRoll {
    static constexpr GameEventID k_id = GameEventID::RecruitRoll;

    std::int32_t player_index;
};

/// A player rolled for a Travel.
struct TravelRoll {
    static constexpr GameEventID k_id = GameEventID::TravelRoll;

    std::int32_t player_index;
};

/// A player rolled for a Plot.
struct PlotRoll {
    static constexpr GameEventID k_id = GameEventID::PlotRoll;

    std::int32_t player_index;
};

/// A player rolled for a Jihad.
struct JihadRoll {
    static constexpr GameEventID k_id = GameEventID::JihadRoll;

    std::int32_t player_index;
};

/// A step of the end-of-turn sequence.
struct EndTurn {
    static constexpr GameEventID k_id = GameEventID::EndTurn;

    std::int32_t stepNumber;
    std::int32_t fundingChange;
    std::int32_t prestigeChange;
    std::int32_t newFunding;
    std::int32_t newPrestige;
    std::int32_t cardsDrawnJihad;
    std::int32_t cardsDrawnUSA;
    std::int32_t resourceResetFlags;
};

/// A prestige roll, with its outcome and its dice packed.
struct PrestigeRoll {
    static constexpr GameEventID k_id = GameEventID::PrestigeRoll;

    std::int32_t prestigeData;
    std::int32_t gwotPenalty;
    std::int32_t dieRolls;
};

/// The discard pile was shuffled into the deck.
struct ShuffledDiscardIntoDeck {
    static constexpr GameEventID k_id = GameEventID::ShuffledDiscardIntoDeck;

    std::int32_t deckCount;
};

/// A player must confirm the revealed cards before play goes on.
struct PauseForRevealedCards {
    static constexpr GameEventID k_id = GameEventID::PauseForRevealedCards;

    std::int32_t player_index;
};

/// A leak takes effect.
struct LeakEvent {
    static constexpr GameEventID k_id = GameEventID::LeakEvent;

    std::uint32_t effect_source_id;
};

/// The scripted opponent of a tutorial chose an option.
struct TutorialAISelectedOption {
    static constexpr GameEventID k_id = GameEventID::TutorialAISelectedOption;

    SelectionHint selection_hint;
    std::uint16_t selection_id;
};

/// The player must choose a posture for a country.
struct SelectPosture {
    static constexpr GameEventID k_id = GameEventID::SelectPosture;

    std::int32_t countryID;
    std::int32_t countryData;
};

/// Troops were withdrawn.
struct TroopWithdrawal {
    static constexpr GameEventID k_id = GameEventID::TroopWithdrawal;

    std::uint8_t unused;
};

/// A Disrupt gained prestige.
struct DisruptPrestigeGained {
    static constexpr GameEventID k_id = GameEventID::DisruptPrestigeGained;

    std::int32_t prestige_gain;
    std::int32_t new_prestige;
};

/// A player used reserves.
struct UsedReserves {
    static constexpr GameEventID k_id = GameEventID::UsedReserves;

    std::int32_t player_index;
    std::int32_t reserves_value;
};

/// A line of the game's text log.
struct OutputMessage {
    static constexpr GameEventID k_id = GameEventID::OutputMessage;

    FixedText<256> message;
    std::uint32_t messageIndex;
};

/// A player chose an option.
struct PlayerSelectedOption {
    static constexpr GameEventID k_id = GameEventID::PlayerSelectedOption;

    std::uint32_t selection_player_index;
    SelectionHint selection_hint;
    std::uint16_t selection_id;
    std::uint32_t selection_optional_data;
};

/// A card asks for a sound.
struct UseCardSound {
    static constexpr GameEventID k_id = GameEventID::UseCardSound;

    FixedText<128> soundName;
};

/// A step of the Mission Accomplished set-up.
struct MissionAccomplished {
    static constexpr GameEventID k_id = GameEventID::MissionAccomplished;

    std::int32_t step;
};

/// Progress toward an achievement.
struct AchievementData {
    static constexpr GameEventID k_id = GameEventID::AchievementData;

    EAchievements achievementID;
    std::int32_t padding;
    std::int64_t data; ///< The amount to add.
};

} // namespace kestrovan::GameEvent
