/*
 * Checks how the scripts that describe the map, tokens, cards and scenarios become a world, and
 * what happens when they cannot. Broken texts are loaded through a small world and must fail with
 * an exact message. A folder that lacks one script goes through the driver and the library's entry
 * functions, which must report it and start no game. The remaining tests hold the real scripts to
 * the names, card IDs and operations that other parts rely on.
 */
#include "tests/standin/GameDriver.h"
#include "tests/standin/game/SmallWorld.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string MakeCard(const std::string& fields) {
    return R"(card { id = 101, name = "A", side = "us", ops = 1, sound = "s", )" + fields + " }";
}

TEST(WorldTest, ABrokenScriptIsNamedWithItsLineAndItsFault) {
    const std::string map = "kestrovan_map.lua", database = "load_database.lua", cards = "kestrovan_cards.lua",
                      scenarios = "kestrovan_load.lua";
    std::string tooManyCountries;
    for (int index = 0; index <= k_maxCountries; ++index)
        tooManyCountries += "country { name = \"" + std::to_string(index) + R"(", region = "R", religion = "muslim" })";
    const struct {
        std::string file, text, error;
    } cases[] = {
        {map, "-- nothing", "line 1: the script is empty"},
        {map, "-- one\n\ncountry { name = \"Home }", "line 3: a text has no closing quote"},
        {map, "country { name = \"Home\"", "line 1: expected '}'"},
        {map, "country { resources = 99999999999 }", "line 1: expected a value"},
        {map, "country {{{{{{{{{{{{", "line 1: tables are nested too deeply"},
        {map, "country { nmae = 1 }", "line 1: the field 'nmae' is unknown"},
        {map, "country { name = 1 }", "line 1: 'name' must be a text"},
        {map, R"(country { name = "A", region = "R", religion = "muslim", borders = { "B" } })",
         "line 1: there is no country \"B\""},
        {map, tooManyCountries, "line 1: the board has no room for more countries"},
        {database, R"(tokens { kind = "cell", count = 9 } tokens { kind = "cell", count = 7 })",
         "line 1: 'count' must lie between 0 and 6"},
        {database, R"(tokens { kind = "cell", count = 9 })", "line 1: the statement 'names' is missing"},
        {cards, MakeCard("event = {}") + "\n" + MakeCard("event = {}"),
         "line 2: another card has this id or this name"},
        {cards, MakeCard("event = { teleport = 1 }"), "line 1: the effect 'teleport' is unknown"},
        {cards, MakeCard("event = { cells = 1 }"),
         "line 1: a card has 'where' exactly when its event acts on a country"},
        {cards, MakeCard(R"(where = { "Atlantis" }, event = { cells = 1 })"), "line 1: \"Atlantis\" adds no country"},
        {cards, MakeCard("needs = 102, event = {}"), "line 1: 'needs' must name a card that has a marker"},
        {cards, MakeCard(R"(fate = "removed", marker = 20, event = { cancel = 101, cancel = 102 })"),
         "line 1: 'cancel' must name a card that has a marker"},
        {scenarios, R"(scenario { prestige = 5, funding = 5, countries = { { name = "Home", cells = 5 } } })",
         "line 1: 'cells' must lie between 0 and 4"},
        {scenarios, "scenario { prestige = 5, funding = 5, countries = {}, deck = { 101, 101 } }",
         "line 1: the deck names card 101, which is no card or is named twice"},
        {scenarios, "scenario { prestige = 5, funding = 5, countries = {}, deck = { 102 } }",
         "line 1: the deck names card 102, which is no card or is named twice"},
        {scenarios, R"(scenario { prestige = 5, funding = 5, countries = {}, rolls = { "Atlantis" } })",
         "line 1: there is no country \"Atlantis\""},
    };
    // A new SmallWorld for each case keeps one broken script from spoiling the next.
    for (const auto& [file, text, error] : cases) {
        SmallWorld world;
        world.scripts[file] = text;
        EXPECT_THAT([&] { world.Load(); }, testing::ThrowsMessage<WorldError>(file + ", " + error));
    }
}

