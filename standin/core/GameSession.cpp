/*
 * Sends a fixed run of load-progress events, one per update, before the game itself is driven.
 * After that, an update applies a waiting choice or, with no choice and an empty queue, lets the
 * game go on; either way it then moves queued events into the client's buffer. The game writes its
 * events, options and save image into one shared output, which these methods empty or clear.
 */
#include "standin/core/GameSession.h"

#include <array>
#include <utility>

namespace standin {
namespace {

// The array's type is deduced, so k_complete has to be a float like the other elements.
constexpr std::array k_loadSteps = {0.25f, 0.5f, 1.0f, GameEvent::LoadProgress::k_complete};

} // namespace

std::int32_t GameSession::Update(std::span<std::byte> buffer) {
    if (m_loadStepsSent < k_loadSteps.size())
        return SendLoadProgress(buffer);
    if (!ApplySelection() && m_output.m_events.IsEmpty())
        m_game->Update(m_output);
    // An event that can never fit would hold up the queue for ever.
    for (const std::size_t bytes : m_output.m_events.DropLargerThan(k_eventBufferBytes))
        m_droppedEvents.push_back(bytes);
    return m_output.m_events.MoveInto(buffer);
}

std::int32_t GameSession::SendLoadProgress(std::span<std::byte> buffer) {
    EventQueue progress;
    progress.Push(GameEvent::LoadProgress{k_loadSteps[m_loadStepsSent]});
    const std::int32_t count = progress.MoveInto(buffer);
    // A count of 0 leaves the index unchanged, so the same step is tried again on the next update.
    m_loadStepsSent += static_cast<std::size_t>(count);
    return count;
}

std::optional<SelectionHint> GameSession::Select(std::int32_t position, std::optional<std::uint32_t> data) {
    const std::vector<GameOption>& options = m_output.m_options.options;
    if (!IsListOpen() || position < 0 || position >= std::ssize(options))
        return std::nullopt;
    const auto index = static_cast<std::size_t>(position);
    m_selection = Selection{index, options[index], data};
    return options[index].selectionHint;
}

bool GameSession::ApplySelection() {
    const std::optional<Selection> selection = std::exchange(m_selection, std::nullopt);
    if (!selection)
        return false;
    // The used list is cleared before the game runs, so no position fits until it offers another.
    m_output.m_options = {};
    m_game->Select(*selection, m_output);
    return true;
}

void GameSession::Commit() {
    // The client's buttons choose an option and commit in the same frame, so that choice is part of the commit.
    ApplySelection();
    if (m_game->HasUncommittedMoves())
        m_game->Commit(m_output);
}

void GameSession::Revert() {
    m_selection.reset();
    if (!m_game->HasUncommittedMoves())
        return;
    m_output.m_events.Clear();
    m_output.m_options = {};
    m_game->Revert(m_output);
}

OptionList GameSession::SendOptions() {
    m_output.m_bOptionsUnsent = false;
    return m_output.m_options;
}

OptionList GameSession::ResendOptions() {
    return IsListOpen() || AreOptionsDue() ? SendOptions() : OptionList{};
}

std::optional<SaveImage> GameSession::TakeSave() {
    // The image is removed even for an online game, so it does not wait there.
    std::optional<SaveImage> image = std::exchange(m_output.m_save, std::nullopt);
    if (image && m_game->GetInfo().bOnline)
        return std::nullopt;
    return image;
}

} // namespace standin
