/*
 * Checks that the controls and pieces of the in-game scene do not cover one another, at several
 * window sizes and with the log, the overlays and the popups open. A scene object builds the whole
 * game, brings it into the wanted state and hands out named screen rectangles, which are compared
 * in pairs for overlap; a hit test then tells which object really answers a click. The rectangles
 * are copies taken at the time of the call, so they have to be read again after anything that
 * moves the layout. Changes to the scene show only after the engine has stepped, which is why
 * steps follow nearly every action.
 */
#include "board/InGameScene.h"
#include "board/PumpGateReadout.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/cards/KestrovanCard.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/layout/BoardPiecesBuilder.h"
#include "board/tracks/KestrovanTrack.h"
#include "board/trays/BoardTray.h"
#include "engine/backend/Backend.h"
#include "engine/device/Screen.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/decisions/DecisionSceneFixture.h"

#include <fmt/format.h>

#include <filesystem>

namespace kestrovan {
namespace {

using engine::Rect;
using engine::SceneObject;

struct ScreenCase {
    engine::Vector2 screen;
    // Ends up in the names of screenshots and of the parameterized tests, where GoogleTest accepts
    // only letters, digits and underscores.
    const char* name;
};

constexpr ScreenCase k_small{{1280, 720}, "1280x720"};
constexpr ScreenCase k_large{{1920, 1080}, "1920x1080"};

/// A control or a piece of the board, by the name that a failure gives, where the screen shows it.
struct Placed {
    // Has to be unique among the pieces compared, as two entries with the same name are taken for
    // one piece and never reported.
    std::string name;
    Rect bounds;
    /// For a control, what a click on it reaches.
    const SceneObject* object = nullptr;
};

// Climbs the parents, counting the object itself as within. A null on either side gives false, so
// a click that reaches nothing is within no control.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    for (; object; object = object->GetParent()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

Rect BoundsOf(SceneObject& object) {
    return engine::RectTransform::Of(object).GetScreenBounds();
}

// Needs more than half a pixel in both directions, so pieces that only share an edge, or overlap
// by rounding, stand apart. A common strip 0.3 wide and 40 high is no overlap.
bool Overlap(const Rect& first, const Rect& second) {
    const Rect common = first.Intersection(second);
    return common.width > 0.5f && common.height > 0.5f;
}

/// Every pair of the two lists that overlaps, one line each.
std::vector<std::string> FindOverlaps(const std::vector<Placed>& first, const std::vector<Placed>& second) {
    std::vector<std::string> found;
    for (const Placed& one : first) {
        for (const Placed& other : second) {
            // The addresses keep an entry from being matched with itself when a list is compared
            // with itself. In that case both orders are visited, so one overlap gives two lines,
            // "a over b" and "b over a".
            if (&one != &other && one.name != other.name && Overlap(one.bounds, other.bounds))
                found.push_back(one.name + " over " + other.name);
        }
    }
    return found;
}

/// The whole in-game scene of a game of the stand-in's own rules, with the decisions and both overlays, as the program
/// builds it, on a screen of the given size.
class ControlsScene : public test::DecisionSceneFixture {
public:
    explicit ControlsScene(engine::Vector2 screen) : DecisionSceneFixture(standin::TestMode::Game, screen) {
        // Only the frames of the screenshots are drawn.
        m_engine.GetServices().Get<engine::Backend>().SetPresenting(false);
        AddOperationsOverlays();
        OpenLoadedGame();
        // The dealt cards fly into the hand.
        EXPECT_TRUE(m_engine.StepUntil([&] { return HandCards().size() >= 5; }, 2000));
        // The wait above counts active cards under the hand's object, which says nothing of where
        // they stand. These further steps let them settle before their rectangles are read.
        m_engine.Step(120);
    }

    // The tests create the scene as a local object, with a screen size of their choice, so
    // GoogleTest never runs this body; it exists because testing::Test declares it pure virtual.
    void TestBody() override {}

    // Rectangles read before the call no longer hold after it; the steps let the canvases take up
    // the new size first.
    void Resize(engine::Vector2 screen) {
        m_engine.GetServices().Get<engine::Screen>().SetMode({static_cast<int>(screen.x), static_cast<int>(screen.y)});
        m_engine.Step(3);
    }

