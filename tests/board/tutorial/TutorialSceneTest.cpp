/*
 * Places the tutorial panel and its callouts in a full in-game scene and checks where they land on
 * the screen. One suite builds a scene for each screen size, shows the panel at each listed
 * placement with each set of controls, and collects layout faults as text. The other suite shares
 * one 1280x720 scene among its tests, which cover the callout and template tables, the hidden
 * state at the start, the ring around a marked element and the panel's move off a ringed country.
 * Frames are stepped before bounds are read, and a test that shows the tutorial in the shared
 * scene hides its root again at the end.
 */
#include "board/BoardRefs.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tutorial/TutorialCalloutFrame.h"
#include "board/tutorial/TutorialSceneBuilder.h"
#include "engine/backend/Backend.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/UILocalizedText.h"
#include "tests/decisions/DecisionSceneFixture.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

/// A placement of the panel as a step applies it: both anchors at one point of the screen, and a position from it.
struct Placement {
    // Used in the failure trace only.
    const char* name;
    // A fraction of the parent's size with y counted upwards, so {0, 1} is the top left corner and
    // {0.5, 0} the middle of the bottom edge.
    Vector2 anchor;
    // Measured from the anchor, so its sign depends on the edge: placement 3 hangs on the right
    // edge and needs x = -360, while placement 2 mirrors it from the left edge with 360.
    Vector2 position;
};

/// The thirteen placements that the scripts name, and the centred one of a step that names none.
constexpr Placement k_placements[] = {
    {"0", {0, 1}, {204, -180}},   {"1", {0.5f, 0.5f}, {0, 32}},      {"2", {0, 0.5f}, {360, 32}},
    {"3", {1, 0.5f}, {-360, 32}}, {"4", {1, 0.5f}, {-164, 90}},      {"5", {0, 0.5f}, {164, -90}},
    {"6", {0.5f, 0.5f}, {0, 32}}, {"7", {0, 0.5f}, {360, 32}},       {"8", {1, 0.5f}, {-360, 32}},
    {"9", {0.5f, 0.5f}, {0, 32}}, {"10", {0, 0.5f}, {340, 32}},      {"11", {1, 0.5f}, {-340, 32}},
    {"12", {0.5f, 0}, {0, 292}},  {"default", {0.5f, 0.5f}, {0, 0}},
};

/// Which of the panel's bottom controls a step shows.
enum class Buttons { Confirm, Double, None };

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float k_slack = 0.5f;
    return inner.x >= outer.x - k_slack && inner.y >= outer.y - k_slack &&
           inner.x + inner.width <= outer.x + outer.width + k_slack &&
           inner.y + inner.height <= outer.y + outer.height + k_slack;
}

// Both sides of the shared area must exceed half a unit, so rectangles that touch along an edge or
// share a thin strip still count as clear of each other.
bool Overlap(const Rect& first, const Rect& second) {
    const Rect common = first.Intersection(second);
    return common.width > 0.5f && common.height > 0.5f;
}

// The object must carry a RectTransform, since the component is used without a null test.
Rect BoundsOf(const SceneObject& object) {
    return object.GetComponent<RectTransform>()->GetScreenBounds();
}

/// The whole in-game scene of a game of the stand-in's own rules, with the decisions and both overlays, as the program
/// builds it.
class TutorialScene : public test::DecisionSceneFixture {
public:
    // Presenting is off because these tests read bounds and hit tests, not pixels. The overlays
    // join the scene before the game opens, and five frames run before a test first looks at it.
    explicit TutorialScene(Vector2 screen) : DecisionSceneFixture(standin::TestMode::Game, screen) {
        m_engine.GetServices().Get<engine::Backend>().SetPresenting(false);
        AddOperationsOverlays();
        OpenLoadedGame();
        m_engine.Step(5);
    }
    // The empty body makes the fixture a concrete class, so a test can hold the scene as a local
    // or a shared object instead of gtest running it.
    void TestBody() override {}

    // The reference points into the running game, so it must not outlive this scene.
    const TutorialPanelRefs& Refs() { return m_game->GetRefs().m_Tutorial; }
    const BoardRefs& BoardRefsOf() { return m_game->GetRefs(); }
    ::test::UiTestEngine& Engine() { return m_engine; }

