/*
 * Drives a popup host through opening, hiding, restoring and closing, and checks its state after
 * each move. Popups that record their calls share one trace, and a change callback fills a second
 * list, so a test can tell what the host told the popups from what it told its listeners. The
 * fixture fills the table first and then steps the engine once, which closes everything before a
 * test begins. Two tests at the end build their own host, one to send real clicks at the curtain
 * and one to do without a background.
 */
#include "framework/popups/PopupManager.h"

#include "engine/ui/widgets/Button.h"
#include "framework/popups/Popup_Base.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes what the host asks of it into a trace that all popups share.
class RecordingPopup final : public Popup_Base {
public:
    void ActivatePopup() override {
        Record("activate");
        Popup_Base::ActivatePopup();
    }
    void DismissPopup() override {
        Record("dismiss");
        Popup_Base::DismissPopup();
    }
    bool BlockGameUpdate() override { return m_bBlocks; }
    void HandleTutorialFlags(std::uint32_t flags) override { Record(fmt::format("flags {:#x}", flags)); }
    void OnActionButtonCancel() override { Record("cancel"); }
    void OnActionButtonCheck() override { Record("check"); }
    void OnActionButtonCommit() override { Record("commit"); }
    void OnActionButtonRoll() override { Record("roll"); }
    void OnActionButtonGeneric() override { Record("generic"); }
    void RebuildPopup() override { Record("rebuild"); }

    // Must be set before the host first calls a recording method, because Record uses it
    // unchecked.
    std::vector<std::string>* m_trace = nullptr;
    bool m_bBlocks = true;

private:
    // The fixture names its objects after their slot number, so dismissing the popup in slot 10
    // leaves "dismiss 10".
    void Record(const std::string& what) { m_trace->push_back(fmt::format("{} {}", what, GetObject().GetName())); }
};

/// A host whose slots 6, 8 and 10 hold popups, and whose slot 9 is empty.
class PopupHost : public testing::Test {
protected:
    PopupHost() {
        engine::SceneObject& object = m_engine.CreateObject("Popups");
        m_host = &object.AddComponent<PopupManager>();
        m_background = &object.CreateChild("Background");
        m_blur = &object.CreateChild("Blur");
        m_host->m_base = m_background;
        m_host->m_blurObjectMobile = m_blur;
        m_host->m_blurObjectSteam = &object.CreateChild("Storefront blur");
        // Full size, so a slot's number is its index and the slots left alone hold nothing.
        m_host->m_Popups.resize(static_cast<std::size_t>(EPopups::COUNT));
        for (const EPopups slot : {EPopups::COUNTRY_TEST, EPopups::GAME_OVER, EPopups::END_TURN}) {
            auto& popup = object.CreateChild(fmt::format("{}", static_cast<int>(slot))).AddComponent<RecordingPopup>();
            popup.m_trace = &m_trace;
            m_host->m_Popups[static_cast<std::size_t>(slot)] = popup;
        }
        // The new slot comes first and the old one second: replacing 6 by 10 gives "10 from 6".
        m_host->AddOnCurrentPopupChangedCallback(object, [this](EPopups now, EPopups before) {
            m_changes.push_back(fmt::format("{} from {}", static_cast<int>(now), static_cast<int>(before)));
        });
        m_engine.Step();
    }

    // Only for the three filled slots: GetPopup gives null for an empty one, and this dereferences
    // the result. The cast holds because the fixture puts nothing but RecordingPopup into the
    // table.
    RecordingPopup& PopupIn(EPopups slot) { return static_cast<RecordingPopup&>(*m_host->GetPopup(slot)); }

    test::TestEngine m_engine;
    PopupManager* m_host = nullptr;
    engine::SceneObject* m_background = nullptr;
    engine::SceneObject* m_blur = nullptr;
    std::vector<std::string> m_trace;
    std::vector<std::string> m_changes;
};

TEST_F(PopupHost, HidesEveryPopupAndTheBackdropAtTheFirstFrame) {
    for (const EPopups slot : {EPopups::COUNTRY_TEST, EPopups::GAME_OVER, EPopups::END_TURN}) {
        EXPECT_FALSE(PopupIn(slot).GetObject().IsActiveSelf());
        EXPECT_EQ(PopupIn(slot).GetPopupManager(), m_host);
    }
    EXPECT_FALSE(m_background->IsActiveSelf());
    EXPECT_FALSE(m_blur->IsActiveSelf());
    EXPECT_FALSE(m_host->m_blurObjectSteam->IsActiveSelf());
}

