// Sizes and offsets are part of the interface with the library, so a change to one must not compile.

#include "library/records/GameData.h"
#include "library/records/GameOption.h"
#include "library/records/GameSetup.h"
#include "library/records/LayoutCheck.h"
#include "library/records/NetworkEvent.h"
#include "library/records/OnlineRecords.h"
#include "library/records/OperationStates.h"
#include "library/records/PlayerRecords.h"
#include "library/records/ShortSaveStruct.h"
#include "library/records/TutorialAIStep.h"

namespace kestrovan {

// Proves at compile time that the records have fixed byte layouts; nothing here exists at run
// time. For a record, the macro asserts that it is trivially copyable and standard layout, that
// its total size matches, and that the listed fields lie at the given offsets. The offset tests
// are booleans reduced with `std::min`, so a single false one fails the build, with a message that
// names the record but not the field. This matters because `ReadRecord` and `ReadList` copy raw
// bytes straight into these types, where a shifted field would silently read its neighbour's data.
// A field's type is not compared, so a change of signedness in place still compiles.
KESTROVAN_LAYOUT(GameOption, 64, AT(0, optionIndex), AT(4, selectionID), AT(6, selectionHint), AT(8, isHidden),
                 AT(9, optionText));
KESTROVAN_LAYOUT(GameData::WorldData, 72, AT(0, turnNumber), AT(4, actionRound), AT(8, phasingPlayer),
                 AT(12, endOfTurn), AT(16, track_prestige), AT(20, track_funding), AT(24, reserves_jihadist),
                 AT(28, reserves_us), AT(32, count_countries_poorislamist), AT(36, count_resources_islamist),
                 AT(40, count_countries_fairgood), AT(44, count_resources_good), AT(48, posture_united_states),
                 AT(52, count_world_posture_soft), AT(56, count_world_posture_hard), AT(60, track_world_posture),
                 AT(64, gwot_relations_penalty), AT(68, reveal_card_list_player));
// The token list takes 8 * 4 = 32 bytes, so the name starts at 36 + 32 = 68 and ends at 68 + 64 =
// 132. Changing the length of either array fails here.
KESTROVAN_LAYOUT(GameData::CountryData, 132, AT(0, country_instance_id), AT(4, country_religion),
                 AT(8, country_schengen), AT(12, country_governance), AT(16, country_alignment),
                 AT(20, country_posture), AT(24, country_res_base), AT(28, country_res_adjust),
                 AT(32, marker_token_count), AT(36, marker_token_list), AT(68, country_name));
// Six 16-bit fields, `TokenType` among them, give 12 bytes without gaps. Token lists are arrays of
// this record, so its size is also the stride that `ReadList` divides by.
KESTROVAN_LAYOUT(GameData::TokenData, 12, AT(0, token_instance_id), AT(2, token_owner_instance_id), AT(4, token_type),
                 AT(6, token_subtype), AT(8, token_facedown), AT(10, assigned_country_instance_id));
// 6 + 64 + 64 = 134, which is not a multiple of 4. That holds only while no field needs more than
// 2-byte alignment: one 32-bit field would round the size up to a multiple of 4.
KESTROVAN_LAYOUT(GameData::CardData, 134, AT(0, card_instance_id), AT(2, card_type), AT(4, card_number),
                 AT(6, card_name), AT(70, card_template));
KESTROVAN_LAYOUT(GameData::CardEventResolveState, 8, AT(0, card_instance_id), AT(4, resolve_state));
KESTROVAN_LAYOUT(GameData::GameDeckCounts, 20, AT(0, deck_current_count), AT(4, deck_total_count),
                 AT(8, draw_pile_count), AT(12, discard_pile_count), AT(16, removed_pile_count));
KESTROVAN_LAYOUT(GameData::PlayerWarOfIdeasState, 72, AT(0, woiSourceCardInstanceID), AT(4, woiOperationsPoints),
                 AT(8, woiCountryInstanceID), AT(12, woiUsPosture), AT(16, woiCountryReligion),
                 AT(20, woiCountryPosture), AT(24, woiCountryGovernanceBefore), AT(28, woiCountryAlignmentBefore),
                 AT(32, woiCountryGovernanceAfter), AT(36, woiCountryAlignmentAfter), AT(40, woiShiftToGoodAdjust),
                 AT(44, woiGwotAdjust), AT(48, woiPrestigeAdjust), AT(52, woiAidMarkersAdjust),
                 AT(56, woiAdjacentGoodCountryAdjust), AT(60, woiAdjacentGoodCountryInstanceID), AT(64, woiDieRollBase),
                 AT(68, woiDieResultFlags));
KESTROVAN_LAYOUT(GameData::PlayerRecruitState, 72, AT(0, recruitSourceCardInstanceID), AT(4, recruitOperationsPoints),
                 AT(8, recruitCountryInstanceID), AT(24, recruitDieRollTarget), AT(40, recruitDieRollResult),
                 AT(56, recruitResultFlags));
// Two 32-bit fields and five arrays of four: 8 + 5 * 16 = 88. `PlayerPlotState` has the same size
// and array offsets, so only the field names tell the two layouts apart.
KESTROVAN_LAYOUT(GameData::PlayerTravelState, 88, AT(0, travelSourceCardInstanceID), AT(4, travelOperationsPoints),
                 AT(8, travelStartCountryInstanceID), AT(24, travelEndCountryInstanceID), AT(40, travelDieRollTarget),
                 AT(56, travelDieRollResult), AT(72, travelResultFlags));
KESTROVAN_LAYOUT(GameData::PlayerPlotState, 88, AT(0, plotSourceCardInstanceID), AT(4, plotOperationsPoints),
                 AT(8, plotCountryInstanceID), AT(24, plotCellInstanceID), AT(40, plotDieRollTarget),
                 AT(56, plotDieRollResult), AT(72, plotResultFlags));
// The constants and member functions of this record are static or non-virtual and take no room in
// it. The data alone adds up: 9 * 4 = 36, two arrays of 16 bytes reach 68, and the last field ends
// at 72.
KESTROVAN_LAYOUT(GameData::PlayerPlotResolveState, 72, AT(0, plotCountryInstanceID), AT(4, plotCountryType),
                 AT(8, plotValue), AT(12, fundingChange), AT(16, newFunding), AT(20, backlash), AT(24, oldPrestige),
                 AT(28, newPrestige), AT(32, governanceRollTarget), AT(36, plotGovernanceRolls),
                 AT(52, plotGovernanceCountryIds), AT(68, newGovernancePosture));
// Three 32-bit fields and nine arrays of four give 12 + 9 * 16 = 156. The die results come before
// the targets here, the reverse of the Recruit, Travel and Plot records. Swapping them would keep
// the size, and only the offsets 108 and 124 would catch it.
KESTROVAN_LAYOUT(GameData::PlayerJihadState, 156, AT(0, jihadSourceCardInstanceID), AT(4, jihadOperationsPoints),
                 AT(8, jihadType), AT(12, jihadCountryInstanceID), AT(28, jihadMajor),
                 AT(44, jihadCountryGovernanceBefore), AT(60, jihadCountryAlignmentBefore),
                 AT(76, jihadCountryGovernanceAfter), AT(92, jihadCountryAlignmentAfter), AT(108, jihadDieRollResult),
                 AT(124, jihadDieRollTarget), AT(140, jihadResultFlags));
KESTROVAN_LAYOUT(GameData::PlayerDisruptState, 36, AT(0, disruptSourceCardInstanceID), AT(4, disruptOperationsPoints),
                 AT(8, disruptCountryInstanceID), AT(12, disruptSleeperCellsActivated),
                 AT(16, disruptActiveCellsRemoved), AT(20, disruptCadresAdded), AT(24, disruptCadresRemoved),
                 AT(28, disruptPrestigeGained), AT(32, disruptPrestigeNewValue));
KESTROVAN_LAYOUT(GameData::PlayerReassessmentState, 28, AT(0, reassCardInstance1), AT(4, reassCardState1),
                 AT(8, reassCardInstance2), AT(12, reassCardState2), AT(16, newPosture), AT(20, postureState),
                 AT(24, reassResolveStarted));
KESTROVAN_LAYOUT(GamePlayerInfo, 48, AT(0, userID), AT(4, faction), AT(8, forfeit), AT(12, avatarIndex0),
                 AT(14, avatarIndex1), AT(16, displayName));
KESTROVAN_LAYOUT(GamePlayerTimer, 16, AT(0, userID), AT(4, startTimeInSec), AT(8, timerHours), AT(10, timerMinutes),
                 AT(12, timerSeconds), AT(14, timerIsActive));
// `padding` fills bytes 10 and 11 and is not listed. The 4-byte alignment of `userID` would round
// the size up to 12 even without it.
KESTROVAN_LAYOUT(GamePlayerHandState, 12, AT(0, userID), AT(4, activePlayer), AT(6, handCardCount),
                 AT(8, playerReservesCount));
KESTROVAN_LAYOUT(GamePlayerCountryState, 8, AT(0, userID), AT(4, countryCount), AT(6, resourceCount));
KESTROVAN_LAYOUT(GamePlayerAIState, 12, AT(0, userID), AT(4, isAIPlayer), AT(6, isAIThinking),
                 AT(8, aiThinkingPercentage));
// `chooseSidesMethod` must keep its 16-bit underlying type. As a plain 32-bit enum it would push
// `deckCount` from 10 to 12.
KESTROVAN_LAYOUT(GameParameters, 16, AT(0, scenario), AT(4, additionalCardFlags), AT(8, chooseSidesMethod),
                 AT(10, deckCount), AT(12, jihadistIdeology), AT(14, usResolve));
KESTROVAN_LAYOUT(AppPlayerData, 52, AT(0, id), AT(4, userAvatars), AT(8, userRatings), AT(12, playerType),
                 AT(13, aiDifficultyLevel), AT(14, networkPlayerState), AT(16, networkPlayerTimer), AT(20, name));
KESTROVAN_LAYOUT(TutorialAIStep, 16, AT(0, selectionHint), AT(2, selectionID), AT(4, selectionOptionalData),
                 AT(8, selectionInstanceType), AT(12, selectionInstanceNameHash));
// The fields from `scenario` to `usResolve` have the order and spacing of `GameParameters`, 88
// bytes further on: `deckCount` is at 10 there and at 98 here.
KESTROVAN_LAYOUT(ShortSaveStruct, 184, AT(0, marduskHeader), AT(8, saveFileVersionNumber), AT(12, player1Name),
                 AT(44, player2Name), AT(76, player1Side), AT(80, player2Side), AT(84, gameID), AT(88, scenario),
                 AT(92, additionalCardFlags), AT(96, chooseSidesMethod), AT(98, deckCount), AT(100, jihadistIdeology),
                 AT(102, usResolve), AT(104, roundNumber), AT(108, decisionPlayerFlags),
                 AT(112, currentTurnPlayerIndex), AT(116, worldDataVersion), AT(120, savedDataSize), AT(124, gameState),
                 AT(128, player1State), AT(130, player2State), AT(132, player1Rating), AT(134, player2Rating),
                 AT(136, player1Timer), AT(140, player2Timer), AT(144, updateTime), AT(148, player1ID),
                 AT(152, player2ID), AT(156, player1Avatar0), AT(160, player2Avatar0), AT(164, player1Avatar1),
                 AT(168, player2Avatar1), AT(172, packedPlayerCount), AT(176, marduskFooter));
KESTROVAN_LAYOUT(NetworkEvent, 8, AT(0, type), AT(4, data));
KESTROVAN_LAYOUT(NetworkGameResultPlayerData, 16, AT(0, userID), AT(4, finishPosition), AT(8, initialRating),
                 AT(12, updatedRating));
// Two player entries of 16 bytes each, so raising `k_maxGamePlayers` fails here.
KESTROVAN_LAYOUT(NetworkGameResultData, 32, AT(0, result_player_data));
KESTROVAN_LAYOUT(FriendInfo, 44, AT(0, userID), AT(4, userAvatar0), AT(6, userAvatar1), AT(8, userRating),
                 AT(10, displayName));
// Each statistics block takes the 28 bytes that the next check fixes: 16 + 28 = 44 and 44 + 28 =
// 72. A field added to `NetworkPlayerGameTypeInfo` therefore breaks both checks.
KESTROVAN_LAYOUT(NetworkPlayerProfileInfo, 108, AT(0, userID), AT(4, inProgressGames), AT(8, wins_vs),
                 AT(12, losses_vs), AT(16, userGameTypeStats_std), AT(44, userGameTypeStats_alt), AT(72, userAvatar0),
                 AT(74, userAvatar1), AT(76, displayName));
KESTROVAN_LAYOUT(NetworkPlayerGameTypeInfo, 28, AT(0, userRating), AT(4, completedGames), AT(8, forfeits),
                 AT(12, wins_us), AT(16, wins_ussr), AT(20, losses_us), AT(24, losses_ussr));
KESTROVAN_LAYOUT(GameData::ChatChannelMessageEntry, 212, AT(0, chatMessageIndex), AT(4, chatUserID),
                 AT(8, chatUserDisplayName), AT(40, chatTimestamp), AT(72, chatMessage));
// 32 entries of 212 bytes make 6784, so this also pins `k_maxChatMessagesPerList`. The other list
// limits beside that constant size no record and are not covered by these checks.
KESTROVAN_LAYOUT(GameData::ChatChannelMessageList, 6784, AT(0, entries));
KESTROVAN_LAYOUT(GameData::NotificationData, 8, AT(0, available), AT(4, enabled));
KESTROVAN_LAYOUT(GamePlayerParameters, 4, AT(0, temp));

} // namespace kestrovan
