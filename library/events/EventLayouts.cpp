// Sizes and offsets are part of the interface with the library, so a change to one must not compile.

#include "library/events/EventFraming.h"
#include "library/events/GameEvent.h"
#include "library/records/LayoutCheck.h"

namespace kestrovan::GameEvent {

// An event's `size` counts these 8 bytes too: a 4-byte payload is framed with size 12 and read
// from bytes 8 to 11. `ReadEvent` and `AppendEvent` both take `sizeof(EventHeader)` as the
// distance to the payload, so a wider header would shift every payload.
KESTROVAN_LAYOUT(EventHeader, 8, AT(0, size), AT(4, id));

KESTROVAN_LAYOUT(OutputEventPause, 12, AT(0, pause_type), AT(4, animation_data), AT(8, exclude_player_index));
KESTROVAN_LAYOUT(OutputEventAnimationCard, 24, AT(0, card_instance_id), AT(4, animation_source_location),
                 AT(8, animation_source_instance_id), AT(12, animation_destination_location),
                 AT(16, animation_destination_instance_id), AT(20, animation_event_hint));
KESTROVAN_LAYOUT(OutputEventAnimationToken, 32, AT(0, token_instance_id), AT(4, effect_type), AT(8, animation_hint),
                 AT(12, animation_source_location), AT(16, animation_source_instance_id),
                 AT(20, animation_destination_location), AT(24, animation_destination_instance_id), AT(28, extra_data));
KESTROVAN_LAYOUT(ControlCount, 16, AT(0, count_countries_poorislamist), AT(4, count_resources_islamist),
                 AT(8, count_countries_fairgood), AT(12, count_resources_good));
// The last four fields are enums, and their 4-byte spacing holds only while each keeps a 32-bit
// underlying type. The check covers width and place, not the values of the enumerators.
KESTROVAN_LAYOUT(CountryStatus, 20, AT(0, country_instance_id), AT(4, country_religion), AT(8, country_governance),
                 AT(12, country_alignment), AT(16, country_posture));
KESTROVAN_LAYOUT(UpdateGWOT, 20, AT(0, posture_united_states), AT(4, count_world_posture_soft),
                 AT(8, count_world_posture_hard), AT(12, track_world_posture), AT(16, gwot_relations_penalty));
KESTROVAN_LAYOUT(AssignToken, 16, AT(0, country_instance_id), AT(4, token_instance_id), AT(8, token_mark_event),
                 AT(12, token_facedown));
KESTROVAN_LAYOUT(CardInPlayStatus, 20, AT(0, cardinplay_instance_id), AT(4, sourcecard_instance_id), AT(8, owner_index),
                 AT(12, duration_type), AT(16, inplay));
KESTROVAN_LAYOUT(TrackPrestige, 4, AT(0, track_prestige));
KESTROVAN_LAYOUT(TrackFunding, 4, AT(0, track_funding));
KESTROVAN_LAYOUT(PlayerReserves, 12, AT(0, player_instance_id), AT(4, player_faction), AT(8, player_reserve_value));
KESTROVAN_LAYOUT(PatriotAct, 4, AT(0, patriot_act_inplay));
KESTROVAN_LAYOUT(MajorJihadResult, 12, AT(0, result), AT(4, fundingChange), AT(8, newFunding));
KESTROVAN_LAYOUT(CovertAction, 8, AT(0, countryID), AT(4, dieRoll));
// One byte is the least that gets through: framed, the event has size 9, and `ReadEvent` gives
// nothing for a size of 8 or less.
KESTROVAN_LAYOUT(Disrupt, 1, AT(0, unused));
KESTROVAN_LAYOUT(GameOver, 12, AT(0, winner), AT(4, loser), AT(8, win_type));
// Framed, this record takes 8 + 44 = 52 bytes, and 27 of them fill 1404 of the 1408 bytes in
// `k_operationsReplayBytes`. If the record grows, that buffer must grow with it to keep room for
// 27.
KESTROVAN_LAYOUT(OperationsDisplay, 44, AT(0, operations_player_instance_id), AT(4, operations_player_index),
                 AT(8, operations_type), AT(12, operations_event), AT(16, operations_points), AT(20, available_cells),
                 AT(24, target_country_index), AT(28, target_cell_instance_id), AT(32, source_country_instance_id),
                 AT(36, target_country_instance_id), AT(40, target_country_roll_value));
KESTROVAN_LAYOUT(Reassessment, 16, AT(0, operation_status), AT(4, instance_id), AT(8, index), AT(12, object_state));
KESTROVAN_LAYOUT(AssignSides, 8, AT(0, JihadistPlayerID), AT(4, USPlayerID));
// `countryData` packs three values into one field: a governance test with a die of 5 and a new
// value of 2 is 0x251, or 593.
KESTROVAN_LAYOUT(CountryTest, 12, AT(0, countryID), AT(4, countryData), AT(8, prestige));
KESTROVAN_LAYOUT(PlotResolution, 12, AT(0, player_index), AT(4, countryID), AT(8, displayReroll));
KESTROVAN_LAYOUT(LoadProgress, 4, AT(0, progress));
KESTROVAN_LAYOUT(CommitRequest, 1, AT(0, unused));
KESTROVAN_LAYOUT(WarOfIdeasRoll, 4, AT(0, player_index));
KESTROVAN_LAYOUT(RecruitRoll, 4, AT(0, player_index));
KESTROVAN_LAYOUT(TravelRoll, 4, AT(0, player_index));
KESTROVAN_LAYOUT(PlotRoll, 4, AT(0, player_index));
KESTROVAN_LAYOUT(JihadRoll, 4, AT(0, player_index));
KESTROVAN_LAYOUT(EndTurn, 32, AT(0, stepNumber), AT(4, fundingChange), AT(8, prestigeChange), AT(12, newFunding),
                 AT(16, newPrestige), AT(20, cardsDrawnJihad), AT(24, cardsDrawnUSA), AT(28, resourceResetFlags));
KESTROVAN_LAYOUT(PrestigeRoll, 12, AT(0, prestigeData), AT(4, gwotPenalty), AT(8, dieRolls));
KESTROVAN_LAYOUT(ShuffledDiscardIntoDeck, 4, AT(0, deckCount));
KESTROVAN_LAYOUT(PauseForRevealedCards, 4, AT(0, player_index));
KESTROVAN_LAYOUT(LeakEvent, 4, AT(0, effect_source_id));
// The id at offset 2 requires `SelectionHint` to stay 16 bits wide. `OperationsDisplay` carries
// the same hint in a 32-bit field.
KESTROVAN_LAYOUT(TutorialAISelectedOption, 4, AT(0, selection_hint), AT(2, selection_id));
KESTROVAN_LAYOUT(SelectPosture, 8, AT(0, countryID), AT(4, countryData));
KESTROVAN_LAYOUT(TroopWithdrawal, 1, AT(0, unused));
KESTROVAN_LAYOUT(DisruptPrestigeGained, 8, AT(0, prestige_gain), AT(4, new_prestige));
KESTROVAN_LAYOUT(UsedReserves, 8, AT(0, player_index), AT(4, reserves_value));
// The text always takes its full 256 bytes, however short the message, so the index has a fixed
// place.
KESTROVAN_LAYOUT(OutputMessage, 260, AT(0, message), AT(256, messageIndex));
// The hint and the id share one 4-byte slot, which keeps the last field aligned at 8 without
// padding.
KESTROVAN_LAYOUT(PlayerSelectedOption, 12, AT(0, selection_player_index), AT(4, selection_hint), AT(6, selection_id),
                 AT(8, selection_optional_data));
KESTROVAN_LAYOUT(UseCardSound, 128, AT(0, soundName));
KESTROVAN_LAYOUT(MissionAccomplished, 4, AT(0, step));
// The `padding` field occupies bytes 4 to 7, so `data` lands on 8 even where a 64-bit integer
// needs only 4-byte alignment.
KESTROVAN_LAYOUT(AchievementData, 16, AT(0, achievementID), AT(8, data));

} // namespace kestrovan::GameEvent
