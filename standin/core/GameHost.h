#pragma once

#include "library/records/Callbacks.h"
#include "standin/core/Diagnostics.h"
#include "standin/core/GameSession.h"
#include "standin/core/Rules.h"

#include <memory>
#include <optional>

namespace standin {

/// The game side of the library: it starts and ends games and is the only caller of the listener and the save callback.
/// A callback may call back into the library, even to end the game, so nothing of a session is held across one.
class GameHost {
public:
    GameHost(std::unique_ptr<Rules> rules, const Diagnostics& diagnostics)
        : m_diagnostics(diagnostics), m_rules(std::move(rules)) {}

    void SetListener(GameOptionsListenerDelegate listener) { m_listener = listener; }
    void SetSaveCallback(SaveWorldDataDelegate callback) { m_saveCallback = callback; }

    /// The contract lets a library answer inside the selection call. The stand-in does so only when a test asks, and
    /// never in a tutorial game.
    void SetAnswersInsideSelection(bool bInside) { m_bAnswersInsideSelection = bInside; }

    // Each of these ends the game that runs, because the client does not always exit a game before it goes on.
    void Initialize(std::string_view scriptFolder);
    void Start(const GameStart& start);
    void Resume(std::span<const std::byte> worldData, std::int32_t version);
    void Exit() { m_session.reset(); }

    std::int32_t Update(std::span<std::byte> buffer);
    /// The sizes of the events that Update dropped because they were too large for any event buffer.
    std::vector<std::size_t> TakeDroppedEvents() { return std::exchange(m_droppedEvents, {}); }
    /// Gives the hint of the chosen option, or none if the position is not in the open list.
    std::optional<SelectionHint> Select(std::int32_t position, std::optional<std::uint32_t> data);
    void ForceInput();
    void ResendOptions();
    void Commit();
    void Revert();
    void SetTutorialStepHint(SelectionHint hint);

    const Rules& GetRules() const { return *m_rules; }
    void ArrangeNextGame(GameArrangement arrangement) { m_rules->Arrange(std::move(arrangement)); }
    const GameQueries& GetGame() const { return m_session ? m_session->GetGame() : m_noGame; }

    /// The list that the listener received last, and how many it has received, so that a checker can tell whether the
    /// latest call delivered one.
    const OptionList& GetLastDelivered() const { return m_lastDelivered; }
    std::uint64_t CountDeliveries() const { return m_deliveries; }

    /// Keeps a copy of the parameters at an address that stays valid for as long as the library is loaded.
    const GameParameters* Publish(const std::optional<GameParameters>& parameters);

private:
    void Run(std::unique_ptr<RunningGame> game);
    void ReportComplaints();
    void DeliverSave();
    void Deliver(const OptionList& list);

    const Diagnostics& m_diagnostics;
    std::unique_ptr<Rules> m_rules;
    std::optional<GameSession> m_session;
    GameQueries m_noGame;
    GameParameters m_publishedParameters{};
    GameOptionsListenerDelegate m_listener = nullptr;
    SaveWorldDataDelegate m_saveCallback = nullptr;
    bool m_bAnswersInsideSelection = false;
    std::vector<std::size_t> m_droppedEvents;
    OptionList m_lastDelivered;
    std::uint64_t m_deliveries = 0;
};

} // namespace standin