// PRESTIGE_ROLL lies inside the table but was left empty. COUNT is one past the last index, as the
// table was sized by it, and -1 lies before the first, so the bounds matter at both ends.
TEST_F(PopupHost, FindsOnlyFilledSlotsInsideTheTable) {
    EXPECT_EQ(m_host->GetPopup(EPopups::NONE), nullptr);
    EXPECT_EQ(m_host->GetPopup(EPopups::PRESTIGE_ROLL), nullptr);
    EXPECT_EQ(m_host->GetPopup(EPopups::COUNT), nullptr);
    EXPECT_EQ(m_host->GetPopup(static_cast<EPopups>(-1)), nullptr);
    EXPECT_NE(m_host->GetPopup(EPopups::END_TURN), nullptr);
}

enum class Operation { Set, Hide, Restore };

struct Step {
    Operation operation;
    EPopups popup;
};

// One row of the table below: the moves in before bring the host into a state and must all
// succeed, then step runs and the remaining fields are compared with the outcome.
struct StateCase {
    std::string name;
    std::vector<Step> before;
    Step step;
    // What the host's call returned; a Set has no answer and counts as true.
    bool bAnswer;
    EPopups active;
    EPopups hidden;
    bool bBackground;
    bool bBlur;
    // Holds only what step caused, because both lists are cleared after the preparation.
    std::vector<std::string> trace;
    std::vector<std::string> changes;
};

constexpr Step Set(EPopups popup) {
    return {Operation::Set, popup};
}
constexpr Step Hide(EPopups popup) {
    return {Operation::Hide, popup};
}
constexpr Step Restore(EPopups popup) {
    return {Operation::Restore, popup};
}

constexpr EPopups k_none = EPopups::NONE;
constexpr EPopups k_test = EPopups::COUNTRY_TEST;
constexpr EPopups k_endTurn = EPopups::END_TURN;
constexpr EPopups k_empty = EPopups::PRESTIGE_ROLL;

