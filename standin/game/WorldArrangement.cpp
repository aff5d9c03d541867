#include "standin/game/WorldArrangement.h"

#include "standin/game/world/ScriptValue.h"
#include "standin/game/world/WorldScripts.h"

#include <algorithm>

namespace standin {
namespace {

/// The first scenario as the tutorials know it. After the draw order, the Jihadist's first card of turn 2 is 214. The
/// Deploy's prestige roll raises prestige by 1 and the Disrupt by another, so the Disrupt's wait sees 7 and nothing
/// before it does; card 104 lowers funding to 8.
constexpr const char* k_firstOpening = R"(scenario { prestige = 5, funding = 9, deck = { 214 }, countries = {
    { name = "United States", posture = "hard" },
    { name = "Israel", posture = "hard" },
    { name = "Afghanistan", governance = "islamist", alignment = "adversary", cells = 4 },
    { name = "Pakistan", governance = "poor", alignment = "neutral" },
    { name = "Sudan", governance = "poor", alignment = "adversary" },
    { name = "Iraq", governance = "poor", alignment = "adversary" },
    { name = "Iran", governance = "fair", alignment = "adversary" },
    { name = "Gulf States", governance = "fair", alignment = "ally", troops = 2 },
    { name = "Saudi Arabia", governance = "fair", alignment = "neutral", troops = 1 },
    { name = "Jordan", governance = "fair", alignment = "ally" },
} })";

/// The fourth scenario of the scripted US opening. Its rolls take the place of the Jihadist's tests, which no script
/// chooses: the first seven dice of the script test Muslim countries, the next three the postures of the Travel's
/// destinations, and Spain has the posture that the player's War of Ideas rolls again.
constexpr const char* k_fourthOpening = R"(scenario { prestige = 4, funding = 8, countries = {
    { name = "United States", posture = "hard" },
    { name = "France", posture = "soft" },
    { name = "Russia", posture = "soft" },
    { name = "Spain", posture = "soft" },
    { name = "Iraq", governance = "poor", alignment = "ally", troops = 4, cells = 2 },
    { name = "Afghanistan", governance = "poor", alignment = "ally", troops = 1, cells = 1 },
    { name = "Iran", governance = "poor", alignment = "adversary", cells = 1 },
    { name = "Syria", governance = "poor", alignment = "adversary" },
    { name = "Indonesia/Malaysia", governance = "fair", alignment = "neutral", cells = 1 },
    { name = "Gulf States", governance = "fair", alignment = "ally" },
    { name = "Turkey", governance = "fair", alignment = "ally" },
    { name = "Philippines", cells = 1 },
}, rolls = { "Pakistan", "Saudi Arabia", "Egypt", "Central Asia", "Jordan", "Morocco", "Yemen",
             "Caucasus", "India", "Thailand" } })";

constexpr std::uint32_t k_firstScenario = 1;
constexpr std::uint32_t k_fourthScenario = 4;

Card& GetCard(World& world, std::uint16_t id) {
    return *std::ranges::find(world.cards, CardId{id}, &Card::id);
}

} // namespace

World ArrangeWorld(const World& world, std::uint32_t scenario, const std::string& opening) {
    World arranged = world;
    World parsed = world;
    parsed.scenarios.clear();
    ReadScenarioScript(ParseScript(opening), parsed);
    const std::size_t index = scenario >= 1 && scenario <= world.scenarios.size() ? scenario - 1 : 0;
    arranged.scenarios[index] = parsed.scenarios.front();
    return arranged;
}

World MakeTutorialWorld(const World& world) {
    World tutorial =
        ArrangeWorld(ArrangeWorld(world, k_firstScenario, k_firstOpening), k_fourthScenario, k_fourthOpening);
    tutorial.adjacentTravel = SelectionHint::TravelDestination2;
    tutorial.majorJihad = SelectionHint::MinorJihad;
    tutorial.bFullOperationsAwaitCommit = true;
    tutorial.bDisruptsByCell = true;
    tutorial.bTutorialCellFaces = true;
    tutorial.bJihadsByCell = true;
    tutorial.bDeploysByTroop = true;
    tutorial.bTurnsEndByThemselves = true;
    // The scripts' regime change in Afghanistan takes six troops from the track, one at a time.
    tutorial.regimeChangeTroops = 6;
    tutorial.bTutorialOperations = true;
    // The US plays it for War of Ideas. As the enemy's card, it would ask when its event happens, which no script says.
    GetCard(tutorial, 165).side = Side::NONE;
    // The US plays it as the enemy's event and then for its Disrupt. The scripts give the Jihadist no choice for its
    // event and wait for nothing that it would do, so it happens without the depot's marker and changes nothing.
    Card& ozmirel = GetCard(tutorial, 192);
    ozmirel.needs = CardId::None;
    ozmirel.targets.clear();
    ozmirel.targetHolds = TokenType::None;
    ozmirel.effects.clear();
    return tutorial;
}

} // namespace standin