    /// Kept under the build folder for review; compared with nothing.
    void TakeScreenshot(const std::string& name) {
        // Presenting is switched on for a single step, so that there is a drawn frame to save, and
        // off again for the steps that follow. That step also advances the game by a frame.
        auto& backend = m_engine.GetServices().Get<engine::Backend>();
        backend.SetPresenting(true);
        m_engine.Step();
        const std::filesystem::path file =
            std::filesystem::current_path() / "screenshots" / ("controls-" + name + ".png");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(backend.SaveScreenshot(file)) << file;
        backend.SetPresenting(false);
    }

    BoardTray& LogTray() {
        auto* tray = dynamic_cast<BoardTray*>(m_game->GetRefs().m_Log_Tray.Get());
        EXPECT_TRUE(tray && tray->m_Switch && tray->m_Content);
        return *tray;
    }

    /// The four switches of the trays at the left edge.
    std::vector<Placed> Switches() {
        SceneObject& log = LogTray().m_Switch->GetObject();
        std::vector<Placed> switches{{"the log's switch", BoundsOf(log), &log}};
        // A switch that the scene does not have is reported and left out, so the checks of the
        // others still run.
        for (const auto& [toggle, name] :
             {std::pair{&m_game->GetRefs().m_HandTrayToggleButton, "the hand's switch"},
              {&m_game->GetRefs().m_DiscardTrayToggleButton, "the discards' switch"},
              {&m_game->GetRefs().m_RemovedCardsTrayToggleButton, "the removed cards' switch"}}) {
            EXPECT_TRUE(*toggle) << name;
            if (*toggle)
                switches.push_back({name, BoundsOf((*toggle)->GetObject()), &(*toggle)->GetObject()});
        }
        return switches;
    }

    /// Every card in the hand, each where it shows.
    std::vector<Placed> HandCards() {
        std::vector<Placed> cards;
        for (const auto& child : m_game->GetRefs().m_LocatorLocalPlayerHand->GetObject().GetChildren()) {
            // Empty handles, hidden children and children that are no cards are passed over. No
            // object is stored, so these entries serve for overlaps but not for the check of
            // clicks.
            if (child && child->IsActiveInHierarchy() && child->GetComponent<KestrovanCard>())
                cards.push_back({"the hand's card " + child->GetName(), BoundsOf(*child)});
        }
        return cards;
    }

    /// Shows every button that the decision bar can hold at once: the four answers and a special action.
    std::vector<Placed> ShowDecisionButtons() {
        const DecisionBarRefs& bar = m_game->GetRefs().m_DecisionBar;
        const std::pair<const engine::Handle<SceneObject>*, const char*> buttons[] = {
            {&bar.m_ButtonUseReserves, "Use Reserves"}, {&bar.m_Button_Undo, "Undo"},
            {&bar.m_Button_NoAction, "No Action"},      {&bar.m_Button_EndTurn, "End Turn"},
            {&bar.m_Button_Commit, "Commit"},
        };
        // Held, the controller's refresh leaves the buttons shown for the frames that lay them out.
        m_game->PauseButtonPressed();
        // The buttons are shown whatever the game is asking for, which gives the fullest bar that
        // the layout must bear.
        for (const auto& [button, name] : buttons)
            (*button)->SetActive(true);
        m_engine.Step(2);
        // No step lies between resuming and reading the rectangles, so they are those of the
        // forced buttons. Once the engine steps again, the controller may hide the buttons, and a
        // caller that wants to click them has to do so before that.
        m_game->ResumeButtonPressed();
        std::vector<Placed> placed;
        for (const auto& [button, name] : buttons)
            placed.push_back({std::string("the button ") + name, BoundsOf(**button), button->Get()});
        return placed;
    }

    /// What lies at the bottom of the board beside the hand: the tracks' cells and the event markers' box.
    std::vector<Placed> BottomPieces() {
        std::vector<Placed> pieces;
        SceneObject* board = m_engine.GetScenes().GetActiveScene().Find(BoardPiecesBuilder::k_boardCanvasPath);
        EXPECT_TRUE(board);
        if (SceneObject* markers = board ? board->FindChild("Event Markers") : nullptr)
            pieces.push_back({"the event markers", BoundsOf(*markers)});
        // Each cell is a piece of its own, not the track as a whole, so a button may stand in a
        // gap between cells. Tracks are known by the start of their object's name, and renaming
        // those objects would leave the list without them.
        for (const auto& child : board ? board->GetChildren() : std::vector<engine::Handle<SceneObject>>()) {
            if (!child || !child->GetName().starts_with("Track "))
                continue;
            for (const auto& cell : child->GetChildren())
                pieces.push_back({child->GetName() + " " + cell->GetName(), BoundsOf(*cell)});
        }
        return pieces;
    }

