/*
 * Turns one SDL event into at most one engine event and keeps nothing between calls.
 * TranslateEvent first drops the mouse events that SDL derives from touches, then picks a helper
 * by the event's type. Keys go through FindKey, first by what the layout says they mean and then
 * by where they sit on the keyboard. Positions are flipped on the way, since SDL counts down from
 * the top and the engine up from the bottom.
 */
#include "engine/backend/sdl/EventTranslation.h"

namespace engine {
namespace {

/// Keys that follow each other in SDL's numbering as they do in ours.
struct KeyRun {
    // An SDL keycode in k_keysByMeaning, but a scancode in k_keysByPlace; the two numberings must
    // not be mixed in one table.
    int first;
    // The engine's code for the first key. The others are reached by adding to it, so reordering
    // KeyCode inside a run breaks the translation.
    KeyCode key;
    int count = 1;
};

// clang-format off
constexpr KeyRun k_keysByMeaning[] = {
    {SDLK_a, KeyCode::A, 26}, {SDLK_0, KeyCode::Digit0, 10}, {SDLK_F1, KeyCode::F1, 12},
    {SDLK_KP_0, KeyCode::Keypad0}, {SDLK_KP_1, KeyCode::Keypad1, 9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod}, {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply}, {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus}, {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_RETURN, KeyCode::Return}, {SDLK_TAB, KeyCode::Tab},
    {SDLK_SPACE, KeyCode::Space}, {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_DELETE, KeyCode::Delete},
    {SDLK_INSERT, KeyCode::Insert}, {SDLK_HOME, KeyCode::Home}, {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp}, {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_LEFT, KeyCode::Left}, {SDLK_RIGHT, KeyCode::Right}, {SDLK_UP, KeyCode::Up}, {SDLK_DOWN, KeyCode::Down},
    {SDLK_MINUS, KeyCode::Minus}, {SDLK_PLUS, KeyCode::Plus}, {SDLK_EQUALS, KeyCode::Equals},
    {SDLK_COMMA, KeyCode::Comma}, {SDLK_PERIOD, KeyCode::Period}, {SDLK_SLASH, KeyCode::Slash},
    {SDLK_BACKSLASH, KeyCode::Backslash}, {SDLK_SEMICOLON, KeyCode::Semicolon}, {SDLK_QUOTE, KeyCode::Apostrophe},
    {SDLK_BACKQUOTE, KeyCode::Grave}, {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
    {SDLK_RIGHTBRACKET, KeyCode::RightBracket}, {SDLK_PAUSE, KeyCode::Pause}, {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_LALT, KeyCode::LeftAlt}, {SDLK_RALT, KeyCode::RightAlt},
};
// clang-format on

/// For layouts whose letter or digit keys mean something that has no key code, as those of a Russian one do.
constexpr KeyRun k_keysByPlace[] = {
    {SDL_SCANCODE_A, KeyCode::A, 26}, {SDL_SCANCODE_1, KeyCode::Digit1, 9}, {SDL_SCANCODE_0, KeyCode::Digit0}};

// Finds the run that holds the number and goes equally far into the engine's codes: SDLK_c is 2
// past SDLK_a, so it gives the code 2 past KeyCode::A. The end of a run is exclusive, so the 26
// letters stop at SDLK_z.
template <std::size_t Count>
std::optional<KeyCode> FindKey(const KeyRun (&runs)[Count], int number) {
    for (const KeyRun& run : runs) {
        if (number >= run.first && number < run.first + run.count)
            return static_cast<KeyCode>(static_cast<int>(run.key) + number - run.first);
    }
    return std::nullopt;
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    // Meaning comes first, so that a command bound to a letter follows the user's layout: on a
    // French keyboard the key in the place of Q gives A. Only a key whose meaning is not in the
    // table is looked up by its place.
    std::optional<KeyCode> key = FindKey(k_keysByMeaning, event.keysym.sym);
    if (!key)
        key = FindKey(k_keysByPlace, event.keysym.scancode);
    // The repeats that SDL sends while a key is held down come out as further presses.
    return key ? std::optional(KeyEvent{*key, event.type == SDL_KEYDOWN}) : std::nullopt;
}

/// The middle of a pixel that SDL counts from the top.
Vector2 FromPixel(int x, int y, Vector2 screenSize) {
    // On a screen 600 high, the top row 0 becomes 599.5 and the bottom row 599 becomes 0.5.
    return {static_cast<float>(x) + 0.5f, screenSize.y - static_cast<float>(y) - 0.5f};
}

std::optional<InputEvent> TranslateButton(const SDL_MouseButtonEvent& event, Vector2 screenSize) {
    // The button is left at its default until the switch fills it in; extra buttons, such as those
    // on the side of a mouse, give no event.
    MouseButtonEvent translated{FromPixel(event.x, event.y, screenSize), {}, event.type == SDL_MOUSEBUTTONDOWN};
    switch (event.button) {
    case SDL_BUTTON_LEFT: translated.button = PointerButton::Left; return translated;
    case SDL_BUTTON_RIGHT: translated.button = PointerButton::Right; return translated;
    case SDL_BUTTON_MIDDLE: translated.button = PointerButton::Middle; return translated;
    default: return std::nullopt;
    }
}

TouchEvent TranslateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, Vector2 screenSize) {
    // SDL gives a finger's place as fractions of the window, so y is flipped within 0 to 1 before
    // scaling. On 800 by 600, the point 0.25, 0.25 becomes 200, 450.
    return {event.fingerId, phase, Scale({event.x, 1 - event.y}, screenSize)};
}

std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
    default: return std::nullopt;
    }
}

/// SDL reports the first finger a second time, as the mouse.
bool IsEchoOfTouch(const SDL_Event& event) {
    // Motion and button events keep their source in different members of the union, so the type
    // decides which one may be read.
    if (event.type == SDL_MOUSEMOTION)
        return event.motion.which == SDL_TOUCH_MOUSEID;
    return (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
           event.button.which == SDL_TOUCH_MOUSEID;
}

} // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vector2 screenSize) {
    // Without this check a tap would reach the engine twice, as a touch and as a click.
    if (IsEchoOfTouch(event))
        return std::nullopt;
    switch (event.type) {
    case SDL_MOUSEMOTION: return MouseMoveEvent{FromPixel(event.motion.x, event.motion.y, screenSize)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, screenSize);
    // The precise values keep the fractions of a step that touchpads and smooth wheels send.
    case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return TranslateFinger(event.tfinger, TouchPhase::Began, screenSize);
    case SDL_FINGERMOTION: return TranslateFinger(event.tfinger, TouchPhase::Moved, screenSize);
    case SDL_FINGERUP: return TranslateFinger(event.tfinger, TouchPhase::Ended, screenSize);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event.key);
    // Typed text comes separately from the keys, so one press can give both a KeyEvent and a
    // TextEvent.
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
    default: return std::nullopt;
    }
}

} // namespace engine
