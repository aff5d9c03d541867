#include "decisions/popups/DetailsPopup_GameOver.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "decisions/popups/OnlinePlayerRatingPopupView.h"
#include "engine/storage/Files.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/UILocalizedText.h"
#include "library/saves/SaveFiles.h"
#include "shell/ProfileManager.h"
#include "tests/decisions/DecisionSceneFixture.h"
#include "tests/support/ShownText.h"

namespace kestrovan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Both avatar indexes get the same number. An avatar of 0 stands for a seat without one, which the
// booking of results skips.
GamePlayerInfo Player(std::int32_t id, EPlayer side, std::uint16_t avatar, std::string_view name) {
    return {.userID = static_cast<std::uint32_t>(id),
            .faction = static_cast<std::uint32_t>(side),
            .avatarIndex0 = avatar,
            .avatarIndex1 = avatar,
            .displayName = DisplayName(name)};
}

class GameOverPopup : public DecisionSceneFixture {
protected:
    GameOverPopup() {
        OpenLoadedGame();
        m_popup = &GetPopup<DetailsPopup_GameOver>(EPopups::GAME_OVER);
    }

    // Each answer is filed under the player's own id, so the popup finds either one whichever it
    // asks for first. The parameter names carry no weight here: who won is decided by the ids
    // given to UpdateDisplay, and some tests pass the local player first even when he loses.
    void SetPlayers(const GamePlayerInfo& winner, const GamePlayerInfo& loser) {
        m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo, winner, static_cast<std::int32_t>(winner.userID));
        m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo, loser, static_cast<std::int32_t>(loser.userID));
    }

    /// The blocks of the summary that show, by their objects' names.
    std::vector<std::string> GetShownBlocks() const {
        // The names come out in the order of the list below, not in the order in which blocks were
        // switched on, so an expectation with several names would have to follow it.
        std::vector<std::string> shown;
        for (const DetailsPopup_GameOver::Block* block :
             {&m_popup->m_resJihadist, &m_popup->m_resUS, &m_popup->m_govJihadist, &m_popup->m_govUS, &m_popup->m_WMD,
              &m_popup->m_noCells, &m_popup->m_deckReshuffleHuman, &m_popup->m_deckReshuffleBot}) {
            if (block->root->IsActiveSelf())
                shown.push_back(block->root->GetName());
        }
        return shown;
    }

    std::vector<std::string> TakeLibraryCalls() {
        std::vector<std::string> calls;
        for (std::string& call : m_standIn.TakeCalls()) {
            if (call.starts_with("ExitCurrentGame") || call.starts_with("NetworkForfeitGame") ||
                call.starts_with("NetworkRematchGame"))
                calls.push_back(std::move(call));
        }
        return calls;
    }

    // Not owned: the popup belongs to the scene that OpenLoadedGame sets up, so the pointer is
    // fetched after that call.
    DetailsPopup_GameOver* m_popup = nullptr;
};

struct EndTypeCase {
    GameOverType type;
    std::vector<std::string> blocks;
};

