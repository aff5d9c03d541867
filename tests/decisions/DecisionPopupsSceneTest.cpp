/*
 * Opens the popups, decision views and trays of the in-game scene one at a time and checks that
 * each lies on the screen with its texts in place. A table of cases pairs the key under which the
 * scene registers a window with a function that opens it, mostly by feeding the game the events
 * that would fill it. One test compares the table with what the scene registers, so a new window
 * without a case fails. The parameterised test then opens each case in a fresh game on each screen
 * size, saves a screenshot and looks for faults. Two further tests check the outline and the name
 * of the country that a popup shows.
 */
#include "board/DecisionViews.h"
#include "board/cards/KestrovanCard.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/map/CountryShapeGraphic.h"
#include "board/tokens/KestrovanToken.h"
#include "board/trays/BoardTray.h"
#include "decisions/operations/OperationsOverlayTray.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/decisions/DecisionSceneFixture.h"
#include "tests/player/ScreenFaults.h"

#include <filesystem>
#include <functional>
#include <set>

namespace kestrovan::test {
namespace {

using engine::SceneObject;

// The name ends up in both the test's name and the screenshot's file name.
struct ScreenSize {
    engine::Vector2 screen;
    const char* name;
};

// All three are 16:9, so the cases vary in size and not in proportion.
constexpr ScreenSize k_screens[] = {{{1920, 1080}, "1920x1080"}, {{1600, 900}, "1600x900"}, {{1280, 720}, "1280x720"}};

/// The name under which the scene registers what the player can open: a popup by its slot, any other decision view
/// and every tray by its object's path.
std::string PopupKey(EPopups slot) {
    // The key holds the slot's number, so slot 3 gives "popup 3".
    return "popup " + std::to_string(static_cast<int>(slot));
}
// The result has the form "tray /Tray Canvas/Log Tray". The cases write such keys out by hand, so
// renaming or moving an object in the scene means changing its case too.
std::string PathKey(const char* kind, const SceneObject& object) {
    return std::string(kind) + " " + object.GetPath();
}

// A parent is visited before its children, and inactive objects are visited like the others, so a
// caller that wants only visible ones has to test for that itself.
void Visit(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (const auto& child : object.GetChildren())
        Visit(*child, visit);
}

// Covers the active scene only, root by root in index order, which makes the first match of a
// search the same on each run over the same scene.
void VisitScene(engine::Engine& engine, const std::function<void(SceneObject&)>& visit) {
    const engine::Scene& scene = engine.GetScenes().GetActiveScene();
    for (int root = 0; root < scene.GetRootCount(); ++root)
        Visit(*scene.GetRoot(root), visit);
}

/// The in-game scene of a game of the stand-in's own rules, drawn on a screen of the given size. The decisions reach
/// the controller as the library's events would.
class InGameWindows : public DecisionSceneFixture {
public:
    // Each instance is a complete game of its own, so a window opened in one test cannot show in
    // another.
    explicit InGameWindows(engine::Vector2 screen) : DecisionSceneFixture(standin::TestMode::Game, screen) {
        // Only the frame of the screenshot is drawn.
        m_engine.GetServices().Get<engine::Backend>().SetPresenting(false);
        AddOperationsOverlays();
        OpenLoadedGame();
        m_engine.Step(5);
    }

    // Turns presenting on, runs the one frame that gets drawn and saves it. Presenting stays on
    // afterwards, so this belongs after the frames that need no picture.
    void TakeScreenshot(const std::filesystem::path& file) {
        m_engine.GetServices().Get<engine::Backend>().SetPresenting(true);
        m_engine.Step();
        // Does nothing when the folder is already there, so cases can share it.
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(m_engine.GetServices().Get<engine::Backend>().SaveScreenshot(file)) << file;
    }

    // The empty body lets tests create the fixture as an ordinary local object.
    void TestBody() override {}

    using DecisionSceneFixture::GetHost;
    using DecisionSceneFixture::GetLibrary;
    using DecisionSceneFixture::m_engine;
    using DecisionSceneFixture::m_game;

