#pragma once

#include "standin/core/RunningGame.h"

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace standin {

/// One game from its start to its exit. It keeps the call rules that hold for any game: the loading comes first, a
/// selection waits for the next update, and an option list never overtakes the events that lead to it.
class GameSession {
public:
    explicit GameSession(std::unique_ptr<RunningGame> game) : m_game(std::move(game)) {}

    RunningGame& GetGame() const { return *m_game; }

    /// Advances the loading or the game, and returns how many events it wrote.
    std::int32_t Update(std::span<std::byte> buffer);

    /// Notes the client's choice. Gives the option's hint, or none, noting nothing, if it is not in the open list.
    std::optional<SelectionHint> Select(std::int32_t position, std::optional<std::uint32_t> data);

    /// Hands the noted choice to the game, if there is one, and says whether there was.
    bool ApplySelection();

    void Commit();
    void Revert();

    /// Whether the game has offered a list that the client lacks although it has every event before it.
    bool AreOptionsDue() const { return m_output.m_bOptionsUnsent && m_output.m_events.IsEmpty(); }

    /// The game's latest list, which from now on counts as sent even if events are still queued.
    OptionList SendOptions();

    /// The list that the client may choose from now; empty if it has chosen or must see more events first.
    OptionList ResendOptions();

    /// The sizes of the events that were too large for the client's buffer and were dropped.
    std::vector<std::size_t> TakeDroppedEvents() { return std::exchange(m_droppedEvents, {}); }

    /// The image that waits for the save callback. An online game is never saved.
    std::optional<SaveImage> TakeSave();

private:
    std::int32_t SendLoadProgress(std::span<std::byte> buffer);
    bool IsListOpen() const { return !m_selection && !m_output.m_bOptionsUnsent; }

    std::unique_ptr<RunningGame> m_game;
    GameOutput m_output;
    std::optional<Selection> m_selection;
    std::size_t m_loadStepsSent = 0;
    std::vector<std::size_t> m_droppedEvents;
};

} // namespace standin