TEST_F(GameOverPopup, ShowsTheBlockOfEachEndTypeAndNoOther) {
    SetPlayers(Player(k_localPlayer, EPlayer::US, 1, "Ann"), Player(k_opponent, EPlayer::JIHADIST, 1, "Bob"));
    // The rows run in order on one popup, so each of them also proves that the block of the row
    // before was hidden again. The last two rows depend on this order, as they expect what the
    // bot's row left showing.
    const EndTypeCase cases[] = {
        {GameOverType::RESOURCES_JIHADIST, {"Jihadist Resources"}},
        {GameOverType::RESOURCES_US, {"US Resources"}},
        {GameOverType::GOVERNANCE_JIHADIST, {"Jihadist Governance"}},
        {GameOverType::GOVERNANCE_US, {"US Governance"}},
        {GameOverType::WMD_PLOT_JIHADIST, {"WMD"}},
        {GameOverType::CELLS_ELIMINATED_US, {"No Cells"}},
        {GameOverType::END_OF_GAME, {"End Of Deck"}},
        {GameOverType::END_OF_GAME_JIHAD_BOT, {"End Of Deck Bot"}},
        // These change no block: the last one's stays.
        {GameOverType::Forfeit, {"End Of Deck Bot"}},
        {GameOverType::None, {"End Of Deck Bot"}},
    };
    for (const EndTypeCase& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        m_popup->UpdateDisplay(k_localPlayer, k_opponent, test.type);
        EXPECT_EQ(GetShownBlocks(), test.blocks);
        // The winner stays the same in every row, even where the end type names the Jihadist side:
        // side and name come from the record of the winning id, not from the type.
        EXPECT_TRUE(m_popup->IsWinnerUSA());
        EXPECT_EQ(m_popup->m_WinnerName->GetText(), "Ann");
    }
}

// The wording depends on the seats. With one person at the screen the result speaks to that
// person; in a hot-seat game it names the winning side instead.
TEST_F(GameOverPopup, SaysWhetherThePlayerWonForEachSeatKind) {
    struct Case {
        const char* seats;
        bool bHotseat, bOnline, bBot;
        EPlayer localSide;
        bool bLocalWins;
        std::string result;
    };
    const Case cases[] = {
        {"against the AI, won", false, false, false, EPlayer::US, true, "You won."},
        {"against the AI, lost", false, false, false, EPlayer::JIHADIST, false, "You lost."},
        {"against the bot, won", false, false, true, EPlayer::JIHADIST, true, "You won."},
        {"against the bot, lost", false, false, true, EPlayer::US, false, "You lost."},
        {"online, won", false, true, false, EPlayer::US, true, "You won."},
        {"online, lost", false, true, false, EPlayer::JIHADIST, false, "You lost."},
        // Both players sit here: the side that won, whichever of them the library calls local.
        {"hot-seat, US won", true, false, false, EPlayer::US, true, "The United States side won."},
        {"hot-seat, Jihadist won", true, false, false, EPlayer::US, false, "The Jihadist side won."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.seats);
        // All three answers are set anew in each row, so a game kind from an earlier row can't
        // leak into the next.
        m_standIn.SetAnswer(EntryPoint::GetIsHotseatGame, std::int32_t{each.bHotseat});
        m_standIn.SetAnswer(EntryPoint::GetIsOnlineGame, std::int32_t{each.bOnline});
        m_standIn.SetAnswer(EntryPoint::GetIsAutomataGame, std::int32_t{each.bBot});
        // The opponent always gets the side that the local player doesn't have. In the last row
        // the local player is US and loses, so the winner is Bob on the Jihadist side and the text
        // names that side.
        const EPlayer otherSide = each.localSide == EPlayer::US ? EPlayer::JIHADIST : EPlayer::US;
        const GamePlayerInfo local = Player(k_localPlayer, each.localSide, 1, "Ann");
        const GamePlayerInfo other = Player(k_opponent, otherSide, 1, "Bob");
        SetPlayers(local, other);
        const std::int32_t winner = each.bLocalWins ? k_localPlayer : k_opponent;
        const std::int32_t loser = each.bLocalWins ? k_opponent : k_localPlayer;
        m_popup->UpdateDisplay(winner, loser, GameOverType::WMD_PLOT_JIHADIST);
        // The result is a localized text, so it is read from the label beside it once the popup is
        // open and a frame has run. The winner's name is set directly and can be read straight
        // after UpdateDisplay, as the test of the end types does.
        GetHost().SetPopup(EPopups::GAME_OVER);
        m_engine.Step();
        EXPECT_EQ(m_popup->m_ResultText->GetObject().GetComponent<engine::RichLabel>()->GetText(), each.result);
        EXPECT_EQ(m_popup->m_WinnerName->GetText(), each.bLocalWins ? "Ann" : "Bob");
    }
}

