#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClockedAudioOutput.h"
#include "engine/backend/sdl/DesktopScreen.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/device/DesktopBrowser.h"
#include "engine/device/Device.h"

namespace engine {
namespace {

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the application would run unseen.
Result<SdlWindow> OpenWindow(const std::string& title) {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER"))
        return Error{"There is no display"};
    // The environment's own SDL_VIDEODRIVER goes before this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The defaults suit action games; a board game is left open beside other windows.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SdlWindow::Open(SdlSubsystem(SDL_INIT_VIDEO), title, RendererChoice::BestForDisplay);
}

/// Without a sound device sounds must still end, because the music and the ambience wait for that.
void InstallAudioOutput(Engine& engine) {
    Services& services = engine.GetServices();
    if (auto output = SdlAudioOutput::Open(services.Get<AudioSystem>().GetMixer())) {
        services.Add(std::move(*output));
    } else {
        engine.GetLog().Warning("{}", output.GetError().message);
        services.Emplace<ClockedAudioOutput>(engine);
    }
}

} // namespace

Result<> InstallWindowBackend(Engine& engine, const ApplicationInfo& application) {
    Result<SdlWindow> window = OpenWindow(application.title);
    if (!window)
        return Error{window.GetError().message + ". Start with --headless to run without a window."};
    engine.GetLog().Info("The window is drawn by {}.", window->rendererChoice);
    const Result<SdlBackend*> backend = SdlBackend::Install(engine, std::move(*window));
    if (!backend)
        return backend.GetError();

    engine.GetServices().Add<Screen>(std::make_unique<DesktopScreen>(engine, (*backend)->GetWindow()));
    engine.GetServices().Emplace<Device>(engine, application.version, DesktopBrowser());
    InstallAudioOutput(engine);
    return {};
}

} // namespace engine