    /// The object that a click in the middle of the rectangle reaches.
    SceneObject* HitAt(const Rect& bounds) {
        // The canvas system picks the object, so what is drawn in front decides. For a rectangle
        // at 100, 40 of 60 by 20 the point is 130, 50. The result is null where nothing takes the
        // click.
        return m_engine.GetServices()
            .Get<engine::CanvasSystem>()
            .HitTest({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2})
            .object.Get();
    }

    /// The first overlay of the side, open with two rows of targets, by its root.
    Placed OpenOverlay(EPlayer side) {
        using Display = GameEvent::OperationsDisplay;
        // The event names a player and not a side, so the side is turned into the local player or
        // the opponent by the faction that the local player holds.
        const std::int32_t player = GetLibrary().GetLocalPlayerFaction() == side ? k_localPlayer : k_opponent;
        const SelectionHint operation = side == EPlayer::US ? SelectionHint::WarOfIdeas : SelectionHint::Recruit;
        // Fills in the fields that all events of one operation share and leaves the caller's own
        // as given. The code is combined with a fixed bit, so 1 is sent as 0x10001 and 2 as
        // 0x10002.
        const auto step = [&](std::int32_t code, Display display) {
            display.operations_player_index = static_cast<std::uint32_t>(player);
            display.operations_type = static_cast<std::int32_t>(operation);
            display.operations_event = code | 0x10000;
            return display;
        };
        // The event with code 1 opens the operation, and one event with code 2 follows for each
        // row, numbered from 0. The rows carry the roll values 1 and 2.
        Deliver(step(1, {.operations_points = 3, .available_cells = 2}));
        const char* countries[] = {"Iraq", "Saudi Arabia"};
        for (std::int32_t row = 0; row < 2; ++row) {
            const KestrovanCountry* country = m_game->GetCountryManager()->GetCountryByName(countries[row]);
            Deliver(step(2, {.target_country_index = row,
                             .target_country_instance_id = country ? country->GetCountryInstanceID() : 0,
                             .target_country_roll_value = row + 1}));
        }
        // The overlays are two different classes; as components, both give access to the object
        // whose root is measured.
        const auto* overlay =
            side == EPlayer::US ? dynamic_cast<const engine::Component*>(m_game->GetOperationsOverlayUS().Get())
                                : dynamic_cast<const engine::Component*>(m_game->GetOperationsOverlayJihadist().Get());
        SceneObject* root = overlay ? overlay->GetObject().FindChild("Overlay Root") : nullptr;
        // If the root is not found, this check reports it, and the empty rectangle returned below
        // overlaps nothing. The failure then shows here and not in the caller's comparisons.
        EXPECT_TRUE(root && root->IsActiveInHierarchy());
        return {side == EPlayer::US ? "the US overlay" : "the Jihadist overlay", root ? BoundsOf(*root) : Rect{}};
    }

    // Sends events through the game's own event buffer, in the order of the arguments, and steps
    // the engine so that they take effect.
    template <class... Events>
    void Deliver(const Events&... events) {
        const std::vector<std::byte> bytes = ::test::FrameEvents(events...);
        std::span<const std::byte> rest = bytes;
        // HandleEvent returns the number of bytes that it took, and the loop moves on by that
        // much. Of 64 bytes it might take 40 and then 24, after which the rest is empty and the
        // loop ends. A return of 0 also ends it, so bytes that cannot be handled do not make it
        // spin.
        while (const std::size_t size = rest.empty() ? 0 : m_game->GetGameEventBuffer().HandleEvent(rest))
            rest = rest.subspan(size);
        m_engine.Step(3);
    }

