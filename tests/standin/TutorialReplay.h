#pragma once

#include "tests/standin/GameDriver.h"
#include "tutorials/scripts/TutorialScriptTable.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace standin {

/// Plays a tutorial's script against the stand-in through the entry points, step by step as the client's driver walks
/// it, so that the script itself is the table of the scripted game: the player's steps choose the one option that the
/// runner leaves visible, the opponent's steps name their hints, and each wait is met only by what the driver would
/// see at that step. A card or token animation lands at the end of the frame in which it was handled; a country test
/// or a prestige roll opens a popup that holds the pump until a step dismisses it, unless the US overlay's Deploy takes
/// the test; the end of a turn closes its popup by itself. Every die that an event shows that a wait meets must be
/// the die of the script's DieRollResult steps since the last such wait, in their order.
///
/// A replay stops at the first failure, which names the step, its line, what it waited for and the last events.
class TutorialReplay {
public:
    /// The frames that a step may stay current before the replay calls it a stall.
    static constexpr int k_framesPerStep = 400;

    /// Starts the script's game as the client's tutorial start would, with the library inputs of its data steps.
    explicit TutorialReplay(const kestrovan::LoadedTutorialScript& script);
    /// Starts the game with other inputs, to show what the replay makes of a game that differs from its script.
    TutorialReplay(const kestrovan::LoadedTutorialScript& script, const TutorialConfig& config);
    /// The library inputs of the script's data steps.
    static TutorialConfig MakeConfig(const kestrovan::LoadedTutorialScript& script);

    /// Plays until the current step is past `lastStep`. Gives the failure, or nothing when every step was met.
    std::string PlayThrough(std::int32_t lastStep);

    /// The step the replay stands on.
    std::int32_t GetCurrentStep() const { return m_current; }
    /// What the script's data steps say that the game has left at the current step.
    std::size_t CountScriptedDiceLeft() const;
    std::size_t CountOpponentStepsLeft() const;
    GameDriver& GetDriver() { return m_driver; }

private:
    struct Pending {
        ReceivedEvent event;
        int update = 0;
    };

    const kestrovan::TutorialStep& Step() const;
    bool IsWait(std::uint32_t flag) const;
    void Advance();
    void SetUp();
    /// Runs one frame of the client: the pump and its events, the step's own check, and the animations that land.
    void RunFrame();
    bool IsPumpHeld() const;
    /// Handles one event as the controller's handlers and then the driver's would; true when the batch stops here.
    bool Handle(const ReceivedEvent& event);
    bool HandleWaitForEvent(const ReceivedEvent& event);
    void UpdateStep();
    void ChooseForStep();
    void Land();
    /// Checks the dice that the event which met a wait shows against the script's.
    void CheckDice(const ReceivedEvent& event);
    void Fail(const std::string& problem);
    std::string DescribeStep() const;

    const kestrovan::LoadedTutorialScript& m_script;
    GameDriver m_driver;
    std::int32_t m_current = 0;
    std::deque<Pending> m_pending;
    int m_updates = 0;
    /// The destinations of the animations that have started and not landed.
    std::vector<std::int32_t> m_inFlight;
    std::int32_t m_animationCount = 0;
    bool m_bPopupOpen = false;
    /// The display type that the US overlay shows, or 0 while it is closed.
    std::int32_t m_usOverlay = 0;
    /// The dice of the DieRollResult steps passed since the last wait that showed dice.
    std::vector<std::int32_t> m_scriptedDice;
    std::vector<std::string> m_recent;
    std::string m_failure;
};

} // namespace standin