TEST(WorldTest, WithoutOneOfItsScriptsTheLibrarySaysSoAndStartsNoGame) {
    const test::TemporaryFolder folder;
    // Working on a copy leaves the real script folder whole for the other tests.
    std::filesystem::copy(GetScriptFolder(), folder.GetPath());
    std::filesystem::remove(folder / "kestrovan_cards.lua");

    // Capturing has to begin before the driver is built, as its constructor already loads the
    // scripts and reports the fault. EndsWith leaves open what precedes the file name, such as the
    // temporary path.
    testing::internal::CaptureStderr();
    GameDriver driver(folder.GetPath());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::EndsWith("kestrovan_cards.lua cannot be read.\n"));
    EXPECT_THAT(driver.debugLines, ElementsAre(HasSubstr("kestrovan_cards.lua cannot be read")));

    // After the failed load a start is ignored: no event arrives, and a country name finds
    // nothing, which the lookup reports as 0.
    driver.Start();
    EXPECT_THAT(driver.Pump(), testing::IsEmpty());
    EXPECT_EQ(entry::GetInstanceID(InstanceType::Country, "Pakistan"), 0);

    // Initializing again with the complete folder must be enough to recover, without a new driver.
    entry::Initialize(GetScriptFolder().c_str(), 1);
    driver.Start();
    EXPECT_THAT(driver.Pump(), testing::SizeIs(1));
}

TEST(WorldTest, KnowsTheNamesThatTheTutorialsAndTheGalleryUseBeforeAnyGame) {
    // Start is deliberately not called: building the driver must be enough for the lookups.
    const GameDriver driver;
    for (const char* name : {"Afghanistan",    "Algeria/Tunisia",
                             "Benelux",        "Canada",
                             "Caucasus",       "Central Asia",
                             "China",          "Eastern Europe",
                             "Egypt",          "France",
                             "Germany",        "Gulf States",
                             "India",          "Indonesia/Malaysia",
                             "Iran",           "Iraq",
                             "Israel",         "Italy",
                             "Jordan",         "Kenya/Tanzania",
                             "Lebanon",        "Libya",
                             "Morocco",        "Pakistan",
                             "Philippines",    "Russia",
                             "Saudi Arabia",   "Scandinavia",
                             "Serbia",         "Somalia",
                             "Spain",          "Sudan",
                             "Syria",          "Thailand",
                             "Troop Track",    "Turkey",
                             "United Kingdom", "United States",
                             "Yemen"})
        EXPECT_NE(entry::GetInstanceID(InstanceType::Country, name), 0) << name;
    EXPECT_EQ(entry::GetInstanceID(InstanceType::Card, "Velmora"), 157);
    EXPECT_EQ(entry::GetInstanceID(InstanceType::Card, "Tharnveil"), 148);
    // The same name was found as a country above, so this 0 shows that the lookup keeps the
    // instance types apart.
    EXPECT_EQ(entry::GetInstanceID(InstanceType::Card, "Pakistan"), 0);

    const auto card = Ask<GameData::CardData>(entry::GetCardDataByName, "Ozmirel").value();
    EXPECT_EQ(card.card_instance_id, 192);
    EXPECT_EQ(card.card_type, 1);
    EXPECT_EQ(card.card_template.GetText(), "Card092");
    // A null name must give an empty answer, not a crash.
    EXPECT_FALSE(Ask<GameData::CardData>(entry::GetCardDataByName, nullptr));
}

TEST(WorldTest, HoldsTheCardsOfTheTutorialsWithTheOperationsThatTheySpend) {
    const World world = LoadWorld(GetScriptsIn(GetScriptFolder()));
    // Maps a card ID to the fewest operations it must have. These are lower bounds: card 135
    // passes with 3 or more and fails with 2.
    const std::map<int, int> leastOps = {{104, 1}, {115, 1}, {122, 2}, {128, 2}, {129, 1}, {135, 3}, {139, 1}, {142, 1},
                                         {148, 1}, {157, 1}, {163, 1}, {165, 1}, {172, 1}, {175, 1}, {178, 3}, {185, 3},
                                         {192, 1}, {195, 3}, {200, 1}, {204, 1}, {206, 1}, {214, 3}};
    for (const auto& [id, ops] : leastOps) {
        const Card* card = world.Find(static_cast<CardId>(id));
        // The pointer is tested first, so a card that is not found fails with its ID and the loop
        // goes on to the rest.
        EXPECT_TRUE(card && card->ops >= ops) << id;
    }
}

} // namespace
} // namespace standin