    // Packs the events into one block of bytes and feeds it to the game's event buffer until it is
    // used up. Frames run only after the last event, so events passed together take effect with no
    // frame between them, unlike those of separate calls.
    template <class... Events>
    void Deliver(const Events&... events) {
        const std::vector<std::byte> bytes = ::test::FrameEvents(events...);
        std::span<const std::byte> rest = bytes;
        // HandleEvent returns how many bytes it took. With events of 20 and 12 bytes, the first
        // call leaves 12, the second leaves none, and the empty rest ends the loop. A return of 0
        // ends it too, so an event the buffer does not take cannot loop forever.
        while (const std::size_t size = rest.empty() ? 0 : m_game->GetGameEventBuffer().HandleEvent(rest))
            rest = rest.subspan(size);
        m_engine.Step(3);
    }

    // An unknown name is recorded as a failure and gives 0 instead of a null dereference, so the
    // case runs on to its end.
    std::int32_t CountryID(std::string_view name) {
        KestrovanCountry* country = m_game->GetCountryManager()->GetCountryByName(name);
        EXPECT_NE(country, nullptr) << name;
        return country ? country->GetCountryInstanceID() : 0;
    }

    /// The first cards of the board, by their instance ids.
    std::vector<std::int32_t> CardIDs(std::size_t count) {
        // Holds at most count ids in visiting order, and fewer when the scene has fewer cards with
        // a positive id, so callers must not count on the full number.
        std::vector<std::int32_t> ids;
        VisitScene(m_engine, [&](SceneObject& object) {
            const auto* card = object.GetComponent<KestrovanCard>();
            if (card && ids.size() < count && card->GetCardInstanceID() > 0)
                ids.push_back(card->GetCardInstanceID());
        });
        return ids;
    }

    // The slot must be filled in the scene, because its popup is used without a null test.
    SceneObject& PopupObject(EPopups slot) { return GetHost().GetPopup(slot)->GetObject(); }

    /// Opens a popup slot as the controller does, from the event that fills it.
    template <class... Events>
    SceneObject* OpenPopup(EPopups slot, const Events&... events) {
        Deliver(events...);
        // A different active popup fails the test without stopping it, and the object of the
        // requested slot is returned all the same.
        EXPECT_EQ(GetHost().GetActivePopup(), slot);
        return &PopupObject(slot);
    }