TEST_F(GameOverPopup, LabelsTheColumnsOfTheEndOfTheDeck) {
    SetPlayers(Player(k_localPlayer, EPlayer::US, 1, "Ann"), Player(k_opponent, EPlayer::JIHADIST, 1, "Bob"));
    m_popup->UpdateDisplay(k_localPlayer, k_opponent, GameOverType::END_OF_GAME);
    GetHost().SetPopup(EPopups::GAME_OVER);
    m_engine.Step();
    const engine::SceneObject& block = *m_popup->m_deckReshuffleHuman.root;
    // Paths are relative to the block's root, so the captions checked are those of this block and
    // not of the bot's.
    const auto text = [&](const char* path) {
        return block.FindChild(path)->GetComponent<engine::RichLabel>()->GetText();
    };
    EXPECT_EQ(text("Header US"), "United States");
    EXPECT_EQ(text("Header Jihad"), "Jihadist");
    EXPECT_EQ(text("Total US Caption"), "Resources in all");
    EXPECT_EQ(text("Total Jihad Caption"), "Resources in all");
    // Each column's header stands above its own list, and each total beside its caption.
    const auto bounds = [&](const char* path) {
        return engine::RectTransform::Of(*block.FindChild(path)).GetScreenBounds();
    };
    // The added 1 allows the two to overlap by less than one unit, which absorbs rounding in the
    // layout. If the left header ended at 400, the right one could start at 399.5 but not at 399.
    EXPECT_LT(bounds("Header US").Max().x, bounds("Header Jihad").Min().x + 1);
    EXPECT_NEAR(bounds("Header US").Center().x, bounds("List US").Center().x, 1);
    EXPECT_NEAR(bounds("Header Jihad").Center().x, bounds("List Jihad").Center().x, 1);
    EXPECT_LT(bounds("Total US Caption").Max().x, bounds("Total US").Min().x + 1);
    EXPECT_LT(bounds("Total Jihad Caption").Max().x, bounds("Total Jihad").Min().x + 1);
}

// The two sides have separate country lists: 40 and 41 count for the US, 42 for the Jihadist side.
// The total adds current resources, not base ones.
TEST_F(GameOverPopup, SumsTheResourcesOfEachSidesCountriesAtTheEndOfTheDeck) {
    SetPlayers(Player(k_localPlayer, EPlayer::US, 1, "Ann"), Player(k_opponent, EPlayer::JIHADIST, 1, "Bob"));
    m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<std::int32_t>{40, 41},
                        static_cast<std::int32_t>(IdList::USResourceCountries));
    m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<std::int32_t>{42},
                        static_cast<std::int32_t>(IdList::JihadistResourceCountries));
    // Despite its name, country_res_adjust takes the current value, not the difference from the
    // base. A country with base 1 and current 2 has gained 1.
    const auto country = [&](std::int32_t id, std::int32_t base, std::int32_t current) {
        GameData::CountryData data{};
        data.country_instance_id = id;
        data.country_res_base = base;
        data.country_res_adjust = current;
        data.country_name.SetText("Nowhere");
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, data, InstanceType::Country, id);
    };
    // The US total is 2 + 3 = 5, while the bases would give 1 + 3 = 4, so a sum over the wrong
    // field shows up.
    country(40, 1, 2);
    country(41, 3, 3);
    country(42, 2, 2);
    // Filled twice, as when the game over is reported again: the rows and totals are those of one fill.
    m_popup->UpdateDisplay(k_localPlayer, k_opponent, GameOverType::END_OF_GAME);
    m_popup->UpdateDisplay(k_localPlayer, k_opponent, GameOverType::END_OF_GAME);
    // If the second fill added to the first, this would be 10 and the list below would have four
    // rows.
    EXPECT_EQ(m_popup->m_deckReshuffleHuman.total->GetText(), "5");
    EXPECT_EQ(m_popup->m_deckReshuffleHuman_Resources_Jihad->GetText(), "2");
    // Stops the test here if rows are missing, since the lines below reach for rows 0 and 1.
    ASSERT_EQ(m_popup->m_deckReshuffleHuman.list->GetChildCount(), 2);
    const engine::SceneObject& first = *m_popup->m_deckReshuffleHuman.list->GetChild(0);
    // The row splits the current value into base and gain: 1 + (2 - 1). The oil mark goes with the
    // gain, so country 41, with 3 and 3, doesn't show it.
    EXPECT_EQ(first.FindChild("Resources/Value")->GetComponent<engine::RichLabel>()->GetText(), "1+1");
    EXPECT_TRUE(first.FindChild("Oil")->IsActiveSelf());
    EXPECT_FALSE(m_popup->m_deckReshuffleHuman.list->GetChild(1)->FindChild("Oil")->IsActiveSelf());
}

