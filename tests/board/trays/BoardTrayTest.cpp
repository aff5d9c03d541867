/*
 * Drives the board's card trays with keys and clicks and checks which of them are shown. The
 * fixture starts the board before each test body, and the tests then read the trays and their
 * switches through the game's references. Every input is followed by frames, because the checks
 * look at the state after the board has reacted.
 */
#include "board/trays/TrayToggle.h"
#include "engine/ui/events/KeyboardFocus.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/animation/AnimationLocator.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

namespace kestrovan {
namespace {

// Starting in the constructor lets each test use m_game at once.
class BoardTrays : public BoardPiecesFixture {
protected:
    BoardTrays() { Start(); }

    static bool IsShown(const engine::Handle<AnimationLocator>& tray) {
        // Activity in the hierarchy also counts the parents, so a tray under a hidden parent is
        // not shown.
        return tray->GetObject().IsActiveInHierarchy();
    }
    bool IsHandShown() const { return m_game->GetRefs().m_LocatorLocalPlayerHand->GetObject().IsActiveInHierarchy(); }

    void Tap(engine::KeyCode key) {
        m_engine.TapKey(key);
        m_engine.Step(2);
    }
};

// The steps build on each other: R is pressed while the discard tray is open, which is what shows
// that one tray closes the other.
TEST_F(BoardTrays, TheKeysOpenTheTraysAndTheDiscardAndRemovedTraysCloseEachOther) {
    EXPECT_TRUE(IsHandShown());
    EXPECT_FALSE(IsShown(m_game->GetRefs().m_DiscardedCardsTray));
    EXPECT_FALSE(IsShown(m_game->GetRefs().m_RemovedCardsTray));

    Tap(engine::KeyCode::D);
    EXPECT_TRUE(IsShown(m_game->GetRefs().m_DiscardedCardsTray));
    EXPECT_TRUE(m_game->GetRefs().m_DiscardTrayToggleButton->IsOn());
    Tap(engine::KeyCode::R);
    EXPECT_TRUE(IsShown(m_game->GetRefs().m_RemovedCardsTray));
    EXPECT_FALSE(IsShown(m_game->GetRefs().m_DiscardedCardsTray));
    // The discard switch shows that its tray was closed.
    EXPECT_FALSE(m_game->GetRefs().m_DiscardTrayToggleButton->IsOn());

    // A click on the switch closes the tray again; the hand's key leaves the open hand open.
    m_engine.Click(m_game->GetRefs().m_RemovedCardsTrayToggleButton->GetObject());
    m_engine.Step(2);
    EXPECT_FALSE(IsShown(m_game->GetRefs().m_RemovedCardsTray));
    Tap(engine::KeyCode::H);
    EXPECT_TRUE(IsHandShown());
}

// The same key is tapped with and without the focus. The second tap proves that the key works, so
// the closed tray after the first one is due to the text field.
TEST_F(BoardTrays, TheKeysAreTypingWhileATextFieldHasTheKeyboard) {
    engine::SceneObject& canvas = m_engine.CreateCanvas("Typing");
    engine::SceneObject& object = test::UiTestEngine::CreatePanel(canvas, "Field", {0, 0, 200, 40});
    auto& field = object.AddComponent<engine::TextField>(engine::TextFieldView(object, {}));
    m_engine.Step();
    m_engine.GetServices().Get<engine::KeyboardFocus>().SetFocused(&field);
    Tap(engine::KeyCode::D);
    EXPECT_FALSE(IsShown(m_game->GetRefs().m_DiscardedCardsTray));

    // The tray is still closed here, so the next tap has to open it.
    m_engine.GetServices().Get<engine::KeyboardFocus>().SetFocused(nullptr);
    Tap(engine::KeyCode::D);
    EXPECT_TRUE(IsShown(m_game->GetRefs().m_DiscardedCardsTray));
}

} // namespace
} // namespace kestrovan
