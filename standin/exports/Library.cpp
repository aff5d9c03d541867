/*
 * Owns the single Library object of the process and decides how it is put together. The first use
 * creates it for a normal run, while beginning or ending a test replaces it whole, so no game,
 * callback or clock setting carries over. The test mode picks the rules that the host plays by.
 */
#include "standin/exports/Library.h"

#include "standin/control/ScriptedRules.h"
#include "standin/game/GameRules.h"

namespace standin {
namespace {

std::optional<Library> s_library;

} // namespace

Library& Library::Get() {
    return s_library ? *s_library : Reset(std::nullopt);
}

Library& Library::Reset(std::optional<TestMode> mode) {
    return s_library.emplace(mode);
}

// MakeRules uses the harness and the diagnostics while the host is being built, so both must stay
// declared before the host in the class.
Library::Library(std::optional<TestMode> mode)
    : m_harness(mode ? std::make_optional<TestHarness>() : std::nullopt), m_host(MakeRules(mode), m_diagnostics) {
    if (mode)
        m_clock.Freeze();
}

std::unique_ptr<Rules> Library::MakeRules(std::optional<TestMode> mode) {
    if (mode == TestMode::Scripted)
        return std::make_unique<ScriptedRules>(m_harness->GetScript());
    return std::make_unique<GameRules>(m_diagnostics);
}

void Library::Shutdown() {
    m_host.Exit();
    m_host.SetListener(nullptr);
    m_host.SetSaveCallback(nullptr);
    m_diagnostics.SetCallback(nullptr);
    DestroyOnlineSession();
}

void Library::QueueStep(ScriptCue cue, ScriptStep step) {
    m_harness->GetScript()[cue].push_back(std::move(step));
}

void Library::SetAnswer(RecordedCall query, std::vector<std::byte> answer) {
    m_harness->SetAnswer(std::move(query), std::move(answer));
}

void Library::LoseConnection() {
    if (m_onlineSession)
        m_onlineSession->Disconnect();
}

TestControl* StandIn_BeginTest(TestMode mode) {
    return &Library::Reset(mode);
}

void StandIn_EndTest() {
    Library::Reset(std::nullopt);
}

} // namespace standin