// Each name contains something that a label, the localization or a formatter could take for its
// own syntax: tags, a key in braces, a bare key, a percent sign. The same string is used for the
// winner and for a country, because the two reach the screen through different labels.
TEST_F(GameOverPopup, ShowsTheNamesFromTheLibraryAsTheyStand) {
    m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<std::int32_t>{40},
                        static_cast<std::int32_t>(IdList::USResourceCountries));
    // The board has no country 40, so its name is the library's.
    for (const std::string name : {"<b>Bold", "Ann</Card>", "${Key_None}", "${Key_Log}", "Key_Log", "Eve:1}%s"}) {
        SCOPED_TRACE(name);
        SetPlayers(Player(k_localPlayer, EPlayer::US, 1, name), Player(k_opponent, EPlayer::JIHADIST, 1, "Bob"));
        GameData::CountryData data{};
        data.country_instance_id = 40;
        data.country_name.SetText(name);
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, data, InstanceType::Country, 40);
        m_popup->UpdateDisplay(k_localPlayer, k_opponent, GameOverType::RESOURCES_US);
        GetHost().SetPopup(EPopups::GAME_OVER);
        m_engine.Step();

        // Compares what a reader would see, not the label's raw string, which leaves the popup
        // free to escape a name.
        EXPECT_EQ(::test::DescribeShownText(m_popup->m_WinnerName->GetText()), name);
        // One row on every pass shows that the list is emptied before it is filled again.
        ASSERT_EQ(m_popup->m_resUS.list->GetChildCount(), 1);
        const auto* shown = m_popup->m_resUS.list->GetChild(0)->FindChild("Name")->GetComponent<engine::RichLabel>();
        EXPECT_EQ(::test::DescribeShownText(shown->GetText()), name);
    }
}

/// The popup over a game of the stand-in's own, whose board has the countries of its world.
class GameOverOnTheBoard : public DecisionSceneFixture {
protected:
    // Derives from DecisionSceneFixture directly because the mode and the screen size have to go
    // to the base constructor, which GameOverPopup calls without arguments.
    GameOverOnTheBoard() : DecisionSceneFixture(standin::TestMode::Game, engine::Vector2{1280, 720}) {
        OpenLoadedGame();
        m_popup = &GetPopup<DetailsPopup_GameOver>(EPopups::GAME_OVER);
    }

    DetailsPopup_GameOver* m_popup = nullptr;
};

