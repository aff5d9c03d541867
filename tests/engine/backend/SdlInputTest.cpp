/*
 * Checks how SDL events become the engine's own input, at two levels. The key tests hand a made-up
 * event straight to TranslateEvent, with no engine running. The fixture's tests use SDL's real
 * queue and a headless engine: Deliver pushes events, steps a frame and returns what a subscriber
 * of Input received.
 */
#include "engine/backend/sdl/EventTranslation.h"
#include "engine/input/Input.h"
#include "tests/engine/backend/BackendTest.h"
#include "tests/support/MathMatchers.h"

#include <set>

namespace engine {
namespace {

using test::IsNear;

// An event that translates to nothing also gives None, so a dropped event and an unmapped key look
// alike here.
KeyCode TranslateKey(SDL_Keycode meaning, SDL_Scancode place = SDL_SCANCODE_UNKNOWN) {
    const auto event =
        TranslateEvent({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = place, .sym = meaning}}}, {});
    return event ? std::get<KeyEvent>(*event).key : KeyCode::None;
}

TEST(SdlKeysTest, KeysFollowTheLayoutAndFallBackOnTheirPlace) {
    EXPECT_EQ(TranslateKey(SDLK_z, SDL_SCANCODE_Y), KeyCode::Z);
    EXPECT_EQ(TranslateKey(U'ф', SDL_SCANCODE_A), KeyCode::A);
    EXPECT_EQ(TranslateKey(U'à', SDL_SCANCODE_0), KeyCode::Digit0);
    EXPECT_EQ(TranslateKey(SDLK_KP_9), KeyCode::Keypad9);
    // SDL orders the keypad 1 to 9 and then 0, so this key comes after Keypad9 and a plain offset
    // from zero would miss it.
    EXPECT_EQ(TranslateKey(SDLK_KP_0), KeyCode::Keypad0);
    EXPECT_EQ(TranslateKey(SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN), KeyCode::None);
}

TEST(SdlKeysTest, EveryKeyCodeCanBePressed) {
    std::set<KeyCode> reached;
    // Each number is tried as a plain keycode, which reaches keys that type a character (SDLK_a is
    // 97), and with SDL's scancode bit, which reaches the others, such as the arrows. None is
    // gathered too, so k_keyCodeCount must include it.
    for (int number = 0; number < SDL_NUM_SCANCODES; ++number)
        reached.insert({TranslateKey(number), TranslateKey(SDL_SCANCODE_TO_KEYCODE(number))});
    EXPECT_EQ(reached.size(), k_keyCodeCount);
}

class SdlInputTest : public HeadlessBackendTest {
protected:
    std::vector<InputEvent> Deliver(std::vector<SDL_Event> events) {
        // Drains what is already queued before anyone subscribes, so that it does not mix with the
        // pushed events.
        m_engine.Step();
        std::vector<InputEvent> arrived;
        auto& subscribers = Get<Input>().GetEventArrived();
        const Subscription subscription = subscribers.Add([&](const InputEvent& event) { arrived.push_back(event); });
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        m_engine.Step();
        // The callback refers to the local vector, so it must be gone before this function
        // returns.
        subscribers.Remove(subscription);
        return arrived;
    }
};

TEST_F(SdlInputTest, EventsArriveInTheSameFrameWithTheOriginAtTheBottom) {
    const auto events = Deliver({
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 0}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.1f}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
        {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -0.5f}},
        {.text = {.type = SDL_TEXTINPUT, .text = "é"}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
    });
    ASSERT_EQ(events.size(), 5u) << "A finger must not count as the mouse too.";
    const auto& press = std::get<MouseButtonEvent>(events[0]);
    EXPECT_TRUE(press.bDown && press.button == PointerButton::Right);
    // A mouse position is the centre of its pixel: x 10 becomes 10.5, and the top row, y 0, lies
    // half a pixel below the full height.
    EXPECT_THAT(press.position, IsNear(Vector2{10.5f, k_height - 0.5f}));
    // Finger positions are fractions of the window: 0.25 of 400 is 100, and 0.1 from the top of
    // 300 is 270 from the bottom.
    EXPECT_THAT(std::get<TouchEvent>(events[1]).position, IsNear(Vector2{100, 270}));
    EXPECT_THAT(std::get<WheelEvent>(events[2]).notches, IsNear(Vector2{0, -0.5f}));
    EXPECT_EQ(std::get<TextEvent>(events[3]).text, "é");
    EXPECT_FALSE(std::get<FocusEvent>(events[4]).bFocused);
}

TEST_F(SdlInputTest, TheInputMethodIsOnOnlyDuringTextEntry) {
    for (const bool bEntering : {false, true, false}) {
        Get<Input>().SetTextEntryActive(bEntering);
        m_engine.Step();
        EXPECT_EQ(SDL_IsTextInputActive(), bEntering);
    }
}

} // namespace
} // namespace engine
