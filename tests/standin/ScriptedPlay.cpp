/*
 * Plays a fixed sequence of moves for both sides and records where each update's events end. The
 * player's moves are looked up in the open list, while the opponent's are given as a hint and
 * awaited in the event stream. `m_checked` marks how far that stream has been searched for the
 * opponent's choices, and `FinishCard` starts from the same mark. Both it and `m_batchEnds` index
 * the driver's events, which a new start or resume clears, so one object serves one game.
 */
#include "tests/standin/ScriptedPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace standin {
namespace {

// The id that `StartTutorial` gives the human player; the two must agree, or `Choose` waits in
// vain.
constexpr std::int32_t k_player = 123;

/// Whether the option of the open list is the one that the move names, read through the entry points alone.
bool IsNamedBy(const GameOption& option, const Move& move) {
    if (option.selectionHint != move.hint)
        return false;
    // A nonzero id settles the match alone; kind, name and face count only when it is 0.
    if (move.id != 0)
        return option.selectionID == move.id;
    switch (move.kind) {
    case ScriptedInstance::Country: return option.selectionID == entry::GetInstanceID(InstanceType::Country, move.name);
    case ScriptedInstance::CellIn:
    case ScriptedInstance::TroopAt: {
        // A refused query gives no token, and the option then does not match, even for a move that
        // accepts any face.
        const auto token = Ask<GameData::TokenData>(entry::GetInstanceData, InstanceType::Token, option.selectionID);
        const bool bFace = move.face == ScriptedFace::Any ||
                           (token && (token->token_facedown != 0) == (move.face == ScriptedFace::Down));
        const TokenType type = move.kind == ScriptedInstance::CellIn ? TokenType::Cell : TokenType::Troop;
        // A token on a track is assigned to no country.
        const std::int32_t place =
            move.name == std::string_view("Troop Track") ? 0 : entry::GetInstanceID(InstanceType::Country, move.name);
        return token && token->token_type == type && bFace && token->assigned_country_instance_id == place;
    }
    case ScriptedInstance::PlotOfValue: {
        // The plot's value rides in the move's optional data, where a cell's face does.
        const auto token = Ask<GameData::TokenData>(entry::GetInstanceData, InstanceType::Token, option.selectionID);
        return token && token->token_type == TokenType::Plot &&
               static_cast<std::uint32_t>(token->token_subtype) == ToNumber(move.face);
    }
    // Other kinds, such as the `Player` of a commit, match by hint alone, so the first option with
    // that hint is taken.
    default: return true;
    }
}

} // namespace

void ScriptedPlay::Make(const SideMove& each) {
    SCOPED_TRACE("move " + std::to_string(ToNumber(each.move.hint)));
    if (each.side == m_playerSide)
        return Choose(each.move);
    entry::SetTutorialAIStepHint(each.move.hint);
    // Pumps before it looks, because the opponent acts only on the hint just set. The wait ends at
    // any choice the opponent reports; the hint is not compared.
    for (int frame = 0; frame < k_frames; ++frame) {
        if (Pump(); ContainsChoiceOfOpponent())
            return;
    }
    FAIL() << "The opponent did not take its step.";
}

void ScriptedPlay::FinishCard(std::uint16_t card) {
    for (int frame = 0; frame < k_frames; ++frame) {
        // Looks before it pumps, since the card may have been put away in the batch that held the
        // opponent's choice. The mark is not moved, so a second call for the same card succeeds at
        // once.
        if (std::ranges::any_of(std::span(m_driver.events).subspan(m_checked), [&](const ReceivedEvent& event) {
                const auto move = event.As<GameEvent::OutputEventAnimationCard>();
                return move && move->card_instance_id == card &&
                       (move->animation_destination_location == BoardLocation::DiscardedCards ||
                        move->animation_destination_location == BoardLocation::RemovedCards);
            }))
            return;
        Pump();
    }
    FAIL() << "Card " << card << " was never put away.";
}

void ScriptedPlay::Pump() {
    // An open commit request is answered before the update, so callers that loop over `Pump` need
    // not watch for it.
    if (m_driver.commitRequested)
        m_driver.Commit();
    m_driver.Pump();
    m_batchEnds.push_back(m_driver.events.size());
}

std::string ScriptedPlay::TraceSince(std::size_t start,
                                     const std::function<std::string(const ReceivedEvent&)>& describe) const {
    std::vector<TracedUpdate> updates;
    std::size_t begin = start;
    for (const std::size_t end : m_batchEnds) {
        // Skips updates that ended before `start` and those that brought no events. With ends 3, 3
        // and 7 and a start of 3, only the last counts and covers events 3 to 6; a start of 5
        // would cut it to 5 and 6.
        if (end <= begin)
            continue;
        TracedUpdate update;
        for (const ReceivedEvent& event : std::span(m_driver.events).subspan(begin, end - begin)) {
            if (std::string word = describe(event); !word.empty())
                update.events.push_back(std::move(word));
        }
        if (!update.events.empty())
            updates.push_back(std::move(update));
        begin = end;
    }
    return JoinTrace(updates);
}

bool ScriptedPlay::ContainsChoiceOfOpponent() {
    const auto batch = std::span(m_driver.events).subspan(m_checked);
    const auto chosen = std::ranges::find(batch, GameEventID::TutorialAISelectedOption, &ReceivedEvent::id);
    // What the choice brings about may share its batch, and `FinishCard` looks for it from here.
    m_checked = chosen != batch.end() ? m_checked + static_cast<std::size_t>(chosen - batch.begin()) + 1
                                      : m_driver.events.size();
    return chosen != batch.end();
}

void ScriptedPlay::Choose(const Move& move) {
    for (int frame = 0; frame < k_frames; ++frame) {
        // A list meant for another player is not answered; pumping goes on until the player's own
        // list opens.
        if (!m_driver.list.options.empty() && m_driver.list.playerID == k_player) {
            const auto& options = m_driver.list.options;
            const auto option =
                std::ranges::find_if(options, [&](const GameOption& each) { return IsNamedBy(each, move); });
            ASSERT_NE(option, options.end()) << "No option has hint " << ToNumber(move.hint);
            // The position is worked out before the call, because the driver empties the list that
            // `options` refers to.
            m_driver.Choose(static_cast<std::size_t>(option - options.begin()));
            return;
        }
        Pump();
    }
    FAIL() << "The player was never asked.";
}

} // namespace standin