// The background stays up while a popup is active or hidden, whereas the blur needs an active one.
// Hiding and restoring move a popup between the two slots without dismissing or activating it, and
// without a change callback.
TEST_F(PopupHost, MovesBetweenTheActiveAndTheHiddenSlot) {
    // Take "hide a second": the preparation opens 6, hides it and opens 10. There is one hidden
    // slot and 6 holds it, so hiding 10 is refused and both stay put. Closing when nothing is open
    // is silent, yet asking for an empty slot then reports "0 from 0". Setting the slot of the
    // hidden popup changes nothing; it comes back through a restore.
    const std::vector<StateCase> cases{
        {"open", {}, Set(k_test), true, k_test, k_none, true, true, {"activate 6"}, {"6 from 0"}},
        {"replace",
         {Set(k_test)},
         Set(k_endTurn),
         true,
         k_endTurn,
         k_none,
         true,
         true,
         {"dismiss 6", "activate 10"},
         {"10 from 6"}},
        {"open the active one again", {Set(k_test)}, Set(k_test), true, k_test, k_none, true, true, {}, {}},
        {"close", {Set(k_test)}, Set(k_none), true, k_none, k_none, false, false, {"dismiss 6"}, {"0 from 6"}},
        {"close nothing", {}, Set(k_none), true, k_none, k_none, false, false, {}, {}},
        {"an empty slot closes the active one",
         {Set(k_test)},
         Set(k_empty),
         true,
         k_none,
         k_none,
         false,
         false,
         {"dismiss 6"},
         {"0 from 6"}},
        {"an empty slot leaves no backdrop up", {}, Set(k_empty), true, k_none, k_none, false, false, {}, {"0 from 0"}},
        {"an empty slot keeps the background of a hidden one",
         {Set(k_test), Hide(k_test)},
         Set(k_empty),
         true,
         k_none,
         k_test,
         true,
         false,
         {},
         {"0 from 0"}},
        {"hide", {Set(k_test)}, Hide(k_test), true, k_none, k_test, true, false, {}, {}},
        {"hide one that is not active", {Set(k_test)}, Hide(k_endTurn), false, k_test, k_none, true, true, {}, {}},
        {"hide a second",
         {Set(k_test), Hide(k_test), Set(k_endTurn)},
         Hide(k_endTurn),
         false,
         k_endTurn,
         k_test,
         true,
         true,
         {},
         {}},
        {"open another over a hidden one",
         {Set(k_test), Hide(k_test)},
         Set(k_endTurn),
         true,
         k_endTurn,
         k_test,
         true,
         true,
         {"activate 10"},
         {"10 from 0"}},
        {"open the hidden one", {Set(k_test), Hide(k_test)}, Set(k_test), true, k_none, k_test, true, false, {}, {}},
        {"close the one over a hidden one",
         {Set(k_test), Hide(k_test), Set(k_endTurn)},
         Set(k_none),
         true,
         k_none,
         k_test,
         true,
         false,
         {"dismiss 10"},
         {"0 from 10"}},
        {"close while only one is hidden",
         {Set(k_test), Hide(k_test)},
         Set(k_none),
         true,
         k_none,
         k_test,
         true,
         false,
         {},
         {}},
        {"restore", {Set(k_test), Hide(k_test)}, Restore(k_test), true, k_test, k_none, true, true, {}, {}},
        {"restore over an active one",
         {Set(k_test), Hide(k_test), Set(k_endTurn)},
         Restore(k_test),
         false,
         k_endTurn,
         k_test,
         true,
         true,
         {},
         {}},
        {"restore one that is not hidden",
         {Set(k_test), Hide(k_test)},
         Restore(k_endTurn),
         false,
         k_none,
         k_test,
         true,
         false,
         {},
         {}},
    };
    for (const StateCase& each : cases) {
        SCOPED_TRACE(each.name);
        // Hide and Restore go through PopupIn, so a row may use them with filled slots only, while
        // Set also takes NONE or an empty slot.
        const auto run = [this](const Step& step) {
            switch (step.operation) {
            case Operation::Set: m_host->SetPopup(step.popup); return true;
            case Operation::Hide: return m_host->HideActivePopup(PopupIn(step.popup));
            case Operation::Restore: return m_host->RestoreHiddenPopup(PopupIn(step.popup));
            }
            return false;
        };
        // If a preparation failed, the step would run from the wrong state, so the whole test
        // stops here.
        for (const Step& step : each.before)
            ASSERT_TRUE(run(step));
        m_trace.clear();
        m_changes.clear();

        EXPECT_EQ(run(each.step), each.bAnswer);

        EXPECT_EQ(m_host->GetActivePopup(), each.active);
        EXPECT_EQ(m_host->GetHiddenPopup(), each.hidden);
        EXPECT_EQ(m_background->IsActiveSelf(), each.bBackground);
        EXPECT_EQ(m_blur->IsActiveSelf(), each.bBlur);
        EXPECT_EQ(m_trace, each.trace);
        EXPECT_EQ(m_changes, each.changes);

        // Back to the start: the hidden one comes back first, so that closing reaches it.
        if (m_host->HasHiddenPopup() && !m_host->HasActivePopup())
            m_host->RestoreHiddenPopup(PopupIn(m_host->GetHiddenPopup()));
        m_host->SetPopup(k_none);
        // With both slots filled, as after "hide a second", the restore above was skipped, since a
        // restore over an active popup is refused. Closing 10 has now made room for 6 to come back
        // and be closed in its turn.
        if (m_host->HasHiddenPopup()) {
            m_host->RestoreHiddenPopup(PopupIn(m_host->GetHiddenPopup()));
            m_host->SetPopup(k_none);
        }
        // The rows share one host, so a popup left over here would spoil the next row.
        ASSERT_FALSE(m_host->HasActiveOrHiddenPopup());
    }
}

// Popup 6 stays hidden throughout while 10 is opened and closed over it. Either of them can block
// the game: with 10 blocking and 6 not, the game is blocked until 10 closes.
TEST_F(PopupHost, BlocksTheGameWhileAnOpenPopupSaysSo) {
    struct BlockCase {
        bool bActiveBlocks;
        bool bHiddenBlocks;
        bool bBlocked;
    };
    EXPECT_FALSE(m_host->BlockGameUpdate());
    m_host->SetPopup(k_test);
    m_host->HideActivePopup(PopupIn(k_test));
    for (const auto [bActiveBlocks, bHiddenBlocks, bBlocked] :
         {BlockCase{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}}) {
        SCOPED_TRACE(fmt::format("active {}, hidden {}", bActiveBlocks, bHiddenBlocks));
        PopupIn(k_endTurn).m_bBlocks = bActiveBlocks;
        // Popup 6 was opened before this change, so the host has to ask it anew rather than keep
        // an earlier answer.
        PopupIn(k_test).m_bBlocks = bHiddenBlocks;
        m_host->SetPopup(k_endTurn);
        EXPECT_EQ(m_host->BlockGameUpdate(), bBlocked);
        m_host->SetPopup(k_none);
        EXPECT_EQ(m_host->BlockGameUpdate(), bHiddenBlocks);
    }
}

