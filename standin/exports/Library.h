#pragma once

#include "standin/control/TestControl.h"
#include "standin/control/TestHarness.h"
#include "standin/core/Clock.h"
#include "standin/core/Diagnostics.h"
#include "standin/core/GameHost.h"
#include "standin/online/OnlineSession.h"

#include <optional>

namespace standin {

/// The whole state of the stand-in. The entry points take no handle, so there is one for each process.
class Library final : public TestControl {
public:
    static Library& Get();

    /// Discards the state and starts afresh: under test in the given mode, or without one as in a normal run.
    static Library& Reset(std::optional<TestMode> mode);

    explicit Library(std::optional<TestMode> mode);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    Diagnostics& GetDiagnostics() { return m_diagnostics; }
    GameHost& GetHost() { return m_host; }

    /// Null in a normal run, which therefore records nothing.
    TestHarness* GetHarness() { return m_harness ? &*m_harness : nullptr; }

    /// Null until the client has created its online client.
    OnlineSession* GetOnlineSession() { return m_onlineSession ? &*m_onlineSession : nullptr; }
    void CreateOnlineSession() { m_onlineSession.emplace(m_onlineService, m_clock); }
    void DestroyOnlineSession() { m_onlineSession.reset(); }

    /// Ends the game and the online session, and forgets the client's callbacks.
    void Shutdown();

private:
    std::unique_ptr<Rules> MakeRules(std::optional<TestMode> mode);

    void QueueStep(ScriptCue cue, ScriptStep step) override;
    void SetAnswer(RecordedCall query, std::vector<std::byte> answer) override;
    TutorialQueues GetTutorialQueues() override { return m_host.GetGame().GetTutorialQueues(); }
    void SetAnswersInsideSelection(bool bInside) override { m_host.SetAnswersInsideSelection(bInside); }
    void ArrangeNextGame(std::string opening, std::vector<std::uint8_t> dice) override {
        m_host.ArrangeNextGame({std::move(opening), std::move(dice)});
    }
    void AdvanceClock(Clock::Duration duration) override { m_clock.Advance(duration); }
    // A control outlives the test of a nested stand-in, after which the library records and checks nothing.
    std::vector<RecordedCall> TakeCalls() override {
        return m_harness ? m_harness->TakeCalls() : std::vector<RecordedCall>{};
    }
    std::vector<std::string> TakeBreaches() override {
        return m_harness ? m_harness->TakeBreaches() : std::vector<std::string>{};
    }
    void SetServiceConditions(const ServiceConditions& conditions) override { m_onlineService.conditions = conditions; }
    void ActivateAccount(std::string_view email) override { m_onlineService.accounts.Activate(email); }
    void LoseConnection() override;

    Clock m_clock;
    Diagnostics m_diagnostics;
    std::optional<TestHarness> m_harness;
    GameHost m_host;
    OnlineService m_onlineService;
    std::optional<OnlineSession> m_onlineSession;
};

} // namespace standin
