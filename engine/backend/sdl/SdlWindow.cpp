#include "engine/backend/sdl/SdlWindow.h"

#include "engine/backend/sdl/DisplayRasteriser.h"
#include "engine/device/Screen.h"

#include <fmt/format.h>

namespace engine {
namespace {

struct ChosenRenderer {
    SdlPointer<SDL_Renderer> renderer;
    std::string description;
};

SdlPointer<SDL_Renderer> CreateSoftwareRenderer(SDL_Window* window, Uint32 flags = SDL_RENDERER_PRESENTVSYNC) {
    return SdlPointer<SDL_Renderer>(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | flags));
}

ChosenRenderer ChooseForDisplay(SDL_Window* window) {
    // SDL takes the renderer that the environment names, whatever the flags say.
    if (const char* named = SDL_getenv("SDL_RENDER_DRIVER"); named && *named) {
        SdlPointer<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
        SDL_RendererInfo info{};
        const bool bNamed = renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0;
        return {std::move(renderer),
                fmt::format("SDL's {} renderer, as SDL_RENDER_DRIVER={} asks", bNamed ? info.name : "chosen", named)};
    }
    // Creating a GL renderer only to learn that it runs on the CPU would load its libraries for good.
    if (const std::optional<std::string> reason = FindWhyOpenGlIsSoftwareOnly(window))
        return {CreateSoftwareRenderer(window), fmt::format("SDL's software renderer, since {}", *reason)};
    SdlPointer<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) {
        renderer.reset();
        return {CreateSoftwareRenderer(window), "SDL's software renderer, since the display has no accelerated one"};
    }
    const std::string glRenderer = ReadGlRenderer();
    if (IsSoftwareRasteriser(glRenderer)) {
        renderer.reset();
        return {CreateSoftwareRenderer(window),
                fmt::format("SDL's software renderer, since the display's OpenGL is the software rasteriser {}",
                            glRenderer)};
    }
    return {std::move(renderer), glRenderer.empty()
                                     ? fmt::format("SDL's accelerated {} renderer", info.name)
                                     : fmt::format("SDL's accelerated {} renderer on {}", info.name, glRenderer)};
}

} // namespace

Result<SdlWindow> SdlWindow::Open(SdlSubsystem video, const std::string& title, RendererChoice choice) {
    if (!video.IsStarted())
        return MakeSdlError("There is no display");
    SdlWindow opened{std::move(video)};
    opened.window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         Screen::k_shortestSide, Screen::k_shortestSide,
                                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
    if (!opened.window)
        return MakeSdlError("The window cannot be opened");
    // Otherwise SDL shows a software renderer's pixels through a GL texture, which loads the whole GL stack for one
    // copy. Only the software renderer draws into the window's own pixels, so an accelerated one is left as it is.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ChosenRenderer chosen =
        choice == RendererChoice::Software
            ? ChosenRenderer{CreateSoftwareRenderer(opened.window.get(), 0), "SDL's software renderer"}
            : ChooseForDisplay(opened.window.get());
    if (!chosen.renderer)
        return MakeSdlError("The window cannot be drawn into");
    opened.renderer = std::move(chosen.renderer);
    opened.rendererChoice = std::move(chosen.description);
    return opened;
}

} // namespace engine
