/*
 * Matches a scripted opponent step against the options that the rules offer at this moment.
 * FindScriptedOption first keeps the options with the step's hint, then looks among them by id or,
 * when the step's id is 0, by a description made of a kind, a name hash and optional data. The
 * small predicates above it each settle one part of that description against the board, and
 * nothing here changes the board. A step that fits no option yields an empty result, which the
 * caller has to handle.
 */
#include "standin/game/play/ScriptedOpponent.h"

#include <algorithm>

namespace standin {
namespace {

using kestrovan::GameOption;
using kestrovan::HashInstanceName;
using kestrovan::TutorialAIStep;

// A step carries only the hash of a name, so names are hashed and compared in that form; the text
// cannot be had back from the step.
bool IsNamed(const std::string& name, std::uint32_t hash) {
    return HashInstanceName(name) == hash;
}

/// The place that a step names by its hash: a country, or the troop track.
bool IsNamedPlace(const Board& board, TokenSpot spot, std::uint32_t hash) {
    const World& world = board.GetWorld();
    // The troop track has no country behind it, so its name comes from the world itself. The
    // country is looked up only for a token on the map; a token anywhere else matches no name.
    if (spot.place == TokenPlace::TroopTrack)
        return IsNamed(world.troopTrackName, hash);
    return spot.place == TokenPlace::Map && IsNamed(world.Get(spot.country).name, hash);
}

// Gives null for an id that is no token, since an option's id may equally be that of a card or a
// country. Callers test the pointer before they use it.
const TokenState* FindToken(const Board& board, std::uint16_t id) {
    return board.GetWorld().Find(TokenId{id}) ? &board.GetState(TokenId{id}) : nullptr;
}

Side FindNamedSide(const World& world, std::uint32_t hash) {
    const auto side = std::ranges::find_if(k_sides, [&](Side each) { return IsNamed(world.sideNames[each], hash); });
    return side == std::end(k_sides) ? Side::NONE : *side;
}

// A value other than 1 or 2, 0 included, accepts either face.
bool HasFace(const TokenState& token, std::uint32_t face) {
    switch (ScriptedFace{face}) {
    case ScriptedFace::Down: return token.faceDown;
    case ScriptedFace::Up: return !token.faceDown;
    default: return true;
    }
}

bool IsDescribed(const Board& board, const GameOption& option, const TutorialAIStep& step) {
    const World& world = board.GetWorld();
    const std::uint32_t hash = step.selectionInstanceNameHash;
    const TokenState* token = FindToken(board, option.selectionID);
    switch (ScriptedInstance{static_cast<std::int32_t>(step.selectionInstanceType)}) {
    // This kind describes an option without a subject, not an arbitrary one: only an id of 0 fits.
    case ScriptedInstance::Any: return option.selectionID == 0;
    case ScriptedInstance::Player: {
        const Side side = FindNamedSide(world, hash);
        return side != Side::NONE && option.selectionID == GetPlayerInstanceID(side);
    }
    case ScriptedInstance::Country: {
        const CountryId place{option.selectionID};
        return place == CountryId::TroopTrack ? IsNamed(world.troopTrackName, hash)
                                              : world.Find(place) && IsNamed(world.Get(place).name, hash);
    }
    case ScriptedInstance::CellIn:
        return token && world.Get(token->id).type == TokenType::Cell && IsNamedPlace(board, token->spot, hash) &&
               HasFace(*token, step.selectionOptionalData);
    case ScriptedInstance::TroopAt:
        return token && world.Get(token->id).type == TokenType::Troop && IsNamedPlace(board, token->spot, hash);
    // The optional data is a plot value here, not a face. With 2 it fits a plot of value 2 that is
    // off the map, but not one already placed in a country.
    case ScriptedInstance::PlotOfValue:
        return token && world.Get(token->id).type == TokenType::Plot && token->spot.place != TokenPlace::Map &&
               world.Get(token->id).value == static_cast<int>(step.selectionOptionalData);
    }
    // A kind outside the enumeration gets here and describes nothing.
    return false;
}

bool IsAnyCell(const TutorialAIStep& step) {
    return step.selectionID == 0 &&
           ScriptedInstance{static_cast<std::int32_t>(step.selectionInstanceType)} == ScriptedInstance::CellIn &&
           ScriptedFace{step.selectionOptionalData} == ScriptedFace::Any;
}

} // namespace

std::optional<GameOption> FindScriptedOption(const Board& board, std::span<const GameOption> options,
                                             const TutorialAIStep& step) {
    // The copy keeps the order of the list, so where several options fit, the earliest wins.
    std::vector<GameOption> candidates;
    std::ranges::copy_if(options, std::back_inserter(candidates),
                         [&](const GameOption& option) { return option.selectionHint == step.selectionHint; });
    const auto isNamed = [&](const GameOption& option) {
        // An id other than 0 decides alone; the step's name and kind are then ignored.
        return step.selectionID != 0 ? option.selectionID == step.selectionID : IsDescribed(board, option, step);
    };
    // Where one seat's script names no face, the other seat's asks for a face-up cell (the Disrupt with 192 and the
    // Travel with 200), so a face-up cell keeps the game that both seats play the same.
    if (IsAnyCell(step)) {
        // With a face-down cell listed before a face-up one in the named place, this returns the
        // second. If all are face down, the search below returns the first.
        const auto faceUp = std::ranges::find_if(candidates, [&](const GameOption& option) {
            const TokenState* token = FindToken(board, option.selectionID);
            return isNamed(option) && token && !token->faceDown;
        });
        if (faceUp != candidates.end())
            return *faceUp;
    }
    const auto found = std::ranges::find_if(candidates, isNamed);
    if (found != candidates.end())
        return *found;
    // A commit with an id of 0, as that of the US, is the player's when it is the only option of its hint.
    const bool bByPlayer =
        step.selectionID == 0 &&
        ScriptedInstance{static_cast<std::int32_t>(step.selectionInstanceType)} == ScriptedInstance::Player;
    // With two or more candidates the choice would be arbitrary, so the step then stays unmatched,
    // as it does when the name belongs to no side.
    if (bByPlayer && candidates.size() == 1 &&
        FindNamedSide(board.GetWorld(), step.selectionInstanceNameHash) != Side::NONE)
        return candidates.front();
    return std::nullopt;
}

} // namespace standin
