/*
 * Owns the session of the running game, passes the client's calls to it and hands back what the
 * game leaves there. Events travel through the caller's buffer, saves and option lists through
 * callbacks. A save callback may end the game, so the session is tested again before options are
 * sent after it. Without a session, updates, commits and reverts do nothing, while a selection or
 * tutorial hint is reported.
 */
#include "standin/core/GameHost.h"

#include "standin/core/HintText.h"

#include <string>

namespace standin {

void GameHost::Initialize(std::string_view scriptFolder) {
    Exit();
    m_rules->Load(scriptFolder);
}

void GameHost::Start(const GameStart& start) {
    Exit();
    Run(m_rules->Start(start));
}

void GameHost::Resume(std::span<const std::byte> worldData, std::int32_t version) {
    Exit();
    Run(m_rules->Resume(worldData, version));
}

void GameHost::Run(std::unique_ptr<RunningGame> game) {
    // The rules may return no game. The callers have already ended the old one, so none runs then.
    if (game)
        m_session.emplace(std::move(game));
}

std::int32_t GameHost::Update(std::span<std::byte> buffer) {
    if (!m_session)
        return 0;
    const std::int32_t count = m_session->Update(buffer);
    ReportComplaints();
    for (const std::size_t bytes : m_session->TakeDroppedEvents()) {
        m_diagnostics.Report("Dropped an event of " + std::to_string(bytes) + " bytes, which no event buffer holds.");
        m_droppedEvents.push_back(bytes);
    }
    DeliverSave();
    // Options go out last, once the events are in the buffer and the save has been delivered.
    if (m_session && m_session->AreOptionsDue())
        Deliver(m_session->SendOptions());
    return count;
}

std::optional<SelectionHint> GameHost::Select(std::int32_t position, std::optional<std::uint32_t> data) {
    const std::optional<SelectionHint> hint = m_session ? m_session->Select(position, data) : std::nullopt;
    if (!hint)
        m_diagnostics.Report("Option " + std::to_string(position) + " is not on offer.");
    // A tutorial's client empties its list after a choice, so a list sent in the same call would be lost.
    else if (m_bAnswersInsideSelection && !m_session->GetGame().GetInfo().bTutorial)
        ForceInput();
    return hint;
}

void GameHost::ForceInput() {
    // With no selection to apply the listener is still answered, with the list sent again or, when
    // no game runs, an empty one.
    if (!m_session || !m_session->ApplySelection()) {
        ResendOptions();
        return;
    }
    DeliverSave();
    if (m_session)
        Deliver(m_session->SendOptions());
}

void GameHost::ResendOptions() {
    Deliver(m_session ? m_session->ResendOptions() : OptionList{});
}

void GameHost::Commit() {
    if (!m_session)
        return;
    m_session->Commit();
    DeliverSave();
}

void GameHost::Revert() {
    if (m_session)
        m_session->Revert();
}

void GameHost::SetTutorialStepHint(SelectionHint hint) {
    if (!m_session)
        return m_diagnostics.Report("Hint " + DescribeHint(hint) + " names no opponent step, since no game runs.");
    m_session->GetGame().SetTutorialStepHint(hint);
    ReportComplaints();
}

void GameHost::ReportComplaints() {
    for (const std::string& line : m_session->GetGame().TakeComplaints())
        m_diagnostics.Report(line);
}

const GameParameters* GameHost::Publish(const std::optional<GameParameters>& parameters) {
    if (!parameters)
        return nullptr;
    m_publishedParameters = *parameters;
    return &m_publishedParameters;
}

void GameHost::DeliverSave() {
    // The local image keeps the bytes alive through the callback even if that ends the session.
    const std::optional<SaveImage> image = m_session->TakeSave();
    if (image && m_saveCallback)
        m_saveCallback(image->worldData.data(), static_cast<std::int32_t>(image->worldData.size()), &image->summary);
}

void GameHost::Deliver(const OptionList& list) {
    // Stored and counted before the listener runs, so a call made from inside it already sees this
    // list.
    m_lastDelivered = list;
    ++m_deliveries;
    if (m_listener)
        m_listener(list.playerID, list.prompt.c_str(), static_cast<std::int32_t>(list.options.size()),
                   list.options.data());
}

} // namespace standin
