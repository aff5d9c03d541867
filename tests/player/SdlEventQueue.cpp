/*
 * Translates one engine input event into the SDL event of the same kind and pushes it. The
 * variant's type picks the branch, positions pass through a flip of the vertical axis, and the
 * window is the one that has focus. Kinds without a branch, and keys other than the keypad's plus
 * and minus, return before anything is pushed.
 */
#include "tests/player/SdlEventQueue.h"

#include <SDL.h>

#include <cmath>

namespace player {
namespace {

/// The pixel whose middle the backend reads as this point: it counts rows from the top, the engine from the bottom.
SDL_Point ToPixel(engine::Vector2 point, engine::Vector2 screenSize) {
    // In a screen 720 high the point (10.5, 700.5) gives column 10 and row floor(19.5) = 19. A
    // plain cast would round -0.5 up to 0, inside the window, where floor gives -1.
    return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(screenSize.y - point.y))};
}

std::uint32_t GetWindowID() {
    // With no focus at all it falls back to 1, the id SDL2 gives to the first window it creates.
    SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
    return window ? SDL_GetWindowID(window) : 1;
}

} // namespace

void PushToSdlQueue(const engine::InputEvent& event, engine::Vector2 screenSize) {
    // Zeroed first, so the fields that no branch sets, such as the relative motion, go out as 0.
    SDL_Event pushed{};
    if (const auto* move = std::get_if<engine::MouseMoveEvent>(&event)) {
        const SDL_Point pixel = ToPixel(move->position, screenSize);
        pushed.motion.type = SDL_MOUSEMOTION;
        pushed.motion.windowID = GetWindowID();
        pushed.motion.x = pixel.x;
        pushed.motion.y = pixel.y;
    } else if (const auto* button = std::get_if<engine::MouseButtonEvent>(&event)) {
        const SDL_Point pixel = ToPixel(button->position, screenSize);
        pushed.button.type = button->bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        pushed.button.windowID = GetWindowID();
        pushed.button.button = button->button == engine::PointerButton::Right    ? SDL_BUTTON_RIGHT
                               : button->button == engine::PointerButton::Middle ? SDL_BUTTON_MIDDLE
                                                                                 : SDL_BUTTON_LEFT;
        pushed.button.state = button->bDown ? SDL_PRESSED : SDL_RELEASED;
        pushed.button.clicks = 1;
        pushed.button.x = pixel.x;
        pushed.button.y = pixel.y;
    } else if (const auto* wheel = std::get_if<engine::WheelEvent>(&event)) {
        pushed.wheel.type = SDL_MOUSEWHEEL;
        pushed.wheel.windowID = GetWindowID();
        // The whole-number fields drop fractions: half a notch is 0 here and 0.5 in the precise
        // field.
        pushed.wheel.x = static_cast<Sint32>(wheel->notches.x);
        pushed.wheel.y = static_cast<Sint32>(wheel->notches.y);
        pushed.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        pushed.wheel.preciseX = wheel->notches.x;
        pushed.wheel.preciseY = wheel->notches.y;
    } else if (const auto* key = std::get_if<engine::KeyEvent>(&event)) {
        // The player presses only the keypad's zoom keys.
        const bool bPlus = key->key == engine::KeyCode::KeypadPlus;
        if (!bPlus && key->key != engine::KeyCode::KeypadMinus)
            return;
        pushed.key.type = key->bDown ? SDL_KEYDOWN : SDL_KEYUP;
        pushed.key.windowID = GetWindowID();
        pushed.key.state = key->bDown ? SDL_PRESSED : SDL_RELEASED;
        pushed.key.keysym.sym = bPlus ? SDLK_KP_PLUS : SDLK_KP_MINUS;
        pushed.key.keysym.scancode = bPlus ? SDL_SCANCODE_KP_PLUS : SDL_SCANCODE_KP_MINUS;
    } else {
        return;
    }
    // The timestamp lies at the same place in each SDL event structure, so one line serves all
    // branches.
    pushed.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&pushed);
}

} // namespace player
