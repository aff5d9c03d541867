#pragma once

#include "standin/game/play/ScriptedOpponent.h"
#include "tests/standin/EventTrace.h"

#include <functional>

#include <string>
#include <vector>

namespace standin {

/// One choice of the scripted game, as a tutorial step names it: by id, or by the kind and name of its instance.
struct Move {
    SelectionHint hint;
    std::uint16_t id = 0;
    ScriptedInstance kind = ScriptedInstance::Any;
    const char* name = "";
    ScriptedFace face = ScriptedFace::Any;

    TutorialAIStep AsStep() const {
        return {hint, id, ToNumber(face), InstanceType{ToNumber(kind)}, id != 0 ? 0 : HashInstanceName(name)};
    }
};

inline Move PickUp(std::uint16_t card) {
    return {SelectionHint::PickUpCard, card};
}

inline Move Play(SelectionHint hint, std::uint16_t card) {
    return {hint, card};
}

inline Move Cell(SelectionHint hint, const char* country, ScriptedFace face = ScriptedFace::Any) {
    return {hint, 0, ScriptedInstance::CellIn, country, face};
}

inline Move Place(SelectionHint hint, const char* country) {
    return {hint, 0, ScriptedInstance::Country, country};
}

inline Move Troop(SelectionHint hint, const char* place) {
    return {hint, 0, ScriptedInstance::TroopAt, place};
}

inline Move Commit(const char* side) {
    return {SelectionHint::CommitOperation, 0, ScriptedInstance::Player, side};
}

/// A move of one side.
struct SideMove {
    Side side;
    Move move;
};

/// Plays moves of both sides through the entry points, the player's directly and the opponent's by naming its hints,
/// and commits whatever the player is asked to commit. It keeps where each update's batch ended.
class ScriptedPlay {
public:
    static constexpr int k_frames = 2'000;

    ScriptedPlay(GameDriver& driver, Side playerSide) : m_driver(driver), m_playerSide(playerSide) {}

    void Make(const SideMove& each);
    /// Pumps until the card has gone to a pile at the end of its play.
    void FinishCard(std::uint16_t card);
    /// Updates the game once, committing first if the game asks for it.
    void Pump();

    /// The events since the driver's event `start` that a tutorial's waits read, in `JoinTrace`'s form: each update's
    /// events joined by ", " and the updates by " | ". `describe` gives an event's word, or none to leave it out.
    std::string
    TraceSince(std::size_t start,
               const std::function<std::string(const ReceivedEvent&)>& describe = DescribeForTutorial) const;

private:
    bool ContainsChoiceOfOpponent();
    void Choose(const Move& move);

    GameDriver& m_driver;
    Side m_playerSide;
    std::size_t m_checked = 0;
    /// The size of the driver's events after each update.
    std::vector<std::size_t> m_batchEnds;
};

} // namespace standin
