#pragma once

#include "tutorials/runner/TutorialCallout.h"
#include "tutorials/runner/TutorialStepType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrovan {

class TutorialInstanceLookup;

/// One step of a tutorial's script. Filled once by its table and never changed; the runner and the driver only read
/// it. What each field means depends on the step's type.
struct TutorialStep {
    // The flag bits of `m_StepFlags`. Bits that no code acts on are kept so that a script may carry them.
    static constexpr std::uint32_t HideTutorialButtonCheck = 0x1;
    static constexpr std::uint32_t ShowTutorialPreviousButton = 0x2;
    static constexpr std::uint32_t MagnifyUseTutorialLocator = 0x4;
    static constexpr std::uint32_t DismissCurrentPopup = 0x8;
    static constexpr std::uint32_t HidePopupButtonCancel = 0x10;
    static constexpr std::uint32_t HidePopupButtonCheck = 0x20;
    static constexpr std::uint32_t HidePopupButtonCommit = 0x40;
    static constexpr std::uint32_t HidePopupButtonRoll = 0x80;
    static constexpr std::uint32_t EnablePopupButtonCancel = 0x100;
    static constexpr std::uint32_t EnablePopupButtonCheck = 0x200;
    static constexpr std::uint32_t EnablePopupButtonCommit = 0x400;
    static constexpr std::uint32_t EnablePopupButtonRoll = 0x800;
    static constexpr std::uint32_t WaitForAIAction = 0x1000;
    static constexpr std::uint32_t WaitForAnimation = 0x2000;
    static constexpr std::uint32_t WaitForPopup = 0x4000;
    static constexpr std::uint32_t WaitForAvailableOptions = 0x8000;
    static constexpr std::uint32_t WaitForAnimationSync = 0x10000;
    static constexpr std::uint32_t WaitForEvent = 0x20000;
    static constexpr std::uint32_t WaitForActionRound = 0x40000;
    static constexpr std::uint32_t PauseSimulation = 0x80000;
    static constexpr std::uint32_t MagnifyCard = 0x100000;
    static constexpr std::uint32_t UnmagnifyCard = 0x200000;
    static constexpr std::uint32_t WaitForMagnify = 0x400000;
    static constexpr std::uint32_t WaitForUnmagnify = 0x800000;
    static constexpr std::uint32_t MapZoomIn = 0x1000000;
    static constexpr std::uint32_t MapZoomOut = 0x2000000;
    static constexpr std::uint32_t MapZoomPercentage = 0x4000000;
    static constexpr std::uint32_t WarOfIdeasPrediction = 0x8000000;
    static constexpr std::uint32_t ScenarioPlayer = 0x80000000;

    TutorialStep(TutorialStepType stepType, std::uint32_t stepFlags, std::uint16_t selectionHint,
                 std::uint16_t selectionID, std::uint32_t selectionOptionalData, std::int32_t selectionInstanceType,
                 std::string selectionInstanceName, std::string tutorialText, std::string tutorialPrompt,
                 std::int32_t tutorialPanelLayoutIndex, std::int32_t autoAnimateCountryInstanceIDMap,
                 std::vector<TutorialCallout> callouts)
        : m_StepType(stepType), m_StepFlags(stepFlags), m_SelectionHint(selectionHint), m_SelectionID(selectionID),
          m_SelectionOptionalData(selectionOptionalData), m_SelectionInstanceType(selectionInstanceType),
          m_SelectionInstanceName(std::move(selectionInstanceName)), m_TutorialText(std::move(tutorialText)),
          m_TutorialPrompt(std::move(tutorialPrompt)), m_TutorialPanelLayoutIndex(tutorialPanelLayoutIndex),
          m_AutoAnimateCountryInstanceIDMap(autoAnimateCountryInstanceIDMap), m_Callouts(std::move(callouts)) {}

    TutorialStepType m_StepType;
    std::uint32_t m_StepFlags;
    /// The expected option's hint, an overlay's display type, a wait's event, destination or round, or a die.
    std::uint16_t m_SelectionHint;
    /// The expected option's instance (0: looked up by type and name), a card drawn, a second die, or a count.
    std::uint16_t m_SelectionID;
    /// A cell filter, a plot value, an event's expected value or a zoom percentage.
    std::uint32_t m_SelectionOptionalData;
    /// The library's instance type for the name, or one of the token lists 5, 8 and 11; the player for a scenario.
    std::int32_t m_SelectionInstanceType;
    std::string m_SelectionInstanceName;
    /// Localization markup of the panel's text and prompt.
    std::string m_TutorialText;
    std::string m_TutorialPrompt;
    /// 0 to 12; anything else centres the panel.
    std::int32_t m_TutorialPanelLayoutIndex;
    /// A country the map pans to at the step's set-up; 0 none.
    std::int32_t m_AutoAnimateCountryInstanceIDMap;
    /// Empty when the step shows none.
    std::vector<TutorialCallout> m_Callouts;

    /// The step's instance: its id when set, else the library's id of its type and name (0 when unknown), cut to the
    /// 16 bits that options carry.
    std::uint16_t GetSelectionID(const TutorialInstanceLookup& lookup) const;

    bool IsWaitForAIAction() const { return (m_StepFlags & WaitForAIAction) != 0; }
    bool IsWaitForAnimationSync() const { return (m_StepFlags & WaitForAnimationSync) != 0; }
    bool IsWaitForEvent() const { return (m_StepFlags & WaitForEvent) != 0; }
    bool IsWaitForActionRound() const { return (m_StepFlags & WaitForActionRound) != 0; }

    /// The runner never stops here: the step is data for the library's tutorial start.
    bool IsDataOnly() const {
        switch (m_StepType) {
        case TutorialStepType::DieRollResult:
        case TutorialStepType::DrawCardFromDeck:
        case TutorialStepType::SetupAction:
        case TutorialStepType::ScenarioParameters: return true;
        case TutorialStepType::OpponentAction: return !IsWaitForAIAction();
        default: return false;
        }
    }
};

} // namespace kestrovan
