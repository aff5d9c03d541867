/*
 * Gives 16-bit codes to the effects that choosing an option can have, so that a choice can be
 * named by its effect; `TutorialAIStep` stores one for each scripted choice. The codes come in
 * blocks with gaps between them, so a value is no index, and counting up from one enumerator can
 * reach a number that has no name.
 */
#pragma once

#include <cstdint>

namespace kestrovan {

/// What choosing an option does. Hints that the client tells apart only by their glow are numbered.
enum class SelectionHint : std::uint16_t {
    // A value-initialised hint equals this one. `NoAction` is a different value, 0xA000, so a test
    // against zero does not catch it.
    None = 0,

    NoAction = 0xA000,
    PutBackCard = 0xA001,
    EndTurn = 0xA002,
    PickUpCard = 0xA010,
    PickUpResolvingCard = 0xA013,
    PlayEvent = 0xA021,
    PlayOpponentEvent = 0xA022,
    PlayAutomaticEvent = 0xA023,
    PlayForReserves = 0xA030,
    UseReserves = 0xA031,
    CommitOperation = 0xA038,

    Recruit = 0xA040,
    RecruitCountry = 0xA041,
    Travel = 0xA044,
    TravelCell = 0xA045,
    TravelDestination1 = 0xA046,
    TravelDestination2 = 0xA047,
    Jihad = 0xA048,
    JihadCell = 0xA049,
    MajorJihad = 0xA04A,
    MinorJihad = 0xA04B,
    Plot = 0xA04C,
    FirstPlot = 0xA04D,
    PlotCell = 0xA04E,
    PlotToken = 0xA04F, ///< As the type of an operations display, the WMD plot attempt.

    WarOfIdeas = 0xA050,
    WarOfIdeasCountry = 0xA051,
    WarOfIdeasCountryWithReserves = 0xA052,
    Deploy = 0xA056,
    DeployCountry1 = 0xA057,
    DeployCountry2 = 0xA058,
    DeployToTroopTrack = 0xA059,
    // The numbered countries are not consecutive: `DeployCountry1` + 2 is 0xA059, which is
    // `DeployToTroopTrack`, so name each one instead of adding an offset.
    DeployCountry3 = 0xA05A,
    DeployCountry4 = 0xA05B,
    DeployTroop = 0xA05C,
    DeployChoice1 = 0xA05D,
    DeployChoice2 = 0xA05E,
    DeployComplete = 0xA05F,
    Disrupt = 0xA060,
    DisruptCell = 0xA061,
    DisruptChoice1 = 0xA062,
    DisruptChoice2 = 0xA063,
    DisruptChoice3 = 0xA064,
    DisruptChoice4 = 0xA065,
    DisruptChoice5 = 0xA066,
    Alert = 0xA068,
    AlertPlot1 = 0xA069,
    AlertPlot2 = 0xA06A,
    Reassessment = 0xA06C,
    PlayForReassessment = 0xA06D,

    TestCountry = 0xA070,
    ChooseCountry = 0xA071,
    RemoveCell = 0xA072,
    RemoveCadre = 0xA073,
    ResolvePlot = 0xA074,
    ScenarioSetup = 0xA075,
    LeakToken = 0xA076,
    SoftPosture = 0xA07A,
    HardPosture = 0xA07B,

    HoldLastCard = 0xA080,
    DiscardLastCard = 0xA081,
    TakeCard = 0xA090,
    DiscardCard = 0xA091,
    OtherChoice = 0xA0B0,
    RerollPlot = 0xA0F0,
};

} // namespace kestrovan
