#pragma once

#include "board/TutorialRunner.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "library/events/GameEvent.h"
#include "tutorials/runner/LibraryTutorialWorld.h"
#include "tutorials/runner/Tutorial.h"

#include <cstdint>
#include <vector>

namespace kestrovan {

class KestrovanGame;

/// Plays a tutorial's script on the board: it shows each step's panel and callouts, names the scripted opponent's next
/// choice to the library, magnifies the card that a step talks about, holds the library while a text is read, and
/// moves on when what the step waits for has come. It reaches the board only through the controller's references, and
/// skips whatever of the scene is missing. The controller owns it for as long as the tutorial runs.
class TutorialHost final : public TutorialRunner {
public:
    /// Starts the chosen script; the controller then sets its first step up.
    explicit TutorialHost(KestrovanGame& game);

    // What the controller forwards.
    bool IsCompleted() const override { return m_Tutorial.IsCompleted(); }
    std::optional<CurrentStep> GetCurrentStep() const override;
    void SetupStep() override { SetupTutorialStep(); }
    void Advance() override;
    bool PauseSimulation() const override { return PauseSimulationForTutorial(); }
    void Update(float deltaTime) override { UpdateTutorial(deltaTime); }
    void OnOptionSelected() override { HandleTutorialGameOptionSelection(); }
    void UpdateGameOptions() override;
    void OnConfirmPressed() override { OnActionConfirmButtonTutorialPressed(); }
    void OnPreviousPressed() override { OnActionPreviousButtonTutorialPressed(); }
    void BackUp() override;
    void OnCardMagnified(std::int32_t cardInstanceID, bool bMagnified) override;
    void OnAnimationBegin(std::int32_t destinationLocatorIndex) override;
    void OnAnimationEnd(std::int32_t destinationLocatorIndex) override;
    void HandleTutorialEvent(GameEventID id, std::span<const std::byte> record, GameEventFeedback& feedback) override;

    /// Shows the current step, which lies before the end of the script.
    void SetupTutorialStep();
    void ShowTutorialPanel(const TutorialStep& step, bool bConfirmButton);
    void ShowTutorialCallouts(const TutorialStep& step);
    void ClearActiveTutorialElements();
    /// Moves to the next step through the controller, which sets it up or ends the tutorial.
    void AdvanceTutorial();
    void BackupTutorial();
    void HandleTutorialGameOptionSelection();
    bool PauseSimulationForTutorial() const;
    void UpdateTutorial(float deltaTime);
    void OnActionConfirmButtonTutorialPressed();
    void OnActionPreviousButtonTutorialPressed();

    // The library's events that a step may wait for. To advance is also to stop the batch after the event, so that
    // the rest of it reaches the next step.
    void HandleEventTutorialAISelectedOption(const GameEvent::TutorialAISelectedOption& event,
                                             GameEventFeedback& feedback);
    void HandleEventTutorialAnimationCard(const GameEvent::OutputEventAnimationCard& event,
                                          GameEventFeedback& feedback);
    void HandleEventTutorialAnimationToken(const GameEvent::OutputEventAnimationToken& event,
                                           GameEventFeedback& feedback);
    void HandleTutorialWaitCountryTest(const GameEvent::CountryTest& event, GameEventFeedback& feedback);
    void HandleTutorialWaitPrestigeRoll(const GameEvent::PrestigeRoll& event, GameEventFeedback& feedback);
    void HandleTutorialWaitOperationsDisplay(const GameEvent::OperationsDisplay& event, GameEventFeedback& feedback);
    void HandleTutorialAssignToken(const GameEvent::AssignToken& event, GameEventFeedback& feedback);
    void HandleTutorialCardInPlayStatus(const GameEvent::CardInPlayStatus& event, GameEventFeedback& feedback);
    void HandleTutorialTrackFunding(const GameEvent::TrackFunding& event, GameEventFeedback& feedback);
    void HandleTutorialTrackPrestige(const GameEvent::TrackPrestige& event, GameEventFeedback& feedback);
    void HandleTutorialWaitEndTurn(const GameEvent::EndTurn& event, GameEventFeedback& feedback);

    /// Whether an operation's display event is the one that a step waits for: the operation's type and display step as
    /// the step packs them, and the country that the display names where the table asks for one.
    static bool MatchesOperationsDisplay(const GameEvent::OperationsDisplay& event, std::uint32_t expected,
                                         std::uint16_t countryID);

    const Tutorial& GetRunner() const { return m_Tutorial; }
    float GetStepTimer() const { return m_TutorialStepTimer; }
    std::int32_t GetWaitForAnimationSyncCount() const { return m_WaitForAnimationSyncCount; }
    /// The callout copies of the current step.
    const std::vector<engine::Handle<engine::SceneObject>>& GetCreatedElements() const {
        return m_TutorialElementsCreated;
    }

private:
    const TutorialStep* GetStep() const { return m_Tutorial.GetCurrentStep(); }
    /// The current step, when it is a wait for this event.
    const TutorialStep* GetEventWait(GameEventID id) const;
    /// Advances and stops the batch after the event.
    void AdvanceFromEvent(GameEventFeedback& feedback);
    void CountAnimationTo(std::uint32_t destination, GameEventFeedback& feedback);
    void SetupStepType(const TutorialStep& step);
    void ExitTutorial();
    void PanMap(const TutorialStep& step);
    void MagnifyStepCard(const TutorialStep& step);
    void UnmagnifyStepCard();
    /// Where a template's copy goes, or none.
    engine::SceneObject* FindCalloutAnchor(const TutorialCallout& callout) const;
    void UpdateOperationsOverlay(const TutorialStep& step);
    void UpdateWait(const TutorialStep& step);

    KestrovanGame& m_game;
    LibraryTutorialWorld m_world;
    Tutorial m_Tutorial;
    float m_TutorialStepTimer = 0;
    std::int32_t m_WaitForAnimationSyncCount = 0;
    /// Shown for the current step and hidden again by the next set-up.
    std::vector<engine::Handle<engine::SceneObject>> m_TutorialElementsActive;
    /// The callout copies of the current step, which the next set-up destroys.
    std::vector<engine::Handle<engine::SceneObject>> m_TutorialElementsCreated;
};

} // namespace kestrovan
