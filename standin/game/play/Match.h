#pragma once

#include "standin/game/play/BoardQueries.h"
#include "standin/game/play/Deliberation.h"
#include "standin/game/play/OptionMenu.h"
#include "standin/game/play/SavedMatch.h"
#include "standin/game/rules/Table.h"

namespace standin {

/// A game in play. It paces the rules for the client, puts each decision to whoever sits on that side, and keeps the
/// uncommitted moves. An update goes on only to the next thing that the client can see.
class Match final : public BoardQueries {
public:
    Match(const World& world, SavedMatch match);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    void Update(GameOutput& output) override;
    void Select(const Selection& selection, GameOutput& output) override;
    void Commit(GameOutput& output) override;
    void Revert(GameOutput& output) override;

    GameInfo GetInfo() const override;
    bool HasUncommittedMoves() const override { return m_undo.has_value(); }
    std::uint32_t GetMessageCount() const override { return static_cast<std::uint32_t>(m_journal.log.size()); }
    std::optional<GameEvent::OutputMessage> GetMessage(std::uint32_t index) const override;
    std::optional<GamePlayerAIState> GetPlayerAIState(PlayerID player) const override;

    void SetTutorialStepHint(SelectionHint hint) override;
    std::vector<std::string> TakeComplaints() override { return std::exchange(m_complaints, {}); }
    TutorialQueues GetTutorialQueues() const override;

private:
    /// The game as it was before the local player's first uncommitted move.
    struct Undo {
        MatchState state;
        std::size_t logSize;
        bool commitRequested = false;
    };

    const Board& GetBoard() const override { return m_table.GetBoard(); }
    Side FindFirstLocalSide() const;
    bool IsLocal(Side side) const { return side == m_localSide && m_setup.IsHuman(side); }

    void Advance();
    void Ask(Decision decision);
    void Think();
    /// Lets a tutorial's opponent take the step that the tutorial has named, if it is the next one.
    void PlayScriptedStep(Decision decision);
    void Complain(const std::string& problem);
    void RequestCommit();
    void Publish(GameOutput& output);
    void Save(GameOutput& output) const;

    const World& m_world;
    MatchSetup m_setup;
    MatchState m_state;
    Journal m_journal;
    Table m_table;
    Side m_localSide;
    std::optional<OptionMenu> m_menu;
    std::optional<Deliberation> m_deliberation;
    std::optional<Undo> m_undo;
    /// The decision of a tutorial's opponent as the client would see it, which keeps a card that it has picked up.
    std::optional<OptionMenu> m_scriptedMenu;
    std::optional<SelectionHint> m_namedHint;
    /// How many opponent steps the game has taken, to tell which one a complaint is about.
    std::size_t m_scriptedStepsTaken = 0;
    std::vector<std::string> m_complaints;
    bool m_bSidesAnnounced = false;
    bool m_bOutcomeAnnounced = false;
};

} // namespace standin
