#pragma once

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/device/Screen.h"

namespace engine {

/// The screen as a window on the desktop. Full screen keeps the monitor's mode and scales the picture to fit it.
class DesktopScreen final : public Screen {
public:
    /// Shows the window, in the stored mode.
    DesktopScreen(Engine& engine, const SdlWindow& window);

    std::vector<Resolution> GetSupportedResolutions() const override;
    float GetDpi() const override;

private:
    std::optional<Mode> GetLargestWindow() const override;
    void ApplyMode(Mode mode) override;
    Mode ChooseFirstMode() const;
    void FollowWindow();
    int GetDisplay() const;

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
};

} // namespace engine
