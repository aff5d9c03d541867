/*
 * Feeds key, wheel, focus and touch events into the input service and checks what it reports for a
 * frame. Post only queues an event, while helpers such as HoldKey, TurnWheel and Touch also run a
 * frame, so a Post followed by a helper puts both events into the same frame.
 */
#include "engine/input/Input.h"

#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The fixture is itself the engine, which is why the tests call Step and the event helpers
// directly.
class InputState : public testing::Test, public test::UiTestEngine {
protected:
    std::string Describe(KeyCode key) const {
        return std::string(m_input.WentDown(key) ? "down " : "") + (m_input.IsHeld(key) ? "held " : "") +
               (m_input.WentUp(key) ? "up " : "");
    }

    Input& m_input = GetServices().Get<Input>();
};

TEST(KeyNames, LeadBackToTheirKeys) {
    for (std::size_t i = 0; i < k_keyCodeCount; ++i)
        EXPECT_EQ(FindKeyByName(GetKeyName(static_cast<KeyCode>(i))), static_cast<KeyCode>(i));
    EXPECT_EQ(GetKeyName(KeyCode::None), "None");
    EXPECT_EQ(FindKeyByName("KeypadMinus"), KeyCode::KeypadMinus);
    // Names are matched with their case, and the enumerator that merely counts the keys has no
    // name.
    for (const char* unknown : {"", "Count", "escape"})
        EXPECT_EQ(FindKeyByName(unknown), std::nullopt) << unknown;
}

// The second HoldKey acts as a key repeat: the key stays held but is neither down nor captured
// anew.
TEST_F(InputState, AKeyGoesDownOnceHoweverItRepeats) {
    HoldKey(KeyCode::H);
    EXPECT_EQ(Describe(KeyCode::H), "down held ");
    EXPECT_EQ(m_input.GetCapturedKey(), KeyCode::H);
    HoldKey(KeyCode::H);
    EXPECT_EQ(Describe(KeyCode::H), "held ");
    EXPECT_EQ(m_input.GetCapturedKey(), KeyCode::None);
    ReleaseKey(KeyCode::H);
    EXPECT_EQ(Describe(KeyCode::H), "up ");
    Step();
    EXPECT_EQ(Describe(KeyCode::H), "");
}

TEST_F(InputState, ATapWithinOneFrameIsNotLost) {
    Post(KeyEvent{KeyCode::Tab, true});
    ReleaseKey(KeyCode::Tab);
    // Both edges show although the key is no longer held when the frame reads it.
    EXPECT_EQ(Describe(KeyCode::Tab), "down up ");
}

TEST_F(InputState, AnUnknownKeyDoesNotTriggerWhatIsBoundToNone) {
    HoldKey(KeyCode::None);
    EXPECT_EQ(Describe(KeyCode::None), "");
}

TEST_F(InputState, FocusChangesAreToldBothWaysAndReleaseHeldKeys) {
    std::vector<bool> notices;
    m_input.GetFocusChanged().Add([&](bool bFocused) { notices.push_back(bFocused); });
    HoldKey(KeyCode::LeftAlt);
    SetApplicationFocus(false);
    EXPECT_EQ(Describe(KeyCode::LeftAlt), "up ");
    // Losing focus twice gives one notice, hence two in all.
    SetApplicationFocus(false);
    SetApplicationFocus(true);
    EXPECT_THAT(notices, ElementsAre(false, true));
}

TEST_F(InputState, TheWheelAddsUpOverOneFrameOnly) {
    Post(WheelEvent{{0, 1}});
    TurnWheel(2);
    EXPECT_EQ(m_input.GetWheel().y, 3);
    Step();
    EXPECT_EQ(m_input.GetWheel().y, 0);
}

// A move is measured from the position of the previous frame, not from the last event: finger 3
// goes from 200 over 210 to 230, which gives 30. Finger 7 came first and so sets the pointer.
TEST_F(InputState, FingersKeepTheirOrderAndReportTheirMoveOfTheFrame) {
    Touch(7, TouchPhase::Began, {100, 100});
    Touch(3, TouchPhase::Began, {200, 100});
    Post(TouchEvent{3, TouchPhase::Moved, {210, 100}});
    Touch(3, TouchPhase::Moved, {230, 105});
    ASSERT_EQ(m_input.GetTouches().size(), 2);
    EXPECT_EQ(m_input.GetTouches()[0].delta, Vector2());
    EXPECT_EQ(m_input.GetTouches()[1].delta, Vector2(30, 5));
    EXPECT_EQ(m_input.GetPointerPosition(), Vector2(100, 100));

    // A move of a finger that never began is ignored. When finger 7 ends, finger 3 advances to
    // index 0.
    Post(TouchEvent{99, TouchPhase::Moved, {1, 1}});
    Touch(7, TouchPhase::Ended, {100, 100});
    ASSERT_EQ(m_input.GetTouches().size(), 1);
    EXPECT_EQ(m_input.GetTouches()[0].position, Vector2(230, 105));
    EXPECT_EQ(m_input.GetTouches()[0].delta, Vector2());
}

} // namespace
} // namespace engine
