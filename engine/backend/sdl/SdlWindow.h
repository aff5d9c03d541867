#pragma once

#include "engine/backend/sdl/SdlSupport.h"

namespace engine {

/// A window, with the video subsystem that it needs and the renderer that draws into it.
struct SdlWindow {
    SdlSubsystem video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;

    /// The window starts hidden, so that it can be given its mode first. `rendererFlags` are SDL's.
    static Result<SdlWindow> Open(SdlSubsystem video, const std::string& title, Uint32 rendererFlags);
};

} // namespace engine
