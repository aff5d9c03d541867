#pragma once

#include "standin/control/RecordedCall.h"
#include "standin/control/Script.h"
#include "standin/core/Clock.h"
#include "standin/core/GameQueries.h"
#include "standin/online/ServiceConditions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// Which games the stand-in starts under test.
enum class TestMode {
    Scripted, ///< Games that do only what the test queues.
    Game,     ///< The games of a normal run.
};

/// What tests can do to the stand-in beside the client's entry points. It is a C++ interface, since the tests and the
/// stand-in always come from one build.
class TestControl {
public:
    virtual void QueueStep(ScriptCue cue, ScriptStep step) = 0;

    /// Makes a query answer with the given value, record or list of records, whatever the game would say. It applies
    /// to the calls whose arguments begin with those of `query`, and the latest answer that applies wins.
    virtual void SetAnswer(RecordedCall query, std::vector<std::byte> answer) = 0;

    /// Sets up a rare situation for the next game of the stand-in's own rules: its opening position, written as a
    /// statement of "kestrovan_load.lua", and the dice that it rolls first. The scripted games ignore it.
    virtual void ArrangeNextGame(std::string opening, std::vector<std::uint8_t> dice) = 0;

    /// What the tutorial game that runs has left of its dice and its opponent steps; nothing for another game.
    virtual TutorialQueues GetTutorialQueues() = 0;

    /// Makes the library send the follow-up list from inside the selection call, as the contract allows.
    virtual void SetAnswersInsideSelection(bool bInside) = 0;

    virtual void AdvanceClock(Clock::Duration duration) = 0;

    /// Removes and returns the calls received so far.
    virtual std::vector<RecordedCall> TakeCalls() = 0;

    /// Removes and returns the breaches of the call rules seen so far.
    virtual std::vector<std::string> TakeBreaches() = 0;

    virtual void SetServiceConditions(const ServiceConditions& conditions) = 0;
    virtual void ActivateAccount(std::string_view email) = 0;
    virtual void LoseConnection() = 0;

protected:
    ~TestControl() = default;
};

/// Replaces the library's whole state with a new one that records calls and whose clock stands still. The control is
/// valid until the next call of either function.
extern "C" [[gnu::visibility("default")]] TestControl* StandIn_BeginTest(TestMode mode);

/// Replaces the library's whole state with that of a normal run.
extern "C" [[gnu::visibility("default")]] void StandIn_EndTest();

} // namespace standin