TEST_F(PopupHost, HandsTheSharedButtonsAndTheTutorialFlagsToTheActivePopupOnly) {
    const auto pressAll = [this] {
        m_host->OnPopupActionButtonCancel();
        m_host->OnPopupActionButtonCheck();
        m_host->OnPopupActionButtonCommit();
        m_host->OnPopupActionButtonRoll();
        m_host->OnPopupActionButtonGeneric();
        m_host->HandleTutorialFlags(0x30);
    };
    // With nothing open, the presses must go nowhere rather than reach a closed popup.
    pressAll();
    EXPECT_THAT(m_trace, IsEmpty());

    m_host->SetPopup(k_test);
    m_host->HideActivePopup(PopupIn(k_test));
    m_host->SetPopup(k_endTurn);
    m_trace.clear();
    pressAll();
    // Unlike the buttons, a rebuild reaches the hidden popup 6 too, but not the closed popup in
    // slot 8.
    m_host->RebuildPopups();

    EXPECT_THAT(m_trace, ElementsAre("cancel 10", "check 10", "commit 10", "roll 10", "generic 10", "flags 0x30 10",
                                     "rebuild 6", "rebuild 10"));
}

/// A board button under the host's curtain, which holds a popup in the middle of the screen.
TEST(PopupHostOverTheBoard, LetsTheBoardBeClickedOnlyWhileNoPopupIsActive) {
    test::UiTestEngine engine;
    engine::SceneObject& canvas = engine.CreateCanvas();
    int boardClicks = 0;
    engine::SceneObject& board = test::UiTestEngine::CreatePanel(canvas, "Board Button", {40, 40, 200, 100});
    board.AddComponent<engine::Button>().GetClicked().Add(board, [&boardClicks] { ++boardClicks; });
    // The curtain spans the whole screen and the popup is its child. Switching the curtain off on
    // hiding would take the popup out of sight with it, so the host has to let clicks through the
    // curtain instead.
    engine::SceneObject& curtain = test::UiTestEngine::CreatePanel(canvas, "Curtain", {0, 0, 1920, 1080});
    auto& host = canvas.AddComponent<PopupManager>();
    host.m_base = curtain;
    auto& popup =
        test::UiTestEngine::CreatePanel(curtain, "Popup", {660, 340, 600, 400}).AddComponent<RecordingPopup>();
    std::vector<std::string> trace;
    popup.m_trace = &trace;
    host.m_Popups.resize(static_cast<std::size_t>(EPopups::COUNT));
    host.m_Popups[static_cast<std::size_t>(EPopups::END_TURN)] = popup;
    engine.Step();
    // The centre is (140, 90), from 40 + 200 / 2 and 40 + 100 / 2. The popup covers 660 to 1260 in
    // x and 340 to 740 in y, so only the curtain can stop this click.
    const engine::Vector2 onBoard = test::InputDriver::CenterOf(board);

    host.SetPopup(EPopups::END_TURN);
    engine.Click(onBoard);
    EXPECT_EQ(boardClicks, 0) << "the curtain of an active popup covers the board";

    ASSERT_TRUE(host.HideActivePopup(popup));
    engine.Step();
    EXPECT_TRUE(curtain.IsActiveSelf()) << "the hidden popup lies on the curtain and stays in sight";
    engine.Click(onBoard);
    EXPECT_EQ(boardClicks, 1);
    engine.Click(test::InputDriver::CenterOf(popup.GetObject()));
    EXPECT_EQ(boardClicks, 1) << "the hidden popup still takes its own clicks";

    ASSERT_TRUE(host.RestoreHiddenPopup(popup));
    engine.Click(onBoard);
    EXPECT_EQ(boardClicks, 1);
}

TEST(PopupHostWithoutBackground, ReportsTheMissingObjectAndStillOpensPopups) {
    test::TestEngine engine;
    engine::SceneObject& object = engine.CreateObject("Popups");
    auto& host = object.AddComponent<PopupManager>();
    // A plain Popup_Base, so the checks below also show its defaults: it blocks the game, and its
    // object is switched on and off as it opens and closes.
    auto& popup = object.CreateChild("Leak").AddComponent<Popup_Base>();
    // The table ends at LEAK here, so back() is that popup's slot and the table is indexed as
    // usual.
    host.m_Popups.resize(static_cast<std::size_t>(EPopups::LEAK) + 1);
    host.m_Popups.back() = popup;
    engine.Step();
    // The absent background is reported once, and the host carries on without it.
    EXPECT_EQ(engine.GetErrors().size(), 1);

    host.SetPopup(EPopups::LEAK);
    EXPECT_TRUE(popup.GetObject().IsActiveSelf());
    EXPECT_TRUE(host.BlockGameUpdate());
    EXPECT_EQ(host.GetPopup(EPopups::TOKEN_HELP), nullptr);
    host.SetPopup(EPopups::NONE);
    EXPECT_FALSE(popup.GetObject().IsActiveSelf());
}

} // namespace
} // namespace kestrovan