    // Turns a side into a player number. If the local player has the US side, US gives
    // k_localPlayer and JIHADIST gives k_opponent, so cases can name a side without knowing who
    // plays it.
    std::int32_t PlayerOf(EPlayer side) {
        return GetLibrary().GetLocalPlayerFaction() == side ? k_localPlayer : k_opponent;
    }
};

/// What a case opens, and the object that must lie inside the window with every text in its place.
struct WindowCase {
    // Must equal the key that FindRegistered builds. A second case for the same window adds "
    // aside", which the window test cuts off before looking the key up.
    std::string key;
    // Has to be unique, since it names both the test and its screenshot.
    std::string name;
    // Returns the object to measure, which may be only a part of the window, or null when it could
    // not be opened, which fails the test.
    std::function<SceneObject*(InGameWindows&)> open;
};

// The figures are the same for each step; only the step number differs.
GameEvent::EndTurn EndTurnStep(std::int32_t step) {
    return {.stepNumber = step,
            .fundingChange = -3,
            .prestigeChange = 7,
            .newFunding = 5,
            .newPrestige = 12,
            .cardsDrawnJihad = 9,
            .cardsDrawnUSA = 8,
            .resourceResetFlags = 1};
}

// The six steps go in as one delivery, so the popup is first drawn up with all of them in place.
SceneObject* OpenEndTurn(InGameWindows& game) {
    return game.OpenPopup(EPopups::END_TURN, EndTurnStep(1), EndTurnStep(2), EndTurnStep(3), EndTurnStep(4),
                          EndTurnStep(5), EndTurnStep(6));
}

// Plays an operation to the overlay of the given side: one opening event, then one event for each
// target country. Returns null if that overlay is missing.
SceneObject* OpenOperation(InGameWindows& game, EPlayer side, SelectionHint operation,
                           std::initializer_list<const char*> countries) {
    using Display = GameEvent::OperationsDisplay;
    const auto player = static_cast<std::uint32_t>(game.PlayerOf(side));
    // Takes the event by value and fills in what all events of the operation share, so the calls
    // below list only what differs.
    const auto step = [&](std::int32_t code, Display display) {
        display.operations_player_index = player;
        display.operations_type = static_cast<std::int32_t>(operation);
        // The step code sits in the low bits beside a fixed bit 16: code 1 is sent as 0x10001 and
        // code 2 as 0x10002.
        display.operations_event = code | 0x10000;
        return display;
    };
    game.Deliver(step(1, {.operations_points = 3, .available_cells = 2}));
    std::int32_t row = 0;
    for (const char* country : countries) {
        // Rows count from 0 and the roll is one more, so Iraq, Saudi Arabia and Pakistan get rows
        // 0, 1, 2 and rolls 1, 2, 3.
        game.Deliver(step(2, {.target_country_index = row,
                              .target_country_instance_id = game.CountryID(country),
                              .target_country_roll_value = row + 1}));
        ++row;
    }
    // The two getters return different types, so both are cast to Component to give the
    // conditional one type. A cast from null stays null.
    const auto* overlay =
        side == EPlayer::US ? dynamic_cast<const engine::Component*>(game.m_game->GetOperationsOverlayUS().Get())
                            : dynamic_cast<const engine::Component*>(game.m_game->GetOperationsOverlayJihadist().Get());
    return overlay ? &overlay->GetObject() : nullptr;
}

// Shows the panel, starts the reassessment and then places the cards, in that order. An empty
// handle gives null, which the window test reports as a failure.
SceneObject* OpenReassessment(InGameWindows& game, const engine::Handle<ReassessmentPanelView>& panel) {
    if (!panel)
        return nullptr;
    panel->ShowPanel();
    panel->StartReassessment(2);
    const std::vector<std::int32_t> cards = game.CardIDs(2);
    // Goes by the number of cards found, so a scene with only one fills slot 0 and leaves slot 1
    // empty.
    for (std::size_t slot = 0; slot < cards.size(); ++slot)
        panel->PlaceCard(cards[slot], static_cast<std::int32_t>(slot), 2);
    game.m_engine.Step(30);
    // A cast to a reference throws on a mismatch, so this line cannot yield null.
    return &dynamic_cast<engine::Component&>(*panel).GetObject();
}

// Opens the tray by the object's name. The search does not stop at a match: trays that share the
// name are all opened, and the last one is returned.
SceneObject* OpenTray(InGameWindows& game, std::string_view name) {
    SceneObject* found = nullptr;
    VisitScene(game.m_engine, [&](SceneObject& object) {
        auto* tray = object.GetComponent<TrayToggle>();
        if (tray && object.GetName() == name) {
            tray->SetTrayState(true);
            found = &object;
        }
    });
    game.m_engine.Step(30);
    const auto* tray = found ? found->GetComponent<BoardTray>() : nullptr;
    // A BoardTray is measured by its content; any other tray, or one without content, by the
    // object itself. Null means that no tray has the name.
    return tray && tray->m_Content ? tray->m_Content.Get() : found;
}

// Only builds the table. The functions run later, each with a game passed in by the test, so they
// must not hold on to anything from here by reference.
std::vector<WindowCase> MakeCases() {
    std::vector<WindowCase> cases;
    const auto popup = [&](EPopups slot, std::string name, std::function<SceneObject*(InGameWindows&)> open) {
        cases.push_back({PopupKey(slot), std::move(name), std::move(open)});
    };
    popup(EPopups::COUNTRY_TEST, "country-test", [](InGameWindows& game) {
        // The shifts bind tighter than the ors, so the value packs 1, 3 and 2 into successive
        // groups of four bits: 1 + 48 + 512 = 561, or 0x231.
        return game.OpenPopup(EPopups::COUNTRY_TEST,
                              GameEvent::CountryTest{game.CountryID("Saudi Arabia"), 1 | 3 << 4 | 2 << 8, 0});
    });
    // No event is sent here: the view is filled directly, and then the host is told to show the
    // slot. Filling comes first so that the popup appears with its contents.
    popup(EPopups::GAME_OVER, "game-over", [](InGameWindows& game) {
        auto* view = game.PopupObject(EPopups::GAME_OVER).GetComponent<GameOverPopupView>();
        view->UpdateDisplay(game.k_localPlayer, game.k_opponent, GameOverType::END_OF_GAME);
        game.GetHost().SetPopup(EPopups::GAME_OVER);
        game.m_engine.Step(3);
        return &game.PopupObject(EPopups::GAME_OVER);
    });
    popup(EPopups::PRESTIGE_ROLL, "prestige-roll", [](InGameWindows& game) {
        // Packed in groups of four bits again: 6 and 7 give 0x76, and 5, 2 and 5 give 0x525.
        return game.OpenPopup(EPopups::PRESTIGE_ROLL, GameEvent::PrestigeRoll{6 | 7 << 4, 1, 5 | 2 << 4 | 5 << 8});
    });
    popup(EPopups::END_TURN, "end-turn", OpenEndTurn);
    // A second case for the end-of-turn slot. It returns the tab and not the popup, because the
    // rest of the frame is meant to lie outside the screen by then.
    cases.push_back({PopupKey(EPopups::END_TURN) + " aside", "end-turn-aside", [](InGameWindows& game) {
                         // The frame slides off the bottom edge, but its tab stays in sight.
                         SceneObject* tab = OpenEndTurn(game)->FindChild("Button Hide");
                         game.m_engine.Click(*tab);
                         EXPECT_EQ(game.GetHost().GetHiddenPopup(), EPopups::END_TURN);
                         return tab;
                     }});
    popup(EPopups::COVERT_ACTION, "covert-action", [](InGameWindows& game) {
        return game.OpenPopup(EPopups::COVERT_ACTION, GameEvent::CovertAction{game.CountryID("Iraq"), 4});
    });
    popup(EPopups::LEAK, "leak", [](InGameWindows& game) {
        // The controller opens it only once the leak's options are offered, which this game never does.
        const std::vector<std::int32_t> cards = game.CardIDs(1);
        auto* view = game.PopupObject(EPopups::LEAK).GetComponent<LeakPopupView>();
        // Falls back to id 0 when the scene has no card, so the popup is still filled and shown.
        view->UpdateDisplay(*game.m_game, cards.empty() ? 0u : static_cast<std::uint32_t>(cards[0]));
        game.GetHost().SetPopup(EPopups::LEAK);
        game.m_engine.Step(3);
        return &game.PopupObject(EPopups::LEAK);
    });
    popup(EPopups::POSTURE_SELECT, "posture-choice", [](InGameWindows& game) {
        return game.OpenPopup(EPopups::POSTURE_SELECT, GameEvent::SelectPosture{game.CountryID("Scandinavia"), 0});
    });
    popup(EPopups::ANNOUNCE_RESHUFFLE, "reshuffle", [](InGameWindows& game) {
        return game.OpenPopup(EPopups::ANNOUNCE_RESHUFFLE, GameEvent::ShuffledDiscardIntoDeck{2});
    });
    popup(EPopups::TOKEN_HELP, "token-help", [](InGameWindows& game) -> SceneObject* {
        // As the player asks for it: a right click on a counter of the map.
        SceneObject* counter = nullptr;
        // Takes the first counter that is visible and lies somewhere below a country, which leaves
        // out counters elsewhere on the board.
        VisitScene(game.m_engine, [&](SceneObject& object) {
            if (!counter && object.GetComponent<KestrovanToken>() && object.IsActiveInHierarchy() &&
                object.FindInParents<KestrovanCountry>())
                counter = &object;
        });
        if (!counter)
            return nullptr;
        // The click goes to a point on the screen and not to the object, so it passes through the
        // same hit test as a player's.
        game.m_engine.Click(engine::RectTransform::Of(*counter).GetScreenBounds().Center(),
                            engine::PointerButton::Right);
        game.m_engine.Step(3);
        EXPECT_EQ(game.GetHost().GetActivePopup(), EPopups::TOKEN_HELP);
        return &game.PopupObject(EPopups::TOKEN_HELP);
    });
    // The four country tests come between the events with 1 and 2. Each is delivered alone, so
    // three frames run after each of them.
    popup(EPopups::SETUP_MISSION_ACCOMPLISHED, "mission-accomplished", [](InGameWindows& game) {
        game.Deliver(GameEvent::MissionAccomplished{1});
        for (const char* country : {"Scandinavia", "Eastern Europe", "India", "Caucasus"})
            game.Deliver(GameEvent::CountryTest{game.CountryID(country), 2 | 4 << 4 | 1 << 8, 0});
        game.Deliver(GameEvent::MissionAccomplished{2});
        return &game.PopupObject(EPopups::SETUP_MISSION_ACCOMPLISHED);
    });
    // The path must match the object's full path in the scene, as it becomes the key without
    // further change.
    const auto view = [&](std::string path, std::string name, std::function<SceneObject*(InGameWindows&)> open) {
        cases.push_back({"view " + path, std::move(name), std::move(open)});
    };
    view("/Game Canvas/Operations Overlay Jihadist", "jihadist-overlay", [](InGameWindows& game) {
        return OpenOperation(game, EPlayer::JIHADIST, SelectionHint::Recruit, {"Iraq", "Saudi Arabia", "Pakistan"});
    });
    view("/Game Canvas/Operations Overlay US", "us-overlay", [](InGameWindows& game) {
        return OpenOperation(game, EPlayer::US, SelectionHint::WarOfIdeas, {"Iraq", "Saudi Arabia"});
    });
    view("/Game Canvas/Reassessment US", "reassessment-us",
         [](InGameWindows& game) { return OpenReassessment(game, game.m_game->GetRefs().m_ReassessmetPopup_Usa); });
    view("/Game Canvas/Reassessment Jihadist", "reassessment-jihadist", [](InGameWindows& game) {
        return OpenReassessment(game, game.m_game->GetRefs().m_ReassessmetPopup_Jihadist);
    });
    view("/Game Canvas/Hotseat Overlay", "hotseat", [](InGameWindows& game) -> SceneObject* {
        // A long player name makes the text need much room, which is what the check for faults
        // then measures.
        game.m_game->GetRefs().m_HotseatScreen->SetData("Annabel Wintersmith-Okonkwo", 3, EPlayer::US);
        game.m_game->GetRefs().m_HotseatScreen->SetIsVisible(true);
        game.m_engine.Step(3);
        return game.m_engine.GetScenes().GetActiveScene().Find("/Game Canvas/Hotseat Overlay/Hotseat Screen");
    });
    // The log tray is registered both as a view and as a tray, so it has this case, which opens it
    // through its switch, and another among the trays below.
    view("/Tray Canvas/Log Tray", "text-log", [](InGameWindows& game) -> SceneObject* {
        auto* tray = dynamic_cast<BoardTray*>(game.m_game->GetRefs().m_Log_Tray.Get());
        game.m_engine.Click(tray->m_Switch->GetObject());
        game.m_engine.Step(3);
        return tray->m_Content->FindChild("Window");
    });
    const auto tray = [&](std::string path, std::string name) {
        // Keeps what follows the last slash: "/Tray Canvas/Hand Tray" becomes "Hand Tray". The
        // closure copies it, since this local is gone when the case runs.
        const std::string object = path.substr(path.rfind('/') + 1);
        cases.push_back(
            {"tray " + path, std::move(name), [object](InGameWindows& game) { return OpenTray(game, object); }});
    };
    tray("/Tray Canvas/Log Tray", "log-tray");
    tray("/Tray Canvas/Hand Tray", "hand-tray");
    tray("/Tray Canvas/Discard Pile Tray", "discard-tray");
    tray("/Tray Canvas/Removed Cards Tray", "removed-tray");
    // Written out in full because the tray helper opens a tray, while this case starts from an
    // overlay already showing and closes its tray.
    cases.push_back({"tray /Game Canvas/Operations Overlay US/Overlay Tray", "us-overlay-tray-closed",
                     [](InGameWindows& game) -> SceneObject* {
                         // Closed, the tray leaves the switch that opens it again in sight.
                         SceneObject* overlay = OpenOperation(game, EPlayer::US, SelectionHint::WarOfIdeas, {"Iraq"});
                         SceneObject* root = overlay ? overlay->FindChild("Overlay Root") : nullptr;
                         SceneObject* traySwitch =
                             root ? root->FindChild(OperationsOverlayTray::k_switchName) : nullptr;
                         if (!traySwitch)
                             return nullptr;
                         game.m_engine.Click(*traySwitch);
                         game.m_engine.Step(2);
                         // Confirms that the click closed the tray; otherwise the case would
                         // measure the open one.
                         EXPECT_FALSE(root->FindChild("Frame")->IsActiveInHierarchy());
                         return root;
                     }});
    return cases;
}

// The table is built on the first call and then kept. Tests are parameterised by index into it, so
// the order must stay the same for the whole run.
const std::vector<WindowCase>& GetCases() {
    static const std::vector<WindowCase> cases = MakeCases();
    return cases;
}

/// What the scene registers that the player can open.
std::set<std::string> FindRegistered(InGameWindows& game) {
    std::set<std::string> registered;
    // Slot 0 and COUNT are left out, and slots for which the host has no popup are passed over.
    for (int slot = 1; slot < static_cast<int>(EPopups::COUNT); ++slot) {
        if (game.GetHost().GetPopup(static_cast<EPopups>(slot)))
            registered.insert(PopupKey(static_cast<EPopups>(slot)));
    }
    VisitScene(game.m_engine, [&](SceneObject& object) {
        // Popups are already listed by their slot, so they are kept from appearing a second time
        // under their path.
        if (object.GetComponent<DecisionView>() && !object.GetComponent<Popup_Base>())
            registered.insert(PathKey("view", object));
        // A separate test and not an else, so an object that is both a view and a tray gets two
        // keys and needs a case for each.
        if (object.GetComponent<TrayToggle>())
            registered.insert(PathKey("tray", object));
    });
    return registered;
}

// Strikes each case's key from the registered ones; whatever is left has no case. Keys that the
// scene does not register, such as the one with " aside", strike nothing.
TEST(InGameWindowCases, CoverEveryPopupViewAndTrayThatTheSceneRegisters) {
    InGameWindows game({1920, 1080});
    std::set<std::string> uncovered = FindRegistered(game);
    for (const WindowCase& each : GetCases())
        uncovered.erase(each.key);
    EXPECT_THAT(uncovered, testing::IsEmpty()) << "each needs a case in this file";
}

TEST(InGameCountryBlock, DrawsTheOutlineOfTheCountryThatAPopupShows) {
    InGameWindows game({1280, 720});
    const auto outlines = [&](EPopups slot) {
        std::vector<std::string> names;
        const SceneObject* place = game.PopupObject(slot).FindChild("Country Outline");
        for (const auto& child : place->GetChildren())
            names.push_back(child->GetComponent<CountryShapeGraphic>()->GetCountryName());
        return names;
    };
    game.Deliver(GameEvent::CountryTest{game.CountryID("Saudi Arabia"), 1 | 3 << 4 | 2 << 8, 0});
    // The second event goes to the same popup, so the outline of the first country has to be
    // replaced and not joined by another.
    game.Deliver(GameEvent::CountryTest{game.CountryID("Iraq"), 1 | 3 << 4 | 2 << 8, 0});
    EXPECT_THAT(outlines(EPopups::COUNTRY_TEST), testing::ElementsAre("Iraq"));
    game.GetHost().SetPopup(EPopups::NONE);
    // Country id 0 stands for no country, and the popup must then leave the outline's place empty.
    game.Deliver(GameEvent::CovertAction{0, 4});
    EXPECT_THAT(outlines(EPopups::COVERT_ACTION), testing::IsEmpty()) << "no country, no outline";
}

TEST(InGameCountryBlock, KeepsTheNameInThePopupsInkWhateverTheCountrysTravelColour) {
    InGameWindows game({1280, 720});
    const auto name = [&](EPopups slot) -> engine::Graphic& {
        return *game.PopupObject(slot).FindChild("Country Name")->GetComponent<engine::Graphic>();
    };
    // Read before any event fills the popup, so it is the colour the popup was built with.
    const engine::Color ink = name(EPopups::COUNTRY_TEST).GetColor();
    const std::int32_t iraq = game.CountryID("Iraq");
    // The test proves something only if Iraq has a travel colour that could leak into the popup,
    // so this is asserted first.
    ASSERT_EQ(game.m_game->GetCountryManager()->GetCountryByInstanceID(iraq)->GetTravelColorIndexDestination(),
              KestrovanToken::k_travelArriving);
    game.Deliver(GameEvent::CountryTest{iraq, 1 | 3 << 4 | 2 << 8, 0});
    EXPECT_EQ(name(EPopups::COUNTRY_TEST).GetColor(), ink);
    game.GetHost().SetPopup(EPopups::NONE);
    game.Deliver(GameEvent::CovertAction{iraq, 4});
    EXPECT_EQ(name(EPopups::COVERT_ACTION).GetColor(), ink);
}

using WindowParam = std::tuple<std::size_t, ScreenSize>;

class InGameWindow : public testing::TestWithParam<WindowParam> {};

TEST_P(InGameWindow, LiesInsideTheWindowWithEveryTextInItsPlace) {
    const auto& [index, size] = GetParam();
    const WindowCase& tested = GetCases()[index];
    InGameWindows game(size.screen);
    // Cuts the suffix off, so "popup 4 aside" is looked up as "popup 4". Without a suffix find
    // returns npos and the whole key stays. A window that the scene lacks is skipped, not failed.
    if (!FindRegistered(game).contains(tested.key.substr(0, tested.key.find(" aside"))))
        GTEST_SKIP() << tested.key << " is not in the scene yet";
    SceneObject* root = tested.open(game);
    ASSERT_NE(root, nullptr) << tested.key;
    game.m_engine.Step(2);
    // Asserted before measuring, because bounds of a hidden window would say nothing about what
    // the player sees.
    ASSERT_TRUE(root->IsActiveInHierarchy()) << tested.key;

    // Saved ahead of the check, so a case with faults still leaves its picture, for example
    // end-turn-aside-1280x720.png.
    game.TakeScreenshot(std::filesystem::current_path() / "screenshots" / "ingame" /
                        (tested.name + "-" + size.name + ".png"));
    EXPECT_THAT(player::FindScreenFaults(*root, {0, 0, size.screen.x, size.screen.y}), testing::IsEmpty())
        << tested.key;
}

// Pairs each case with each screen: 22 cases on 3 screens make 66 tests.
INSTANTIATE_TEST_SUITE_P(EveryCase, InGameWindow,
                         testing::Combine(testing::Range<std::size_t>(0, GetCases().size()),
                                          testing::ValuesIn(k_screens)),
                         [](const testing::TestParamInfo<WindowParam>& tested) {
                             std::string name =
                                 GetCases()[std::get<0>(tested.param)].name + "_" + std::get<1>(tested.param).name;
                             // Gtest does not accept hyphens in test names, so us-overlay on the
                             // smallest screen becomes us_overlay_1280x720.
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
} // namespace kestrovan::test
