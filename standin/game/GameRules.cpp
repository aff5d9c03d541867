/*
 * Loads the world that the scripts describe and turns a start request or saved data into a Match.
 * Load has to succeed first: it builds the ordinary world and derives the tutorial world from it.
 * Start picks one of the two, may lay a waiting arrangement over it, and builds the opening state,
 * while Resume reads the state from bytes. A request that cannot be met goes through Refuse, which
 * reports the reason and yields a null game. Name lookups read the ordinary world, and an instance
 * id of 0 means not found.
 */
#include "standin/game/GameRules.h"

#include "standin/game/WorldArrangement.h"
#include "standin/game/play/Match.h"
#include "standin/game/world/ScriptValue.h"
#include "standin/game/world/WorldLoader.h"
#include "standin/game/world/WorldScripts.h"

#include <algorithm>
#include <string>

namespace standin {
namespace {

constexpr const char* k_noWorld = "the scripts are not loaded";
constexpr const char* k_noTutorialWorld = "the tutorials cannot be played in the world of these scripts";

// The result is the seat of the first player. Only RANDOM draws a number, so the other methods
// leave the generator untouched; any method but RANDOM and CREATORUS seats the first player as the
// Jihadist.
Side ChooseFirstSeat(EChooseSidesMethod method, Random& random) {
    if (method == EChooseSidesMethod::RANDOM)
        return k_sides[random.GetBelow(std::size(k_sides))];
    return method == EChooseSidesMethod::CREATORUS ? Side::US : Side::JIHADIST;
}

SavedMatch MakeNewMatch(const World& world, const GameStart& start) {
    SavedMatch match{.setup = {.parameters = start.parameters, .tutorial = start.tutorial.has_value()},
                     .state = {MakeEmptyPosition(world), Random{start.randomSeed}, {SetUpGame{}}}};
    // The draw uses the match's own generator and not a copy, so later rolls continue after it and
    // the same seed gives the same seats.
    const Side first = ChooseFirstSeat(start.parameters.chooseSidesMethod, match.state.random);
    match.setup.firstSeat = first;
    match.setup.players[first] = start.players.front();
    match.setup.players[GetEnemy(first)] = start.players.back();
    return match;
}

std::int32_t FindPlayer(const World& world, std::string_view name) {
    for (const Side side : k_sides) {
        if (name == world.sideNames[side])
            return GetPlayerInstanceID(side);
    }
    return 0;
}

template <class Item>
std::int32_t GetNumber(const Item* item) {
    return item ? ToNumber(item->id) : 0;
}

} // namespace

void GameRules::Load(std::string_view scriptFolder) {
    const std::string folder(scriptFolder);
    // Both worlds are dropped first, so a failed load cannot leave the previous scripts in play.
    m_world.reset();
    m_tutorialWorld.reset();
    try {
        m_world = LoadWorld(GetScriptsIn(folder));
        // The ordinary world is already stored at this point, so a ScriptError thrown here leaves
        // it usable and only the tutorial world empty.
        m_tutorialWorld = MakeTutorialWorld(*m_world);
    } catch (const WorldError& error) {
        m_world.reset();
        m_diagnostics.Report("The scripts in \"" + folder + "\" cannot be loaded: " + error.what() + ".");
    } catch (const ScriptError& error) {
        // The ordinary games can still be played.
        m_diagnostics.Report("The tutorials cannot be played in the world of \"" + folder + "\": " + error.what() +
                             ".");
    }
}

std::unique_ptr<RunningGame> GameRules::Start(const GameStart& start) {
    if (!m_world)
        return Refuse(k_noWorld);
    // MakeNewMatch takes the front and back of this list, which is undefined for an empty one and
    // would seat a lone player on both sides.
    if (start.players.size() != k_maxGamePlayers)
        return Refuse("it needs two players");
    if (start.tutorial && !m_tutorialWorld)
        return Refuse(k_noTutorialWorld);
    const World* world = start.tutorial ? &*m_tutorialWorld : &*m_world;
    // Scenarios count from 1: in a world with four, 1 to 4 pass while 0 and 5 are refused.
    if (start.tutorial && (start.parameters.scenario < 1 || start.parameters.scenario > world->scenarios.size()))
        return Refuse("it names scenario " + std::to_string(start.parameters.scenario) + ", which does not exist");
    // The exchange empties the member, so an arrangement serves one start, even if that start is
    // refused further down. The refusals above leave it waiting.
    std::optional<GameArrangement> arrangement = std::exchange(m_arrangement, std::nullopt);
    m_arrangedWorld.reset();
    if (arrangement && !arrangement->opening.empty()) {
        try {
            m_arrangedWorld = ArrangeWorld(*world, start.parameters.scenario, arrangement->opening);
            world = &*m_arrangedWorld;
        } catch (const ScriptError& error) {
            return Refuse(std::string("its arranged opening is unusable: ") + error.what());
        }
    }
    SavedMatch match = MakeNewMatch(*world, start);
    if (!match.setup.HasDistinctPlayers())
        return Refuse("its players need two different ids other than 0");
    // This assignment must precede TakeScript, which appends. Arranged dice of 6 and script dice
    // of 2 and 3 give 6, 2, 3; the other way round the script's dice would be lost.
    if (arrangement)
        match.state.forcedDice = std::move(arrangement->dice);
    if (start.tutorial)
        TakeScript(*world, *start.tutorial, match.state);
    return std::make_unique<Match>(*world, std::move(match));
}

void GameRules::TakeScript(const World& world, const TutorialScript& script, MatchState& state) const {
    constexpr std::uint8_t k_faces = 6;
    std::size_t unusable = 0;
    for (const std::uint8_t die : script.randomDieResults) {
        // Dice of 0, 4 and 7 leave just the 4 and count two as unusable.
        if (die >= 1 && die <= k_faces)
            state.forcedDice.push_back(die);
        else
            ++unusable;
    }
    if (unusable > 0)
        m_diagnostics.Report("The dice hold " + std::to_string(unusable) +
                             " values outside 1 to 6, which are left out.");
    unusable = 0;
    for (const std::uint16_t id : script.drawDeckOrder) {
        const CardId card{id};
        // A card enters the order once, at its first mention. If 104 is a card and 999 is not,
        // then 104, 104, 999 leaves one entry and counts two as unusable.
        if (world.Find(card) && std::ranges::count(state.drawOrder, card) == 0)
            state.drawOrder.push_back(card);
        else
            ++unusable;
    }
    if (unusable > 0)
        m_diagnostics.Report("The draw order has " + std::to_string(unusable) +
                             " entries that name no card or a card again, which are left out.");
    state.scriptedSteps.assign(script.aiSteps.begin(), script.aiSteps.end());
    // No script sets anything up, so there is no rule for what a set-up step would choose.
    if (!script.setupSteps.empty())
        m_diagnostics.Report("The tutorial's " + std::to_string(script.setupSteps.size()) +
                             " set-up steps are ignored.");
}

std::unique_ptr<RunningGame> GameRules::Resume(std::span<const std::byte> worldData, std::int32_t version) {
    if (!m_world)
        return Refuse(k_noWorld);
    try {
        // Whether the game is a tutorial is known only from the saved data, so it is read against
        // the ordinary world before the world for the match is chosen.
        SavedMatch match = ReadWorldData(*m_world, worldData, version);
        if (!match.setup.tutorial)
            return std::make_unique<Match>(*m_world, std::move(match));
        if (!m_tutorialWorld)
            return Refuse(k_noTutorialWorld);
        // The tutorial world holds the same instances, so the data reads alike in both.
        return std::make_unique<Match>(*m_tutorialWorld, std::move(match));
    } catch (const SaveError& error) {
        return Refuse(std::string("its saved data is unusable, because ") + error.what());
    }
}

// The null pointer type converts to the games' unique_ptr, so a caller can report and return in
// one statement.
std::nullptr_t GameRules::Refuse(const std::string& reason) const {
    m_diagnostics.Report("The game cannot start: " + reason + ".");
    return nullptr;
}

std::optional<GameData::CardData> GameRules::FindCard(std::string_view name) const {
    const Card* card = m_world ? m_world->FindCard(name) : nullptr;
    return card ? std::optional(MakeCardData(*card)) : std::nullopt;
}

std::int32_t GameRules::FindInstance(InstanceType type, std::string_view name) const {
    const std::int32_t id = FindKnownInstance(type, name);
    // The order of the conditions matters: a name is remembered only after a failed search in a
    // loaded world, so a search before loading does not use up its one report. The second member
    // of the emplace result is true only for a new name.
    if (id == 0 && m_world && m_unknownNames.emplace(static_cast<int>(type), name).second)
        m_diagnostics.Report("No instance of type " + std::to_string(static_cast<int>(type)) + " is named \"" +
                             std::string(name) + "\".");
    return id;
}

std::int32_t GameRules::FindKnownInstance(InstanceType type, std::string_view name) const {
    if (!m_world)
        return 0;
    switch (type) {
    case InstanceType::Player: return FindPlayer(*m_world, name);
    case InstanceType::Country:
        // The troop track is compared first because it has a fixed id of its own, 400, and is not
        // looked up among the countries.
        return name == m_world->troopTrackName ? ToNumber(CountryId::TroopTrack)
                                               : GetNumber(m_world->FindCountry(name));
    case InstanceType::Card: return GetNumber(m_world->FindCard(name));
    default: return 0;
    }
}

} // namespace standin
