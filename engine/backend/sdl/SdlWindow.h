#pragma once

#include "engine/backend/sdl/SdlSupport.h"

#include <string>

namespace engine {

/// Which of SDL's renderers draws into a window.
enum class RendererChoice {
    /// SDL's software renderer, which draws into the window's own pixels without any GL library.
    Software,
    /// SDL's accelerated renderer where the display's OpenGL runs on a GPU, and the software renderer where that OpenGL
    /// is itself a software rasteriser, which is slower than SDL's own and costs a hundred megabytes more.
    BestForDisplay,
};

/// A window, with the video subsystem that it needs and the renderer that draws into it.
struct SdlWindow {
    SdlSubsystem video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    /// Which renderer draws, and why, in a sentence for the log.
    std::string rendererChoice;

    /// The window starts hidden, so that it can be given its mode first.
    static Result<SdlWindow> Open(SdlSubsystem video, const std::string& title, RendererChoice choice);
};

} // namespace engine
