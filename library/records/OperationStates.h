#pragma once

#include "library/records/BoardValues.h"

#include <array>
#include <cstdint>

namespace kestrovan::GameData {

/// One entry for each attempt or country of an operation.
template <class T>
using PerAttempt = std::array<T, 4>;

/// A War of Ideas on one country: its modifiers and, once rolled, its result.
struct PlayerWarOfIdeasState {
    std::int32_t woiSourceCardInstanceID;
    std::int32_t woiOperationsPoints;
    std::int32_t woiCountryInstanceID;
    Posture woiUsPosture;
    Religion woiCountryReligion;
    Posture woiCountryPosture;
    Governance woiCountryGovernanceBefore;
    Alignment woiCountryAlignmentBefore;
    Governance woiCountryGovernanceAfter;
    Alignment woiCountryAlignmentAfter;
    std::int32_t woiShiftToGoodAdjust;
    std::int32_t woiGwotAdjust;
    std::int32_t woiPrestigeAdjust;
    std::int32_t woiAidMarkersAdjust;
    std::int32_t woiAdjacentGoodCountryAdjust;
    std::int32_t woiAdjacentGoodCountryInstanceID;
    std::int32_t woiDieRollBase;
    std::int32_t woiDieResultFlags;
};

/// The attempts of a Recruit operation.
struct PlayerRecruitState {
    std::int32_t recruitSourceCardInstanceID;
    std::int32_t recruitOperationsPoints;
    PerAttempt<std::int32_t> recruitCountryInstanceID;
    PerAttempt<std::int32_t> recruitDieRollTarget;
    PerAttempt<std::int32_t> recruitDieRollResult;
    PerAttempt<std::int32_t> recruitResultFlags;
};

/// The attempts of a Travel operation.
struct PlayerTravelState {
    std::int32_t travelSourceCardInstanceID;
    std::int32_t travelOperationsPoints;
    PerAttempt<std::int32_t> travelStartCountryInstanceID;
    PerAttempt<std::int32_t> travelEndCountryInstanceID;
    PerAttempt<std::int32_t> travelDieRollTarget;
    PerAttempt<std::int32_t> travelDieRollResult;
    PerAttempt<std::int32_t> travelResultFlags;
};

/// The attempts of a Plot operation.
struct PlayerPlotState {
    std::int32_t plotSourceCardInstanceID;
    std::int32_t plotOperationsPoints;
    PerAttempt<std::int32_t> plotCountryInstanceID;
    PerAttempt<std::int32_t> plotCellInstanceID;
    PerAttempt<std::int32_t> plotDieRollTarget;
    PerAttempt<std::int32_t> plotDieRollResult;
    PerAttempt<std::int32_t> plotResultFlags;
};

/// The country that a plot hit, as the plot resolution shows it (`plotCountryType`): each kind has a row of its own.
enum class PlotCountryType : std::int32_t {
    None = 0,
    /// Its governance is tested with up to three dice.
    Muslim = 1,
    /// Its posture is rolled, and in the Schengen area those of two neighbours too.
    NonMuslim = 2,
    /// The prestige is rolled, and its posture.
    UnitedStates = 3,
};

/// What follows the display of a plot's resolution (`GameEvent::PlotResolution::displayReroll`).
enum class PlotReroll : std::int32_t {
    /// The display closes by itself, as a finished operation does.
    Continue = 0,
    /// The player rerolls or goes on.
    OfferReroll = 1,
    /// Neither buttons nor a timer: the library goes on.
    NoChoice = 2,
};

/// The effects of the plot that is being resolved.
struct PlayerPlotResolveState {
    static constexpr std::int32_t k_wmdPlotValue = 4;
    /// A plot rolls as many dice as its value against a governance, but never more than these.
    static constexpr std::int32_t k_maxGovernanceDice = 3;
    /// The highest die of a posture roll that makes the posture soft.
    static constexpr std::int32_t k_highestSoftPostureDie = 4;
    /// An entry of `plotGovernanceRolls` that the plot did not roll.
    static constexpr std::int32_t k_noDie = 0;
    static constexpr std::int32_t k_dieFaces = 6;