// The counterpart of the test with country 40: when the board does know the country, the row keeps
// a localization key instead of the name from a record.
TEST_F(GameOverOnTheBoard, ShowsABoardCountryByTheKeyOfItsName) {
    const auto& countries = m_game->GetCountryManager();
    ASSERT_TRUE(countries);
    const KestrovanCountry* iran = countries->GetCountryByName("Iran");
    ASSERT_NE(iran, nullptr);
    // The id is taken from the board itself, so the popup's lookup by id has to find this very
    // country.
    m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<std::int32_t>{iran->GetCountryInstanceID()},
                        static_cast<std::int32_t>(IdList::USResourceCountries));
    m_popup->UpdateDisplay(k_localPlayer, k_opponent, GameOverType::RESOURCES_US);
    GetHost().SetPopup(EPopups::GAME_OVER);
    m_engine.Step();
    ASSERT_EQ(m_popup->m_resUS.list->GetChildCount(), 1);
    const engine::SceneObject& name = *m_popup->m_resUS.list->GetChild(0)->FindChild("Name");
    // The key stays in the localized text while the label holds its translation; checking both
    // tells a translated name from one that was copied in as plain text.
    EXPECT_EQ(name.GetComponent<UILocalizedText>()->GetKeyText(), "${Country_Iran}");
    EXPECT_EQ(name.GetComponent<engine::RichLabel>()->GetText(), "Iran");
}

// Adds what an offline result touches: two save files on disk, their names in the ScreenManager,
// and profiles for Ann and Bob. It creates the ProfileManager, so a test that needs the store not
// to exist yet must use GameOverPopup.
class OfflineGameOver : public GameOverPopup {
protected:
    OfflineGameOver() {
        ScreenManager& screens = ScreenManager::instance(m_engine);
        m_files = SaveFiles::ForSlot(m_folder / "data", 4);
        // The content doesn't matter, because the tests only ask whether the files still exist.
        for (const auto& path : {m_files.shortFile, m_files.fullFile})
            EXPECT_TRUE(engine::WriteFile(path, engine::AsBytes(std::string_view("x")), engine::Flush::No));
        // The popup learns which files to delete from these two names. With either of them empty
        // it deletes neither file.
        screens.s_shortFilename = m_files.shortFile;
        screens.s_fullFilename = m_files.fullFile;
        ProfileManager& profiles = ProfileManager::instance(m_engine);
        profiles.Add({.name = "Ann"});
        profiles.Add({.name = "Bob"});
    }

    // Looks the entry up afresh on each call. The name must be one that the constructor added,
    // since the result is dereferenced without a check.
    OfflineProfileEntry& Profile(std::string_view name) { return *ProfileManager::instance(m_engine).GetProfile(name); }

    SaveFiles m_files;
};

TEST_F(OfflineGameOver, BooksTheResultOnceDeletesTheSaveFilesAndLeavesAfterEveryLibraryRead) {
    // The names differ from the profiles "Ann" and "Bob" in case alone, so the booking has to
    // match them without regard to case.
    SetPlayers(Player(k_localPlayer, EPlayer::US, 3, "ann"), Player(k_opponent, EPlayer::JIHADIST, 4, "BOB"));
    m_popup->UpdateDisplay(k_localPlayer, k_opponent, GameOverType::RESOURCES_US);
    // Drops the calls made while the popup was filled, so that the list checked below starts with
    // the first commit.
    m_standIn.TakeCalls();
    m_popup->OnActionButtonCommit();
    // The second press must change nothing: the counts below stay at 1 and the game is left once.
    m_popup->OnActionButtonCommit();

    EXPECT_EQ(Profile("Ann").completed, 1u);
    // The USA counters belong to the US seat and the USSR counters to the Jihadist one, so Bob's
    // defeat lands in USSR_losses.
    EXPECT_EQ(Profile("Ann").USA_wins, 1u);
    EXPECT_EQ(Profile("Bob").completed, 1u);
    EXPECT_EQ(Profile("Bob").USSR_losses, 1u);
    // The counters are unsigned, so a sum of zero means that none of the three was touched.
    EXPECT_EQ(Profile("Bob").USA_losses + Profile("Bob").USSR_wins + Profile("Ann").USSR_wins, 0u);
    EXPECT_FALSE(std::filesystem::exists(m_files.shortFile));
    EXPECT_FALSE(std::filesystem::exists(m_files.fullFile));
    ScreenManager& screens = ScreenManager::instance(m_engine);
    EXPECT_TRUE(screens.s_shortFilename.empty() && screens.s_fullFilename.empty());
    EXPECT_EQ(screens.s_onStartScreen, "Offline Games");
    const std::vector<std::string> calls = m_standIn.TakeCalls();
    ASSERT_FALSE(calls.empty());
    // Leaving has to be the last call, because whatever the popup still wants to know about the
    // game must be asked while the game is open.
    EXPECT_EQ(calls.back(), "ExitCurrentGame()");
    EXPECT_EQ(std::ranges::count(calls, std::string("ExitCurrentGame()")), 1);

    // The file holds what the store holds.
    ProfileManager& reloaded = ProfileManager::instance(m_engine);
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.GetProfile("ANN")->USA_wins, 1u);
}