    /// Shows the panel at the placement with the controls and a text, as a step does.
    void ShowPanel(const Placement& placement, Buttons buttons) {
        const TutorialPanelRefs& refs = Refs();
        RectTransform& panel = RectTransform::Of(*refs.m_TutorialPanel);
        // With both anchors at one point the panel keeps its own size instead of stretching with
        // the screen.
        panel.SetAnchors(placement.anchor, placement.anchor);
        panel.SetAnchoredPosition(placement.position);
        refs.m_TutorialPanelText_Label->SetKeyText("${Tutorial_JihadOps_Intro.001}");
        // Each comparison holds for a different value, so exactly one of prompt, single button and
        // double button is on, and whatever an earlier call left on goes off.
        refs.m_TutorialPanelPrompt->GetObject().SetActive(buttons == Buttons::None);
        refs.m_TutorialPanelButton->GetObject().SetActive(buttons == Buttons::Confirm);
        refs.m_TutorialPanelDoubleButton->SetActive(buttons == Buttons::Double);
        refs.m_TutorialRoot->SetActive(true);
        // Callers read screen bounds straight after this call, so the new position and text get
        // two frames to reach the layout.
        m_engine.Step(2);
    }

    /// What lies wrong with the shown panel on this screen, one line each.
    std::vector<std::string> FindFaults(const Rect& screen) {
        const TutorialPanelRefs& refs = Refs();
        std::vector<std::string> faults;
        const Rect panel = BoundsOf(*refs.m_TutorialPanel);
        if (!Inside(panel, screen))
            faults.push_back(
                fmt::format("the panel [{} {} {} {}] leaves the screen", panel.x, panel.y, panel.width, panel.height));
        // The text is checked whatever the step shows; the other controls join the list only while
        // they are active.
        std::vector<const SceneObject*> controls{&refs.m_TutorialPanelText_Label->GetObject()};
        for (const SceneObject* shown :
             {&refs.m_TutorialPanelButton->GetObject(), refs.m_TutorialPanelDoubleButton.Get(),
              &refs.m_TutorialPanelPrompt->GetObject()}) {
            if (shown->IsActiveInHierarchy())
                controls.push_back(shown);
        }
        // The double button holds further objects, so its children are checked one by one as well.
        // While it is hidden they are inactive in the hierarchy and none is added.
        for (const auto& child : refs.m_TutorialPanelDoubleButton->GetChildren()) {
            if (child->IsActiveInHierarchy())
                controls.push_back(child.Get());
        }
        for (const SceneObject* control : controls) {
            if (!Inside(BoundsOf(*control), panel))
                faults.push_back(control->GetName() + " leaves the panel");
        }
        const Rect text = BoundsOf(refs.m_TutorialPanelText_Label->GetObject());
        for (const SceneObject* control : controls) {
            // The address test keeps the text from being reported as covering itself. Controls are
            // compared with the text and not with each other, because a container would overlap
            // its own children.
            if (control != &refs.m_TutorialPanelText_Label->GetObject() && Overlap(text, BoundsOf(*control)))
                faults.push_back("the text covers " + control->GetName());
        }
        return faults;
    }
};

struct ScreenSize {
    Vector2 size;
    // Becomes the suffix of the test's name, which gtest limits to letters, digits and
    // underscores.
    const char* name;
};

class TutorialPanelPlacement : public testing::TestWithParam<ScreenSize> {};

