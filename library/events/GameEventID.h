/*
 * Numbers the kinds of event in the library's stream. The value travels as the second 4-byte field
 * of `EventHeader`, and each record in `GameEvent` names its own as `k_id`, which is how
 * `AppendEvent` labels a payload.
 */
#pragma once

#include <cstdint>

namespace kestrovan {

/// The events that the client handles, each named after its record in `GameEvent`. The stream steps over other ids.
enum class GameEventID : std::int32_t {
    OutputEventPause = 1,
    OutputEventAnimationCard = 2,
    OutputEventAnimationToken = 3,
    ControlCount = 8,
    CountryStatus = 9,
    UpdateGWOT = 10,
    AssignToken = 11,
    CardInPlayStatus = 12,
    TrackPrestige = 16,
    TrackFunding = 17,
    PlayerReserves = 18,
    PatriotAct = 19,
    MajorJihadResult = 21,
    CovertAction = 22,
    Disrupt = 23,
    GameOver = 24,
    OperationsDisplay = 25,
    Reassessment = 26,
    AssignSides = 27,
    CountryTest = 33,
    PlotResolution = 34,
    LoadProgress = 41,
    CommitRequest = 42,
    WarOfIdeasRoll = 43,
    RecruitRoll = 44,
    TravelRoll = 45,
    PlotRoll = 46,
    JihadRoll = 47,
    EndTurn = 50,
    PrestigeRoll = 51,
    ShuffledDiscardIntoDeck = 52,
    PauseForRevealedCards = 53,
    LeakEvent = 54,
    TutorialAISelectedOption = 55,
    SelectPosture = 56,
    TroopWithdrawal = 57,
    DisruptPrestigeGained = 58,
    UsedReserves = 60,
    OutputMessage = 61,
    PlayerSelectedOption = 62,
    UseCardSound = 63,
    MissionAccomplished = 64,
    AchievementData = 65,
};

// This is the highest id, not the number of events: the ids have gaps, such as 4 to 7, so a table
// indexed by id needs 66 slots. It must follow when a higher id is added.
inline constexpr GameEventID k_lastGameEventID = GameEventID::AchievementData;

} // namespace kestrovan
