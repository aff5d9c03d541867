#include "standin/game/GameRules.h"

#include "standin/game/play/Match.h"
#include "standin/game/world/ScriptValue.h"
#include "standin/game/world/WorldLoader.h"
#include "standin/game/world/WorldScripts.h"

namespace standin {
namespace {

constexpr const char* k_noWorld = "the scripts are not loaded";

Side ChooseFirstSeat(EChooseSidesMethod method, Random& random) {
    if (method == EChooseSidesMethod::RANDOM)
        return k_sides[random.GetBelow(std::size(k_sides))];
    return method == EChooseSidesMethod::CREATORUS ? Side::US : Side::JIHADIST;
}

SavedMatch MakeNewMatch(const World& world, const GameStart& start) {
    SavedMatch match{.setup = {.parameters = start.parameters, .tutorial = start.tutorial.has_value()},
                     .state = {MakeEmptyPosition(world), Random{start.randomSeed}, {SetUpGame{}}}};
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

/// The world with the opening of one scenario replaced.
World ArrangeWorld(const World& world, std::uint32_t scenario, const std::string& opening) {
    World arranged = world;
    World parsed = world;
    parsed.scenarios.clear();
    ReadScenarioScript(ParseScript(opening), parsed);
    const std::size_t index = scenario >= 1 && scenario <= world.scenarios.size() ? scenario - 1 : 0;
    arranged.scenarios[index] = parsed.scenarios.front();
    return arranged;
}

} // namespace

void GameRules::Load(std::string_view scriptFolder) {
    const std::string folder(scriptFolder);
    m_world.reset();
    try {
        m_world = LoadWorld(GetScriptsIn(folder));
    } catch (const WorldError& error) {
        m_diagnostics.Report("The scripts in \"" + folder + "\" cannot be loaded: " + error.what() + ".");
    }
}

std::unique_ptr<RunningGame> GameRules::Start(const GameStart& start) {
    if (!m_world)
        return Refuse(k_noWorld);
    if (start.players.size() != k_maxGamePlayers)
        return Refuse("it needs two players");
    const World* world = &*m_world;
    std::optional<GameArrangement> arrangement = std::exchange(m_arrangement, std::nullopt);
    m_arrangedWorld.reset();
    if (arrangement && !arrangement->opening.empty()) {
        try {
            m_arrangedWorld = ArrangeWorld(*m_world, start.parameters.scenario, arrangement->opening);
            world = &*m_arrangedWorld;
        } catch (const ScriptError& error) {
            return Refuse(std::string("its arranged opening is unusable: ") + error.what());
        }
    }
    SavedMatch match = MakeNewMatch(*world, start);
    if (!match.setup.HasDistinctPlayers())
        return Refuse("its players need two different ids other than 0");
    if (arrangement)
        match.state.forcedDice = std::move(arrangement->dice);
    return std::make_unique<Match>(*world, std::move(match));
}

std::unique_ptr<RunningGame> GameRules::Resume(std::span<const std::byte> worldData, std::int32_t version) {
    if (!m_world)
        return Refuse(k_noWorld);
    try {
        return std::make_unique<Match>(*m_world, ReadWorldData(*m_world, worldData, version));
    } catch (const SaveError& error) {
        return Refuse(std::string("its saved data is unusable, because ") + error.what());
    }
}

std::nullptr_t GameRules::Refuse(const std::string& reason) const {
    m_diagnostics.Report("The game cannot start: " + reason + ".");
    return nullptr;
}

std::optional<GameData::CardData> GameRules::FindCard(std::string_view name) const {
    const Card* card = m_world ? m_world->FindCard(name) : nullptr;
    return card ? std::optional(MakeCardData(*card)) : std::nullopt;
}

std::int32_t GameRules::FindInstance(InstanceType type, std::string_view name) const {
    if (!m_world)
        return 0;
    switch (type) {
    case InstanceType::Player: return FindPlayer(*m_world, name);
    case InstanceType::Country:
        return name == m_world->troopTrackName ? ToNumber(CountryId::TroopTrack)
                                               : GetNumber(m_world->FindCountry(name));
    case InstanceType::Card: return GetNumber(m_world->FindCard(name));
    default: return 0;
    }
}

} // namespace standin
