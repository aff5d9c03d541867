#pragma once

#include "engine/core/Services.h"
#include "library/GameEventFeedback.h"
#include "library/events/GameEventID.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace kestrovan {

/// The runner of a tutorial's steps, which the tutorials build after the board. The controller owns the one of a
/// tutorial game until the tutorial ends, and has none otherwise.
class TutorialRunner {
public:
    virtual ~TutorialRunner() = default;

    /// What the board's popups read of the current step.
    struct CurrentStep {
        /// The step's place in the table.
        std::size_t index = 0;
        /// The step's flag bits.
        std::uint32_t flags = 0;
    };

    /// The current step is at or past the end of the table. A completed tutorial counts as none.
    virtual bool IsCompleted() const = 0;
    /// None past the end of the table.
    virtual std::optional<CurrentStep> GetCurrentStep() const { return std::nullopt; }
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
    /// The player put a card back: the runner steps back one step, then forward over the steps that need no player.
    virtual void BackUp() {}
    /// A player's magnify of the card goes to the tutorial's own magnify place: the current step is a text that asks
    /// for it and names this card or none.
    virtual bool UsesTutorialMagnifyLocator(std::int32_t /*cardInstanceID*/) const { return false; }
    /// A card was magnified (true) or put back; a text step that waits for that advances.
    virtual void OnCardMagnified(std::int32_t /*cardInstanceID*/, bool /*bMagnified*/) {}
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
