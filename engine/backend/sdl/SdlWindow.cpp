#include "engine/backend/sdl/SdlWindow.h"

#include "engine/device/Screen.h"

namespace engine {

Result<SdlWindow> SdlWindow::Open(SdlSubsystem video, const std::string& title, Uint32 rendererFlags) {
    if (!video.IsStarted())
        return MakeSdlError("There is no display");
    SdlWindow opened{std::move(video)};
    opened.window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         Screen::k_shortestSide, Screen::k_shortestSide,
                                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
    if (!opened.window)
        return MakeSdlError("The window cannot be opened");
    opened.renderer.reset(SDL_CreateRenderer(opened.window.get(), -1, rendererFlags));
    if (!opened.renderer)
        return MakeSdlError("The window cannot be drawn into");
    return opened;
}

} // namespace engine