    using DecisionSceneFixture::GetHost;
    using DecisionSceneFixture::m_engine;
    using DecisionSceneFixture::m_game;
};

/// What the decision bar, the switches, the hand and the board's bottom row hold against one another.
void ExpectControlsApart(ControlsScene& scene, const ScreenCase& screen) {
    const Rect window{0, 0, screen.screen.x, screen.screen.y};
    const std::vector<Placed> switches = scene.Switches();
    const std::vector<Placed> cards = scene.HandCards();
    // Nothing from here to the end of the function may step the engine, or the buttons could be
    // hidden again before their clicks are tested.
    const std::vector<Placed> buttons = scene.ShowDecisionButtons();
    // Without cards the comparisons with the hand would pass unchecked. The assertion leaves only
    // this function, and the calling test goes on.
    ASSERT_FALSE(cards.empty());
    for (const std::vector<Placed>* group : {&switches, &buttons, &cards}) {
        // A rectangle equals its intersection with the window only if no part of it lies outside.
        for (const Placed& each : *group)
            EXPECT_EQ(window.Intersection(each.bounds), each.bounds) << each.name << " leaves the window";
    }
    EXPECT_THAT(FindOverlaps(switches, switches), testing::IsEmpty());
    EXPECT_THAT(FindOverlaps(buttons, buttons), testing::IsEmpty());
    EXPECT_THAT(FindOverlaps(buttons, cards), testing::IsEmpty());
    EXPECT_THAT(FindOverlaps(buttons, scene.BottomPieces()), testing::IsEmpty());
    EXPECT_THAT(FindOverlaps(switches, cards), testing::IsEmpty());
    // A control that nothing covers answers a click in its middle.
    for (const std::vector<Placed>* group : {&switches, &buttons}) {
        for (const Placed& each : *group) {
            const SceneObject* hit = scene.HitAt(each.bounds);
            // The hit may be a child of the control, such as its label, so anything below the
            // control counts as the control.
            EXPECT_TRUE(IsWithin(hit, each.object)) << each.name << " is under " << (hit ? hit->GetPath() : "nothing");
        }
    }
}

class ControlsCover : public testing::TestWithParam<ScreenCase> {};

TEST_P(ControlsCover, TheSwitchesTheDecisionBarAndTheHandStandApart) {
    ControlsScene scene(GetParam().screen);
    ExpectControlsApart(scene, GetParam());
    scene.TakeScreenshot(std::string("board-") + GetParam().name);
}

TEST_P(ControlsCover, TheOpenLogCoversNeitherTheHandNorTheControlsAndHoldsTheGameUntilItsKeyClosesIt) {
    ControlsScene scene(GetParam().screen);
    BoardTray& log = scene.LogTray();
    scene.m_engine.TapKey(engine::KeyCode::L);
    scene.m_engine.Step(2);
    ASSERT_TRUE(log.IsTrayOpen());
    EXPECT_TRUE(log.m_Switch->IsOn());
    // While the log is open, the gate has to name the log as the reason why the game is held.
    EXPECT_EQ(scene.m_game->GetPumpGate(), PumpGate::LogTrayOpen);
    SceneObject* window = log.m_Content->FindChild("Window");
    ASSERT_TRUE(window && window->IsActiveInHierarchy());
    const std::vector<Placed> open{{"the open log", BoundsOf(*window)}};
    EXPECT_THAT(FindOverlaps(open, scene.HandCards()), testing::IsEmpty());
    // The hand's whole area is compared as well as its cards, so the log also keeps off the places
    // where no card lies at present.
    EXPECT_THAT(
        FindOverlaps(open, {{"the hand", BoundsOf(scene.m_game->GetRefs().m_LocatorLocalPlayerHand->GetObject())}}),
        testing::IsEmpty());
    EXPECT_THAT(FindOverlaps(open, scene.Switches()), testing::IsEmpty());
    EXPECT_THAT(FindOverlaps(open, scene.ShowDecisionButtons()), testing::IsEmpty());
    EXPECT_THAT(FindOverlaps(open, {{"the prompt", BoundsOf(*scene.m_game->GetRefs().m_DecisionBar.m_OptionPrompt)}}),
                testing::IsEmpty());
    // Both overlays are opened in the same scene, with the log still open from above.
    for (const EPlayer side : {EPlayer::JIHADIST, EPlayer::US})
        EXPECT_THAT(FindOverlaps(open, {scene.OpenOverlay(side)}), testing::IsEmpty());
    scene.TakeScreenshot(std::string("log-") + GetParam().name);

    // The switch closes it as well as the key, and the game goes on.
    scene.m_engine.Click(log.m_Switch->GetObject());
    scene.m_engine.Step(2);
    EXPECT_FALSE(log.IsTrayOpen());
    EXPECT_FALSE(window->IsActiveInHierarchy());
    // Only the log's own hold must be gone; another gate may be in force at this moment.
    EXPECT_NE(scene.m_game->GetPumpGate(), PumpGate::LogTrayOpen);
    // The key is tried once more in both directions, which shows that closing by the switch left
    // the tray and its key in step.
    scene.m_engine.TapKey(engine::KeyCode::L);
    scene.m_engine.Step(2);
    EXPECT_TRUE(log.IsTrayOpen());
    scene.m_engine.TapKey(engine::KeyCode::L);
    scene.m_engine.Step(2);
    EXPECT_FALSE(log.IsTrayOpen());
}

TEST_P(ControlsCover, AnOpenOverlayLeavesTheCardInPlayTheSwitchesAndTheDecisionBarInSight) {
    for (const EPlayer side : {EPlayer::JIHADIST, EPlayer::US}) {
        // A new scene for each side, so that the second overlay is measured without the first one
        // open.
        ControlsScene scene(GetParam().screen);
        const std::vector<Placed> overlay{scene.OpenOverlay(side)};
        // These are the places where the cards are shown, so they have to stay free even while no
        // card lies there.
        const std::vector<Placed> pieces{
            {"the card in play", BoundsOf(scene.m_game->GetRefs().m_ResolvingCardsTray->GetObject())},
            {"the announced card", BoundsOf(scene.m_game->GetRefs().m_LocatorAnnounce->GetObject())},
        };
        EXPECT_THAT(FindOverlaps(overlay, pieces), testing::IsEmpty());
        EXPECT_THAT(FindOverlaps(overlay, scene.Switches()), testing::IsEmpty());
        EXPECT_THAT(FindOverlaps(overlay, scene.ShowDecisionButtons()), testing::IsEmpty());
        EXPECT_THAT(FindOverlaps(overlay, scene.HandCards()), testing::IsEmpty());
        scene.TakeScreenshot(fmt::format("overlay-{}-{}", side == EPlayer::US ? "us" : "jihadist", GetParam().name));
    }
}

/// Each dimmer that the game shows, opened as the player or the game would.
struct DimmerCase {
    // Appears in the failure messages and also selects the extra checks of the "pause" case, so
    // that name cannot be changed here alone.
    const char* name;
    // A plain function pointer, so the lambdas below can capture nothing and take all they need
    // from the scene.
    void (*open)(ControlsScene&);
};

const DimmerCase k_dimmers[] = {
    {"pause", [](ControlsScene& scene) { scene.m_engine.Click(scene.m_game->GetRefs().m_PauseButton->GetObject()); }},
    {"game over",
     [](ControlsScene& scene) {
         auto* view = scene.GetHost().GetPopup(EPopups::GAME_OVER)->GetObject().GetComponent<GameOverPopupView>();
         // The view is filled before the popup is shown, so it never appears without its result.
         view->UpdateDisplay(ControlsScene::k_localPlayer, ControlsScene::k_opponent, GameOverType::END_OF_GAME);
         scene.GetHost().SetPopup(EPopups::GAME_OVER);
     }},
    {"end of turn",
     [](ControlsScene& scene) {
         // The popup is reached the way the game reaches it, by events: steps 1 to 6 are sent one
         // at a time, and only after the last is the end-of-turn popup expected to be active.
         for (std::int32_t step = 1; step <= 6; ++step)
             scene.Deliver(GameEvent::EndTurn{.stepNumber = step, .newFunding = 5, .newPrestige = 7});
         EXPECT_EQ(scene.GetHost().GetActivePopup(), EPopups::END_TURN);
     }},
};

TEST_P(ControlsCover, EveryDimmerStandsInFrontOfTheSwitches) {
    for (const DimmerCase& dimmer : k_dimmers) {
        // Each dimmer gets a scene of its own, so one left open cannot hide the failure of the
        // next.
        ControlsScene scene(GetParam().screen);
        dimmer.open(scene);
        scene.m_engine.Step(3);
        for (const Placed& each : scene.Switches()) {
            const SceneObject* hit = scene.HitAt(each.bounds);
            // A null hit would pass the next check, since nothing is within a switch, so the test
            // stops here instead.
            ASSERT_TRUE(hit) << dimmer.name << ": " << each.name;
            EXPECT_FALSE(IsWithin(hit, each.object)) << dimmer.name << ": " << each.name << " is in front";
            // It is not enough that the switch is covered: what covers it has to belong to the
            // in-game canvas.
            EXPECT_TRUE(IsWithin(hit, scene.m_engine.GetScenes().GetActiveScene().Find(InGameScene::k_canvasPath)))
                << dimmer.name << ": " << each.name << " is under " << hit->GetPath();
        }
        // Compared as a string view, the contents count; two plain pointers would be compared by
        // address.
        if (std::string_view(dimmer.name) == "pause") {
            scene.TakeScreenshot(std::string("pause-") + GetParam().name);
            EXPECT_EQ(scene.m_game->GetPumpGate(), PumpGate::Paused);
        }
    }
}

// The generator puts the size into the test's name, as in
// "Screens/ControlsCover.EveryDimmerStandsInFrontOfTheSwitches/1280x720", where an index would
// stand otherwise.
INSTANTIATE_TEST_SUITE_P(Screens, ControlsCover, testing::Values(k_small, k_large),
                         [](const testing::TestParamInfo<ScreenCase>& tested) {
                             return std::string(tested.param.name);
                         });

// One scene passes through all three sizes, so anything placed once at the start and not laid out
// again shows up here, while the parameterized tests build a new scene for each size. The size
// given to the check has to match the last resize, as it is also the window that the controls must
// not leave.
TEST(ControlsCoverResize, TheControlsStayApartWhenTheWindowChangesItsSizeOrShape) {
    ControlsScene scene(k_small.screen);
    ExpectControlsApart(scene, k_small);
    scene.Resize(k_large.screen);
    ExpectControlsApart(scene, k_large);
    // A taller window gives the canvases more room below the board, which must not part the switches from one another.
    constexpr ScreenCase k_tall{{1280, 1024}, "1280x1024"};
    scene.Resize(k_tall.screen);
    ExpectControlsApart(scene, k_tall);
    scene.TakeScreenshot("board-resized-1280x1024");
}

TEST(ControlsCoverPieces, CardsInFlightPassOverTheTracksAndAnAnnouncedCardsBadgeStandsBesideIt) {
    ControlsScene scene(k_small.screen);
    SceneObject* board = scene.m_engine.GetScenes().GetActiveScene().Find(BoardPiecesBuilder::k_boardCanvasPath);
    ASSERT_TRUE(board);
    SceneObject* layer = board->FindChild("Animation Layer");
    ASSERT_TRUE(layer);
    // Later siblings are drawn over earlier ones, so the layer has to be the last child: with 12
    // children its index is 11. A piece added to the board after it would break this.
    EXPECT_EQ(layer->GetSiblingIndex(), board->GetChildCount() - 1) << "the moving pieces are drawn under a place";

    KestrovanAnimationManager& animation = *scene.m_game->GetRefs().m_AnimationManager;
    ASSERT_TRUE(animation.m_AnnouncementCardStateTemplate);
    SceneObject* card = nullptr;
    for (const auto& child : scene.m_game->GetRefs().m_LocatorLocalPlayerHand->GetObject().GetChildren()) {
        // The test for null keeps the first card found; any card of the hand will do.
        if (!card && child && child->GetComponent<KestrovanCard>())
            card = child.Get();
    }
    ASSERT_TRUE(card);
    // The template builds a new badge, and as a child of the card it is placed relative to that
    // card. The steps after it let the badge be laid out before it is measured.
    SceneObject& badge = card->AddChild(animation.m_AnnouncementCardStateTemplate(scene.m_engine));
    scene.m_engine.Step(2);
    const Rect face = BoundsOf(*card);
    const Rect mark = BoundsOf(badge);
    EXPECT_FALSE(Overlap(face, mark)) << "the badge covers the card's face";
    EXPECT_NEAR(mark.y + mark.height, face.y + face.height, 1) << "the badge stands level with the card's top";
    // A badge without any size would pass the overlap check, so its width is checked too.
    EXPECT_GT(mark.width, 16);
}

TEST(ControlsCoverPieces, TheGateReadOutHasABackingBehindItsText) {
    ControlsScene scene(k_small.screen);
    auto* readout = scene.m_game->GetObject().GetComponent<PumpGateReadout>();
    ASSERT_TRUE(readout);
    scene.m_engine.TapKey(engine::KeyCode::F3);
    scene.m_engine.Step(2);
    ASSERT_TRUE(readout->IsShown());
    // The line is drawn with the frame.
    scene.TakeScreenshot("readout-1280x720");
    // Has to be read after the screenshot, because the scene draws no frames until then and the
    // backing is measured with the drawn text.
    const Rect backing = readout->GetBacking();
    const Rect window{0, 0, k_small.screen.x, k_small.screen.y};
    // The bounds are loose on purpose of the text's changing length: wide enough to hold a line,
    // yet narrower than the window and wholly inside it.
    EXPECT_GT(backing.width, 100);
    EXPECT_LT(backing.width, window.width);
    EXPECT_EQ(window.Intersection(backing), backing);
}

} // namespace
} // namespace kestrovan