    std::int32_t plotCountryInstanceID;
    std::int32_t plotCountryType;
    std::int32_t plotValue;
    std::int32_t fundingChange;
    std::int32_t newFunding;
    std::int32_t backlash;
    std::int32_t oldPrestige;
    std::int32_t newPrestige;
    std::int32_t governanceRollTarget;
    PerAttempt<std::int32_t> plotGovernanceRolls;
    PerAttempt<std::int32_t> plotGovernanceCountryIds;
    std::int32_t newGovernancePosture;

    /// `None` for a value that names no kind.
    constexpr PlotCountryType GetCountryType() const {
        return plotCountryType >= static_cast<std::int32_t>(PlotCountryType::Muslim) &&
                       plotCountryType <= static_cast<std::int32_t>(PlotCountryType::UnitedStates)
                   ? static_cast<PlotCountryType>(plotCountryType)
                   : PlotCountryType::None;
    }
    constexpr bool IsWmdPlot() const { return plotValue == k_wmdPlotValue; }
    /// The dice of the governance test, the first entries of `plotGovernanceRolls`.
    constexpr std::int32_t GetGovernanceDieCount() const {
        return plotValue < 0 ? 0 : plotValue < k_maxGovernanceDice ? plotValue : k_maxGovernanceDice;
    }
    /// A die of the governance test that is at or below the roll target, which the display lights.
    constexpr bool IsGovernanceRollHit(std::int32_t die) const { return die <= governanceRollTarget; }
    /// The posture that a Schengen neighbour's die gives it.
    static constexpr Posture GetPostureOfDie(std::int32_t die) {
        return die <= k_highestSoftPostureDie ? Posture::Soft : Posture::Hard;
    }
    /// A die or `k_noDie`; anything else the library should never report.
    static constexpr bool IsDieOrNone(std::int32_t die) { return die >= k_noDie && die <= k_dieFaces; }
};

/// The attempts of a Jihad operation.
struct PlayerJihadState {
    std::int32_t jihadSourceCardInstanceID;
    std::int32_t jihadOperationsPoints;
    std::int32_t jihadType;
    PerAttempt<std::int32_t> jihadCountryInstanceID;
    PerAttempt<std::int32_t> jihadMajor;
    PerAttempt<Governance> jihadCountryGovernanceBefore;
    PerAttempt<Alignment> jihadCountryAlignmentBefore;
    PerAttempt<Governance> jihadCountryGovernanceAfter;
    PerAttempt<Alignment> jihadCountryAlignmentAfter;
    PerAttempt<std::int32_t> jihadDieRollResult;
    PerAttempt<std::int32_t> jihadDieRollTarget;
    PerAttempt<std::int32_t> jihadResultFlags;
};

/// The outcome of a Disrupt operation.
struct PlayerDisruptState {
    std::int32_t disruptSourceCardInstanceID;
    std::int32_t disruptOperationsPoints;
    std::int32_t disruptCountryInstanceID;
    std::int32_t disruptSleeperCellsActivated;
    std::int32_t disruptActiveCellsRemoved;
    std::int32_t disruptCadresAdded;
    std::int32_t disruptCadresRemoved;
    std::int32_t disruptPrestigeGained;
    std::int32_t disruptPrestigeNewValue;
};

/// The two cards and the new posture of a reassessment.
struct PlayerReassessmentState {
    std::int32_t reassCardInstance1;
    std::int32_t reassCardState1;
    std::int32_t reassCardInstance2;
    std::int32_t reassCardState2;
    Posture newPosture;
    std::int32_t postureState;
    std::int32_t reassResolveStarted;
};

} // namespace kestrovan::GameData
