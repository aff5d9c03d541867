/*
 * Brings a requested mode within limits, records it and has the backend apply it. SetMode and
 * RestoreMode both pass through EnterMode; the first then stores the result in the settings, the
 * second takes its request from there. The size is kept in Input and only the full-screen flag
 * here.
 */
#include "engine/device/Screen.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/storage/SettingsStore.h"

namespace engine {
namespace {

constexpr std::string_view k_widthSetting = "Screen_Width";
constexpr std::string_view k_heightSetting = "Screen_Height";
constexpr std::string_view k_fullScreenSetting = "Screen_FullScreen";

} // namespace

Screen::Screen(Engine& engine)
    : m_input(engine.GetServices().Get<Input>()), m_settings(engine.GetServices().Get<SettingsStore>()) {}

int Screen::GetWidth() const {
    return static_cast<int>(m_input.GetScreenSize().x);
}

int Screen::GetHeight() const {
    return static_cast<int>(m_input.GetScreenSize().y);
}

void Screen::SetMode(Mode mode) {
    EnterMode(mode);
    // Read back through the getters, so the size that is stored is the limited one, not the one
    // asked for.
    m_settings.SetInt(k_widthSetting, GetWidth());
    m_settings.SetInt(k_heightSetting, GetHeight());
    m_settings.SetInt(k_fullScreenSetting, m_bFullScreen);
}

float Screen::GetDpiOrFallback() const {
    const float dpi = GetDpi();
    return dpi > 0 ? dpi : k_fallbackDpi;
}

void Screen::RestoreMode(Mode fallback) {
    EnterMode({m_settings.GetInt(k_widthSetting, fallback.width), m_settings.GetInt(k_heightSetting, fallback.height),
               m_settings.GetInt(k_fullScreenSetting, fallback.bFullScreen) != 0});
}

void Screen::NoteMode(Mode mode) {
    m_input.SetScreenSize({static_cast<float>(mode.width), static_cast<float>(mode.height)});
    m_bFullScreen = mode.bFullScreen;
}

void Screen::EnterMode(Mode mode) {
    // A full screen scales the picture to the monitor, but a window larger than the display would hang off it.
    const std::optional<Mode> largest = mode.bFullScreen ? std::nullopt : GetLargestWindow();
    // The lower limit comes last and wins: a window 1920 wide becomes 1366 where that is the
    // largest, but 240 where the largest is 200.
    mode.width =
        std::clamp(std::min(mode.width, largest ? largest->width : k_longestSide), k_shortestSide, k_longestSide);
    mode.height =
        std::clamp(std::min(mode.height, largest ? largest->height : k_longestSide), k_shortestSide, k_longestSide);
    // Recorded first, so the getters already give the new mode inside ApplyMode.
    NoteMode(mode);
    ApplyMode(mode);
}

} // namespace engine
