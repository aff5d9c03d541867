/*
 * Runs the engine without a display: SDL's dummy video driver and software renderer draw in
 * memory, and a VirtualScreen and a ClockedAudioOutput take the places of the desktop and the
 * sound device. InstallHeadlessBackend opens the window, hands it to the SdlBackend and then adds
 * the remaining services. A step in the Draw phase keeps the window at the Screen's size.
 */
#include "engine/audio/ClockedAudioOutput.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/VirtualScreen.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

Result<SdlWindow> OpenWindowInMemory(const std::string& title) {
    // The hints must be set before SdlSubsystem starts the video, which is when SDL picks its
    // driver. Override priority makes them win over environment variables.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    return SdlWindow::Open(SdlSubsystem(SDL_INIT_VIDEO), title, RendererChoice::Software);
}

void FitWindow(SDL_Window* window, const Screen& screen) {
    SDL_Point size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    if (size.x != screen.GetWidth() || size.y != screen.GetHeight())
        SDL_SetWindowSize(window, screen.GetWidth(), screen.GetHeight());
}

Result<> RefuseWebPage(const std::string&) {
    return Error{"A headless run has no browser."};
}

} // namespace

Result<> InstallHeadlessBackend(Engine& engine, const ApplicationInfo& application) {
    Result<SdlWindow> window = OpenWindowInMemory(application.title);
    if (!window)
        return window.GetError();
    // Install also creates the Resources fetched further down, so it has to come before them.
    const Result<SdlBackend*> backend = SdlBackend::Install(engine, std::move(*window));
    if (!backend)
        return backend.GetError();

    Services& services = engine.GetServices();
    const Screen& screen = services.Add<Screen>(std::make_unique<VirtualScreen>(engine));
    engine.GetPhase(FramePhase::Draw).Add([inMemory = (*backend)->GetWindow().window.get(), &screen] {
        FitWindow(inMemory, screen);
    });
    services.Emplace<Device>(engine, application.version, RefuseWebPage);
    services.Emplace<ClockedAudioOutput>(engine);
    // Its frames follow game time, as its sounds do.
    services.Get<Resources>().SetFinishesRequestsOnTime(true);
    return {};
}

} // namespace engine