// One profile fills both seats, so it gets a win for one side and a loss for the other, but a
// single completed game.
TEST_F(OfflineGameOver, CountsAProfileThatTookBothSeatsOfAHotseatGameOnce) {
    m_standIn.SetAnswer(EntryPoint::GetIsHotseatGame, std::int32_t{1});
    SetPlayers(Player(k_localPlayer, EPlayer::JIHADIST, 3, "Ann"), Player(k_opponent, EPlayer::US, 4, "Ann"));
    m_popup->UpdateDisplay(k_localPlayer, k_opponent, GameOverType::GOVERNANCE_JIHADIST);
    m_popup->OnActionButtonCommit();
    EXPECT_EQ(Profile("Ann").completed, 1u);
    EXPECT_EQ(Profile("Ann").USSR_wins, 1u);
    EXPECT_EQ(Profile("Ann").USA_losses, 1u);
    EXPECT_EQ(Profile("Bob").completed, 0u);
}

// Each player fails a different condition: Ann has a profile but avatar 0, while Carl has an
// avatar but no profile.
TEST_F(OfflineGameOver, SkipsAPlayerWithoutAvatarOrProfileAndKeepsFilesWhoseNamesAreGone) {
    SetPlayers(Player(k_localPlayer, EPlayer::US, 0, "Ann"), Player(k_opponent, EPlayer::JIHADIST, 2, "Carl"));
    // The short name is still set, yet its file is kept too: the two are deleted together or not
    // at all.
    ScreenManager::instance(m_engine).s_fullFilename.clear();
    m_popup->UpdateDisplay(k_localPlayer, k_opponent, GameOverType::RESOURCES_US);
    m_popup->OnActionButtonCommit();
    EXPECT_EQ(Profile("Ann").completed, 0u);
    EXPECT_TRUE(std::filesystem::exists(m_files.shortFile));
    EXPECT_TRUE(std::filesystem::exists(m_files.fullFile));
}

// The commit has to read the stored profiles before it books. Booking into an empty store and
// saving that would wipe out Ann's two games and lose Carl altogether.
TEST_F(GameOverPopup, AnOfflineGameOverBooksTheResultInTheProfilesOfTheFile) {
    // The file of earlier runs, which nothing of this run has read yet.
    ASSERT_EQ(m_engine.GetInstances().Find<ProfileManager>(), nullptr);
    std::vector<ProfileFile::MyProfile> stored;
    for (OfflineProfileEntry entry : {OfflineProfileEntry{.name = "Ann", .completed = 2, .USA_wins = 2},
                                      OfflineProfileEntry{.name = "Bob"}, OfflineProfileEntry{.name = "Carl"}}) {
        // Taken before the entry is moved on the next line, after which its name could no longer
        // be relied on.
        const std::int32_t hash = OfflineProfileEntry::HashString(entry.name);
        stored.push_back({.data = std::move(entry), .nameHash = hash});
    }
    const std::filesystem::path file = m_folder / "data" / ProfileFile::k_fileName;
    ASSERT_TRUE(engine::WriteFile(file, ProfileFile::Format(stored, 0), engine::Flush::No));
    SetPlayers(Player(k_localPlayer, EPlayer::US, 1, "Ann"), Player(k_opponent, EPlayer::JIHADIST, 2, "Bob"));
    m_popup->UpdateDisplay(k_localPlayer, k_opponent, GameOverType::RESOURCES_US);
    m_popup->OnActionButtonCommit();

    // Applies the expected booking to the test's own copy: Ann goes from 2 to 3 completed games
    // and wins, Bob from 0 to 1 completed game and loss, and Carl stays as he was.
    ++stored[0].data.completed;
    ++stored[0].data.USA_wins;
    ++stored[1].data.completed;
    ++stored[1].data.USSR_losses;
    const engine::Result<engine::Bytes> content = engine::ReadFile(file);
    ASSERT_TRUE(content);
    const engine::Result<ProfileFile::Contents> saved = ProfileFile::Parse(*content);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->bHeaderValid);
    // Compares the whole list, so the order of the profiles, their hashes and the untouched
    // counters must survive as well.
    EXPECT_EQ(saved->profiles, stored);
}

