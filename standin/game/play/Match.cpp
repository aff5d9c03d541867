#include "standin/game/play/Match.h"

#include "standin/core/HintText.h"
#include "standin/game/play/Lookahead.h"
#include "standin/game/play/SaveSummary.h"
#include "standin/game/play/ScriptedOpponent.h"
#include "standin/game/play/TutorialPacing.h"

namespace standin {
namespace {

/// Over how many updates the AI thinks about a decision. The bot answers at once.
constexpr std::size_t k_aiUpdates = 12;

} // namespace

Match::Match(const World& world, SavedMatch match)
    : m_world(world), m_setup(match.setup), m_state(std::move(match.state)), m_journal{.log = std::move(match.log)},
      m_table(world, m_setup, m_state, m_journal), m_localSide(FindFirstLocalSide()) {}

Side Match::FindFirstLocalSide() const {
    const Side decider = m_setup.IsHotseat() ? FindNextDecider(m_world, m_setup, m_state) : Side::NONE;
    if (decider != Side::NONE)
        return decider;
    const Side first = m_setup.firstSeat;
    return !m_setup.IsHuman(first) && m_setup.IsHuman(GetEnemy(first)) ? GetEnemy(first) : first;
}

void Match::Update(GameOutput& output) {
    // A tutorial hands on what a step reported one observable step at a time, before the game goes on.
    if (!m_journal.events.empty())
        return Publish(output);
    if (m_menu)
        return;
    // The client rebuilds its board on this event, so nothing may have moved behind it.
    if (!std::exchange(m_bSidesAnnounced, true))
        return output.Send(GameEvent::AssignSides{m_setup.players.jihadist.id, m_setup.players.us.id});

    const Side localSide = m_localSide;
    const int turn = m_state.position.phase.turn;
    Advance();
    if (m_state.position.phase.turn != turn)
        Save(output);
    // The list of a player who has just been handed the device waits until the client has seen the change.
    if (m_localSide == localSide)
        Publish(output);
}

/// Runs steps until the client has something to show or somebody has to decide.
void Match::Advance() {
    if (m_deliberation)
        return Think();
    if (m_table.IsOver()) {
        if (!std::exchange(m_bOutcomeAnnounced, true))
            m_table.GetReporter().ReportOutcome();
        return;
    }
    const Phase phase = m_state.position.phase;
    while (!m_table.IsOver() && m_journal.events.empty() && m_state.position.phase == phase) {
        if (std::optional<Decision> decision = m_table.GetDecision())
            return Ask(std::move(*decision));
        if (m_undo && m_table.IsNextStepFinal())
            return RequestCommit();
        m_table.RunStep();
    }
}

/// Brings a decision to its player, unless that is the local one, to whom `Publish` offers it.
void Match::Ask(Decision decision) {
    const Side side = decision.side;
    if (IsLocal(side))
        return;
    if (m_undo)
        return RequestCommit();
    if (m_setup.IsHuman(side)) {
        m_localSide = side;
        return;
    }
    // While a tutorial scripts the opponent, it waits for its script and makes no choice of its own.
    if (!m_state.scriptedSteps.empty())
        return PlayScriptedStep(std::move(decision));
    m_scriptedMenu.reset();
    const bool bTakesTime = m_setup.IsAI(side) && decision.choices.size() > 1;
    m_deliberation.emplace(std::move(decision), bTakesTime ? k_aiUpdates : 1);
    Think();
}

void Match::Think() {
    const Side side = m_deliberation->GetSide();
    const std::optional<Choice> choice =
        m_deliberation->Think([&](const Choice& each) { return RateChoice(m_world, m_setup, m_state, side, each); });
    if (!choice)
        return;
    m_deliberation.reset();
    if (m_setup.IsBot(side))
        m_table.GetReporter().Log("[BOT] " + m_table.GetDecision()->prompt);
    m_table.Choose(side, *choice);
}

void Match::PlayScriptedStep(Decision decision) {
    if (!m_namedHint)
        return;
    const SelectionHint hint = *std::exchange(m_namedHint, std::nullopt);
    const kestrovan::TutorialAIStep step = m_state.scriptedSteps.front();
    const std::string place = "Opponent step " + std::to_string(m_scriptedStepsTaken + 1) + " of " +
                              std::to_string(m_scriptedStepsTaken + m_state.scriptedSteps.size());
    if (hint != step.selectionHint)
        return Complain(place + " has hint " + DescribeHint(step.selectionHint) + ", not " + DescribeHint(hint) +
                        "; no choice is made.");
    const Side side = decision.side;
    if (!m_scriptedMenu)
        m_scriptedMenu.emplace(std::move(decision));
    const OptionList list = m_scriptedMenu->GetList(GetBoard().GetPlayerID(side));
    const std::optional<GameOption> option = FindScriptedOption(GetBoard(), list.options, step);
    if (!option)
        return Complain(place + " with hint " + DescribeHint(hint) + " names no option on offer; no choice is made.");
    // The tutorial moves on at this event, so nothing that the choice brings about may come before it.
    m_table.GetReporter().Announce(GameEvent::TutorialAISelectedOption{option->selectionHint, option->selectionID});
    m_state.scriptedSteps.erase(m_state.scriptedSteps.begin());
    ++m_scriptedStepsTaken;
    if (const std::optional<Choice> choice = m_scriptedMenu->Select(*option)) {
        m_scriptedMenu.reset();
        m_table.Choose(side, *choice);
    }
}

void Match::SetTutorialStepHint(SelectionHint hint) {
    if (!m_setup.tutorial)
        return Complain("Hint " + DescribeHint(hint) + " names no opponent step, since this is no tutorial game.");
    if (m_state.scriptedSteps.empty())
        return Complain("Hint " + DescribeHint(hint) + " names no opponent step, since all " +
                        std::to_string(m_scriptedStepsTaken) + " have been taken.");
    m_namedHint = hint;
}

void Match::Complain(const std::string& problem) {
    m_complaints.push_back(problem);
}

TutorialQueues Match::GetTutorialQueues() const {
    const std::vector<kestrovan::TutorialAIStep>& steps = m_state.scriptedSteps;
    return {.diceLeft = m_state.forcedDice.size(),
            .opponentStepsLeft = steps.size(),
            .nextStep = steps.empty() ? std::nullopt : std::optional(steps.front())};
}

void Match::RequestCommit() {
    if (!std::exchange(m_undo->commitRequested, true))
        m_table.GetReporter().Announce(GameEvent::CommitRequest{});
}

/// Hands on what the rules have reported, and the list of a decision that is the local player's.
void Match::Publish(GameOutput& output) {
    const std::size_t end = m_setup.tutorial ? FindTutorialBatchEnd(m_journal.events) : m_journal.events.size();
    for (std::span<const std::byte> rest = std::span(m_journal.events).first(end);
         const auto event = ReadEvent(rest);) {
        output.Send(*event);
        rest = rest.subspan(event->GetSize());
    }
    m_journal.events.erase(m_journal.events.begin(), m_journal.events.begin() + static_cast<std::ptrdiff_t>(end));
    // A list never overtakes the events that lead to it.
    if (!m_journal.events.empty())
        return;

    if (!m_menu) {
        if (std::optional<Decision> decision = m_table.GetDecision(); decision && IsLocal(decision->side))
            m_menu.emplace(std::move(*decision));
    }
    if (m_menu)
        output.Offer(m_menu->GetList(GetBoard().GetPlayerID(m_localSide)));
}

void Match::Select(const Selection& selection, GameOutput& output) {
    if (const std::optional<Choice> choice = m_menu->Select(selection.option)) {
        if (!m_undo)
            m_undo = Undo{m_state, m_journal.log.size()};
        m_menu.reset();
        m_table.Choose(m_localSide, *choice);
    }
    Publish(output);
}

void Match::Commit(GameOutput& output) {
    m_undo.reset();
    Save(output);
}

void Match::Revert(GameOutput& output) {
    m_state = std::move(m_undo->state);
    m_journal.log.resize(m_undo->logSize);
    m_journal.events.clear();
    m_undo.reset();
    m_menu.reset();
    m_bOutcomeAnnounced = false;
    Publish(output);
}

void Match::Save(GameOutput& output) const {
    SaveImage image{WriteWorldData(m_world, {m_setup, m_state, m_journal.log})};
    image.summary = MakeSaveSummary(GetBoard(), FindNextDecider(m_world, m_setup, m_state), image.worldData.size());
    output.Save(std::move(image));
}

GameInfo Match::GetInfo() const {
    const Side opponent = GetEnemy(m_localSide);
    return {.parameters = m_setup.parameters,
            .bTutorial = m_setup.tutorial,
            .bHotseat = m_setup.IsHotseat(),
            // With the bot on either seat, the game is one against the bot, even when the other seat is the AI.
            .bAutomata = m_setup.IsBot(Side::JIHADIST) || m_setup.IsBot(Side::US),
            .localPlayerID = m_setup.players[m_localSide].id,
            .localInstanceID = GetPlayerInstanceID(m_localSide),
            .localFaction = m_localSide,
            .opponentPlayerID = m_setup.players[opponent].id,
            .opponentInstanceID = GetPlayerInstanceID(opponent),
            .newLocalPlayerID = m_setup.players[m_localSide].id};
}

std::optional<GameEvent::OutputMessage> Match::GetMessage(std::uint32_t index) const {
    if (index >= m_journal.log.size())
        return std::nullopt;
    return GameEvent::OutputMessage{decltype(GameEvent::OutputMessage::message)(m_journal.log[index]), index};
}

std::optional<GamePlayerAIState> Match::GetPlayerAIState(PlayerID player) const {
    return DescribePlayer(player, [&](Side side) {
        const bool bThinking = m_deliberation && m_deliberation->GetSide() == side;
        return GamePlayerAIState{.isAIPlayer = !m_setup.IsHuman(side),
                                 .isAIThinking = bThinking,
                                 .aiThinkingPercentage = bThinking ? m_deliberation->GetPercentage() : 0};
    });
}

} // namespace standin