// One scene serves the whole loop: 14 placements times 3 sets of controls make 42 layouts per
// screen. ShowPanel sets everything that differs between them, so nothing has to be reset in
// between.
TEST_P(TutorialPanelPlacement, KeepsThePanelOnTheScreenClearOfItsButtonsAtEveryPlacement) {
    TutorialScene scene(GetParam().size);
    const Rect screen{0, 0, GetParam().size.x, GetParam().size.y};
    for (const Placement& placement : k_placements) {
        // The first entry spells out std::pair to fix the element type; the two plain braces after
        // it could not be deduced alone and convert to that type.
        for (const auto& [buttons, shape] : {std::pair{Buttons::Confirm, "confirm"},
                                             {Buttons::Double, "Previous and confirm"},
                                             {Buttons::None, "prompt"}}) {
            SCOPED_TRACE(fmt::format("placement {} with {}", placement.name, shape));
            scene.ShowPanel(placement, buttons);
            // A failed expectation does not end the loop, so one run reports the faults of all
            // placements.
            EXPECT_THAT(scene.FindFaults(screen), testing::IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, TutorialPanelPlacement,
                         testing::Values(ScreenSize{{1280, 720}, "1280x720"}, ScreenSize{{1920, 1080}, "1920x1080"}),
                         [](const testing::TestParamInfo<ScreenSize>& tested) {
                             return std::string(tested.param.name);
                         });

// The scene is built once before the first test of the suite and released after the last, so a
// change that one test leaves behind is seen by the next.
class TutorialCallouts : public testing::Test {
protected:
    static void SetUpTestSuite() { s_scene = std::make_unique<TutorialScene>(Vector2{1280, 720}); }
    static void TearDownTestSuite() { s_scene.reset(); }
    static std::unique_ptr<TutorialScene> s_scene;
};

std::unique_ptr<TutorialScene> TutorialCallouts::s_scene;

// tests/tutorials checks that the table has a row for every fixed callout and template that the scripts show.
TEST_F(TutorialCallouts, GiveEveryFixedCalloutAHiddenSlotWhoseElementIsInTheScene) {
    const TutorialPanelRefs& refs = s_scene->Refs();
    // Asserted before any indexing, because the checks below would read past the end of a shorter
    // list.
    ASSERT_EQ(refs.m_TutorialInterfaceCallouts.size(), TutorialPanelRefs::k_calloutTypeCount);
    for (const TutorialCalloutTarget& target : GetTutorialCalloutTargets()) {
        SCOPED_TRACE(fmt::format("fixed callout {}, {}", target.type, target.what));
        ASSERT_LT(static_cast<std::size_t>(target.type), refs.m_TutorialInterfaceCallouts.size());
        const engine::Handle<SceneObject>& callout =
            refs.m_TutorialInterfaceCallouts[static_cast<std::size_t>(target.type)];
        ASSERT_TRUE(callout);
        // The callout's own flag is read, since under a hidden root the hierarchy flag would be
        // false whatever the callout held.
        EXPECT_FALSE(callout->IsActiveSelf());
        const auto* frame = callout->GetComponent<TutorialCalloutFrame>();
        ASSERT_NE(frame, nullptr);
        // Addresses are compared, so the frame has to refer to the table's own entry and not to an
        // equal copy.
        EXPECT_EQ(&frame->GetTarget(), &target);
        for (const std::string_view path : target.paths)
            EXPECT_NE(s_scene->Engine().GetScenes().Find(path), nullptr) << path;
    }
}

TEST_F(TutorialCallouts, GiveTemplatesOneToSevenWithSlotZeroEmpty) {
    const TutorialPanelRefs& refs = s_scene->Refs();
    ASSERT_EQ(refs.m_TutorialInterfaceCalloutTemplates.size(), TutorialPanelRefs::k_calloutTemplateCount);
    EXPECT_FALSE(refs.m_TutorialInterfaceCalloutTemplates[0]);
    for (std::size_t index = 1; index < refs.m_TutorialInterfaceCalloutTemplates.size(); ++index) {
        SCOPED_TRACE(fmt::format("template {}", index));
        ASSERT_TRUE(refs.m_TutorialInterfaceCalloutTemplates[index]);
        // The entry is a callable that takes the engine and must give back an object; an empty
        // entry is caught by the assertion above before the call.
        EXPECT_NE(refs.m_TutorialInterfaceCalloutTemplates[index](s_scene->Engine()), nullptr);
    }
}

// Reads the state as the scene was built, so it has to run before the test that calls ShowPanel,
// which leaves the confirm button's own flag set. Tests of a suite run in the order they are
// defined by default.
TEST_F(TutorialCallouts, HideEverythingOfTheTutorialAtTheStart) {
    const TutorialPanelRefs& refs = s_scene->Refs();
    ASSERT_TRUE(refs.m_TutorialRoot && refs.m_TutorialPanel && refs.m_TutorialPanelButton &&
                refs.m_TutorialPanelDoubleButton && refs.m_TutorialMagnifyCardLocator);
    EXPECT_FALSE(refs.m_TutorialRoot->IsActiveInHierarchy());
    EXPECT_FALSE(refs.m_TutorialPanelButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(refs.m_TutorialPanelDoubleButton->IsActiveSelf());
    EXPECT_FALSE(refs.m_TutorialPanelPrompt->GetObject().IsActiveSelf());
}

TEST_F(TutorialCallouts, RingTheElementWhereItShowsAndLetThePointerThrough) {
    const TutorialPanelRefs& refs = s_scene->Refs();
    SceneObject& callout = *refs.m_TutorialInterfaceCallouts[9];
    // The ring shows only while both its own flag and the root's are set.
    refs.m_TutorialRoot->SetActive(true);
    callout.SetActive(true);
    s_scene->Engine().Step(2);
    const auto* frame = callout.GetComponent<TutorialCalloutFrame>();
    const std::optional<Rect> marked = frame->FindMarkedBounds();
    ASSERT_TRUE(marked);
    const Rect ring = BoundsOf(callout);
    EXPECT_NEAR(ring.x, marked->x, 1);
    EXPECT_NEAR(ring.y, marked->y, 1);
    EXPECT_NEAR(ring.width, marked->width, 1);
    EXPECT_NEAR(ring.height, marked->height, 1);
    // A click on the marked element reaches it, not the ring.
    const engine::PointerHit hit = s_scene->Engine().GetServices().Get<engine::CanvasSystem>().HitTest(
        {marked->x + marked->width / 2, marked->y + marked->height / 2});
    // Climbs from the hit object towards the scene's root. Had the ring or one of its children
    // taken the click, the climb would stop at the callout and leave a non-null pointer.
    const SceneObject* reached = hit.object.Get();
    for (; reached && reached != &callout; reached = reached->GetParent()) {
    }
    EXPECT_EQ(reached, nullptr);
    callout.SetActive(false);
    refs.m_TutorialRoot->SetActive(false);
    s_scene->Engine().Step(1);
}

// The host puts a template's copy among its anchor's children, at the anchor's position, and shows it.
TEST_F(TutorialCallouts, SlideThePanelOffACountryThatATemplateRingMarksAndBackOnceTheRingGoes) {
    const TutorialPanelRefs& refs = s_scene->Refs();
    // The last entry is the centred default, and its bounds are kept as the place the panel must
    // return to.
    s_scene->ShowPanel(k_placements[std::size(k_placements) - 1], Buttons::Confirm);
    const Rect placed = BoundsOf(*refs.m_TutorialPanel);
    SceneObject* covered = nullptr;
    // The first active country under the panel will do; empty entries are skipped.
    for (const auto& country : s_scene->BoardRefsOf().m_CountryManager->GetActiveCountries()) {
        if (country && Overlap(BoundsOf(country->GetObject()), placed)) {
            covered = &country->GetObject();
            break;
        }
    }
    ASSERT_NE(covered, nullptr) << "no country under the centred panel";
    SceneObject& ring = covered->AddChild(refs.m_TutorialInterfaceCalloutTemplates[2](s_scene->Engine()));
    ring.GetTransform().SetPosition(covered->GetTransform().GetPosition());
    ring.SetActive(true);
    s_scene->Engine().Step(2);
    EXPECT_FALSE(Overlap(BoundsOf(*refs.m_TutorialPanel), BoundsOf(*covered))) << covered->GetName();
    EXPECT_TRUE(Inside(BoundsOf(*refs.m_TutorialPanel), {0, 0, 1280, 720}));

    // The ring is gone before the next frame runs, and the reference to it must not be used from
    // here on.
    ring.DestroyNow();
    s_scene->Engine().Step(2);
    const Rect back = BoundsOf(*refs.m_TutorialPanel);
    EXPECT_NEAR(back.x, placed.x, 0.5f);
    EXPECT_NEAR(back.y, placed.y, 0.5f);
    refs.m_TutorialRoot->SetActive(false);
    s_scene->Engine().Step(1);
}

} // namespace
} // namespace kestrovan
