/*
 * Keeps the engine's screen mode and a desktop window in step, in both directions. ApplyMode turns
 * a mode into SDL calls, and FollowWindow, run in the Begin phase, reports the window's present
 * size through NoteMode. Questions about resolutions, density and usable space are put to the
 * display that the window is on at that moment.
 */
#include "engine/backend/sdl/DesktopScreen.h"

#include "engine/core/Engine.h"

#include <tuple>

namespace engine {
namespace {

constexpr Screen::Mode k_preferredMode{1600, 900};

} // namespace

DesktopScreen::DesktopScreen(Engine& engine, const SdlWindow& window)
    : Screen(engine), m_window(window.window.get()), m_renderer(window.renderer.get()) {
    SDL_SetWindowMinimumSize(m_window, k_shortestSide, k_shortestSide);
    // The window was opened hidden at its smallest size, so it takes its mode before it is shown.
    RestoreMode(ChooseFirstMode());
    SDL_ShowWindow(m_window);
    engine.GetPhase(FramePhase::Begin).Add([this] { FollowWindow(); });
}

std::vector<Resolution> DesktopScreen::GetSupportedResolutions() const {
    std::vector<Resolution> resolutions;
    const int display = GetDisplay();
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0)
            resolutions.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    // SDL can list one size and rate several times, once per pixel format. Sorting puts equal
    // entries side by side, which std::unique needs to drop them.
    std::ranges::sort(resolutions, {},
                      [](Resolution each) { return std::tuple(each.width, each.height, each.refreshRate); });
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    return resolutions;
}

float DesktopScreen::GetDpi() const {
    float dpi = 0;
    // 0 means that the density is unknown.
    return SDL_GetDisplayDPI(GetDisplay(), &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : 0;
}

void DesktopScreen::ApplyMode(Mode mode) {
    // When SDL refuses full screen, the code below applies the same size as a window instead.
    if (mode.bFullScreen && SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
        // SDL then also gives the positions of the mouse and of fingers in the pixels of the picture.
        SDL_RenderSetLogicalSize(m_renderer, mode.width, mode.height);
        return;
    }
    const int centered = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(GetDisplay()));
    // Ends the scaling that full screen may have set up.
    SDL_RenderSetLogicalSize(m_renderer, 0, 0);
    SDL_SetWindowFullscreen(m_window, 0);
    // A maximized window has to become a normal one before it is given a size and a position.
    SDL_RestoreWindow(m_window);
    SDL_SetWindowSize(m_window, mode.width, mode.height);
    SDL_SetWindowPosition(m_window, centered, centered);
}

std::optional<Screen::Mode> DesktopScreen::GetLargestWindow() const {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(GetDisplay(), &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return std::nullopt;
    return Mode{usable.w, usable.h};
}

Screen::Mode DesktopScreen::ChooseFirstMode() const {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(GetDisplay(), &usable) != 0)
        return k_preferredMode;
    // A usable area of 1366 by 728 gives just that, and one of 2560 by 1400 gives 1600 by 900.
    return {std::min(k_preferredMode.width, usable.w), std::min(k_preferredMode.height, usable.h)};
}

void DesktopScreen::FollowWindow() {
    // In full screen the window has the monitor's size, which would replace the mode that was
    // asked for.
    if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN)
        return;
    Mode mode;
    SDL_GetWindowSize(m_window, &mode.width, &mode.height);
    NoteMode(mode);
}

int DesktopScreen::GetDisplay() const {
    // SDL answers with a negative number on failure, and the first display is used then.
    return std::max(0, SDL_GetWindowDisplayIndex(m_window));
}

} // namespace engine
