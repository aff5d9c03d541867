#pragma once

#include "engine/core/Services.h"
#include "library/GameEventFeedback.h"
#include "library/events/GameEventID.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace kestrovan {

/// The runner of a tutorial's steps, which the tutorials build after the board. The controller owns the one of a
/// tutorial game until the tutorial ends, and has none otherwise.
class TutorialRunner {
public:
    virtual ~TutorialRunner() = default;

    /// What a tutorial step is; the tutorials name it `TutorialStepType`.
    enum class StepType : std::int32_t {
        Empty = 1,
        TextPopup = 2,
        UserAction = 3,
        OpponentAction = 4,
        DieRollResult = 5,
        DrawCardFromDeck = 6,
        SetupAction = 7,
        ScenarioParameters = 8,
        Wait = 9,
        OperationsOverlay = 10,
        ExitTutorial = 11,
    };

    // The step flags that the board itself acts on, with the values of the tutorials' steps.
    static constexpr std::uint32_t k_MagnifyUseTutorialLocator = 0x4;
    static constexpr std::uint32_t k_WarOfIdeasPrediction = 0x8000000;

    /// What the board reads of the current step.
    struct CurrentStep {
        /// The step's place in the table.
        std::size_t index = 0;
        StepType type = StepType::Empty;
        /// The step's flag bits.
        std::uint32_t flags = 0;
        /// The hint of the option that a player's step expects.
        std::uint16_t selectionHint = 0;
        /// The instance that the step expects: its id, or the library's id of its name; 0 when it names none, which
        /// matches any card.
        std::uint16_t selectionID = 0;
        /// The name of that instance, such as a country's.
        std::string instanceName;

        bool Has(std::uint32_t flag) const { return (flags & flag) != 0; }
    };

    /// The current step is at or past the end of the table. A completed tutorial counts as none.
    virtual bool IsCompleted() const = 0;
    /// None past the end of the table.
    virtual std::optional<CurrentStep> GetCurrentStep() const { return std::nullopt; }
    /// Shows and starts the current step, which lies before the end of the table: the controller ends a completed
    /// tutorial itself.
    virtual void SetupStep() = 0;
    /// Takes down what the current step shows and moves to the next step. The controller then sets that one up, so
    /// that a tutorial that has run out ends in one place.
    virtual void Advance() = 0;
    /// The current step holds the library pump.
    virtual bool PauseSimulation() const = 0;
    /// Advances the current step by the frame's time and acts on it.
    virtual void Update(float deltaTime) = 0;
    /// The player has chosen an option other than putting a card back.
    virtual void OnOptionSelected() = 0;
    /// Hides every option but the one that the current step expects.
    virtual void UpdateGameOptions() {}
    /// The player confirms the text of the current step.
    virtual void OnConfirmPressed() = 0;
    /// The player asks for the text before the current one.
    virtual void OnPreviousPressed() {}
    /// The player put a card back: the runner steps back one step, then forward over the steps that need no player.
    /// The controller then sets that step up again.
    virtual void BackUp() {}
    /// A card was magnified (true) or put back; a text step that waits for that advances.
    virtual void OnCardMagnified(std::int32_t /*cardInstanceID*/, bool /*bMagnified*/) {}
    /// An animation of the board's animation manager has begun, before its destination counts as busy, or has ended.
    virtual void OnAnimationBegin(std::int32_t /*destinationLocatorIndex*/) {}
    virtual void OnAnimationEnd(std::int32_t /*destinationLocatorIndex*/) {}
    /// One of the events that a step may wait for, with its record. The runner stops the stream when it advances.
    virtual void HandleTutorialEvent(GameEventID id, std::span<const std::byte> record,
                                     GameEventFeedback& feedback) = 0;
};

class KestrovanGame;

/// Makes the runner of a tutorial game for the controller, started on the chosen script. The tutorials register one in
/// the engine's instances; while none is registered, a tutorial game gets no runner.
class TutorialRunnerSource {
public:
    virtual std::unique_ptr<TutorialRunner> CreateTutorialRunner(KestrovanGame& game) = 0;

protected:
    ~TutorialRunnerSource() = default;
};

/// Left by a tutorial's start for the game that it begins, and taken by the next game's set-up. Only a game that finds
/// it gets a runner: the step reached is not saved, and a script begun again on a game in progress would hide every
/// option, so a tutorial game that is resumed, in the same run or another, plays as an ordinary one. A service of the
/// engine.
struct TutorialStartMark {
    bool bPending = false;

    static TutorialStartMark& Of(engine::Services& services) {
        TutorialStartMark* mark = services.Find<TutorialStartMark>();
        return mark ? *mark : services.Emplace<TutorialStartMark>();
    }
};

} // namespace kestrovan