// Takes the place of the ratings popup. It needs both bases: Popup_Base to sit in the host's list
// of popups, and the view interface to receive the result, which it keeps as text.
class RatingsProbe final : public Popup_Base, public OnlinePlayerRatingPopupView {
public:
    void UpdateDisplay(std::int32_t winner, std::int32_t loser, bool bIsWinnerUSA) override {
        shown = fmt::format("{} {} {}", winner, loser, bIsWinnerUSA);
    }
    std::string shown;
};

TEST_F(GameOverPopup, ReportsAnOnlineForfeitBeforeTheRatingsPopupOpens) {
    m_standIn.SetAnswer(EntryPoint::GetIsOnlineGame, std::int32_t{1});
    m_standIn.SetAnswer(EntryPoint::GetCurrentGameID, std::uint32_t{77});
    // Here the local player is the one who loses, by giving up against Bob.
    SetPlayers(Player(k_opponent, EPlayer::JIHADIST, 1, "Bob"), Player(k_localPlayer, EPlayer::US, 1, "Ann"));
    auto& ratings = m_engine.CreateObject("Ratings").AddComponent<RatingsProbe>();
    // The probe has to be in its slot, and both popups have to know the host, before the commit,
    // which opens the ratings popup through that host.
    GetHost().m_Popups[static_cast<std::size_t>(EPopups::ONLINE_RATING)] = ratings;
    ratings.SetPopupManager(GetHost());
    m_popup->SetPopupManager(GetHost());
    m_popup->UpdateDisplay(k_opponent, k_localPlayer, GameOverType::Forfeit);
    EXPECT_TRUE(m_popup->m_OnlineCloseButton->IsActiveSelf());
    EXPECT_FALSE(m_popup->m_OfflineCloseButton->IsActiveSelf());
    m_standIn.TakeCalls();
    m_popup->OnActionButtonCommit();
    // ElementsAre allows no further entry, so the forfeit is reported once and the commit itself
    // doesn't leave the game. 77 is the game id answered above.
    EXPECT_THAT(TakeLibraryCalls(), ElementsAre("NetworkForfeitGame(77, 1)"));
    // The flag is false because the winner, Bob, holds the Jihadist side.
    EXPECT_EQ(ratings.shown, fmt::format("{} {} false", k_opponent, k_localPlayer));
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::ONLINE_RATING);
}

// No answer makes this an online game, so the press must end in a logged error and leave the
// current game open.
TEST_F(GameOverPopup, RefusesARematchOffline) {
    m_popup->OnRematchButtonPressed();
    EXPECT_THAT(m_engine.GetErrors(), Contains("Rematch button press while in offline game!"));
    EXPECT_THAT(TakeLibraryCalls(), Not(Contains("ExitCurrentGame()")));
}

} // namespace
} // namespace kestrovan::test
