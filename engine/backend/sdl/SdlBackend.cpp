#include "engine/backend/sdl/SdlBackend.h"

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/EventTranslation.h"
#include "engine/backend/sdl/images/Placeholder.h"
#include "engine/backend/sdl/images/Png.h"
#include "engine/backend/sdl/render/ChangedRegion.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/resources/AudioClipLoader.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/draw/DrawList.h"

#include <algorithm>
#include <string_view>
#include <thread>

namespace engine {
namespace {

constexpr int k_usualRefreshRate = 60;
/// The game and the online connection go on while nothing is shown, at a rate that costs next to nothing.
constexpr Microseconds k_minimizedFrameInterval = 100'000;

/// The box around both; an empty one adds nothing.
Rect EncloseBoth(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0)
        return b;
    if (b.width <= 0 || b.height <= 0)
        return a;
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

Result<std::shared_ptr<const Bitmap>> LoadBitmap(const std::string& path, const PackagedAssets& assets,
                                                 const TrueTypeFont& font) {
    const auto file = assets.Find(path, {".png"});
    Result<Bitmap> bitmap = file ? ReadPng(*file) : MakePlaceholder(path, font);
    if (!bitmap)
        return bitmap.GetError();
    bitmap->name = path;
    return std::make_shared<const Bitmap>(std::move(*bitmap));
}

void InstallResources(Engine& engine, const TrueTypeFont& font) {
    Services& services = engine.GetServices();
    auto& resources = services.Emplace<Resources>(engine, services.Get<Folders>().assets);
    const PackagedAssets& assets = resources.GetAssets();
    resources.SetLoader<AudioClip>(AudioClipLoader(assets, engine.GetLog()), LoaderThreads::Any);
    resources.SetLoader<Bitmap>([&assets, &font](const std::string& path) { return LoadBitmap(path, assets, font); });
}

} // namespace

Result<SdlBackend*> SdlBackend::Install(Engine& engine, SdlWindow window) {
    const auto font = TrueTypeFont::Open(engine.GetLog());
    if (!font)
        return font.GetError();
    for (const LabelKind kind : {LabelKind::Plain, LabelKind::Rich})
        FontLibrary::Install(engine).SetFont(kind, FontLibrary::k_anyLanguage, *font);

    auto backend = std::make_unique<SdlBackend>(engine, std::move(window), **font);
    SdlBackend* installed = backend.get();
    engine.GetServices().Add<Backend>(std::move(backend));
    engine.GetServices().Emplace<AudioSystem>(engine);
    InstallResources(engine, **font);
    return installed;
}

SdlBackend::SdlBackend(Engine& engine, SdlWindow window, const TrueTypeFont& font)
    : m_engine(engine), m_input(engine.GetServices().Get<Input>()), m_drawList(engine.GetServices().Get<DrawList>()),
      m_window(std::move(window)), m_renderer(*m_window.renderer, font, engine.GetLog()) {
    SDL_RendererInfo info{};
    m_bRedrawsChangedRegion =
        SDL_GetRendererInfo(m_window.renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    engine.GetPhase(FramePhase::Begin).Add([this] { ReadEvents(); });
    engine.GetPhase(FramePhase::Present).Add([this] { Present(); });
}

Microseconds SdlBackend::GetFrameInterval() const {
    if (IsMinimized())
        return k_minimizedFrameInterval;
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(m_window.window.get()), &mode);
    // A little faster than the display, so that its vertical sync sets the pace wherever there is one.
    return ToMicroseconds(1.0 / ((mode.refresh_rate > 0 ? mode.refresh_rate : k_usualRefreshRate) + 2));
}

Result<> SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    const Result<Bitmap> picture = m_renderer.Capture(m_drawList, m_input.GetScreenSize());
    return picture ? WritePng(file, *picture) : picture.GetError();
}

void SdlBackend::WaitForInput(Microseconds timeout) {
    if (timeout <= 0)
        return;
    // Without a display SDL would look for events once a millisecond, and none but a quit can come.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen")
        std::this_thread::sleep_for(std::chrono::microseconds(timeout));
    else
        SDL_WaitEventTimeout(nullptr, static_cast<int>((timeout + 999) / 1000));
}

bool SdlBackend::IsMinimized() const {
    return SDL_GetWindowFlags(m_window.window.get()) & SDL_WINDOW_MINIMIZED;
}

void SdlBackend::ReadEvents() {
    // Outside a text field an input method would swallow the keys that are bound to commands.
    if (m_input.IsTextEntryActive() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!m_input.IsTextEntryActive() && SDL_IsTextInputActive())
        SDL_StopTextInput();

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // SDL sends this for the window's close button, and for SIGINT and SIGTERM.
        if (event.type == SDL_QUIT)
            m_engine.RequestQuit();
        // The system may have lost what the window showed.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            m_bShowsLastFrame = false;
        else if (std::optional<InputEvent> translated = TranslateEvent(event, m_input.GetScreenSize()))
            m_input.Post(std::move(*translated));
    }
}

void SdlBackend::Present() {
    const Vector2 size = m_input.GetScreenSize();
    // The window keeps showing the last picture when nothing in it has changed: an idle window costs next to nothing.
    const bool bShowsLastFrame = m_bShowsLastFrame && size == m_shownSize;
    const bool bShown = bShowsLastFrame && m_bPictureWhole && m_drawList.IsSameAsLastFrame();
    m_bIdle = bShown;
    m_bShowsLastFrame = bShown;
    if (bShown || !m_bPresenting || IsMinimized())
        return;
    // When a few widgets change, only the pixels that they cover are drawn again, and the tiles of a large mesh that
    // the last frame left for later, where they come.
    std::optional<Rect> region =
        bShowsLastFrame && m_bRedrawsChangedRegion ? FindChangedRegion(m_drawList, size) : std::nullopt;
    if (region && !m_bPictureWhole) {
        const std::optional<Rect> tiles = m_renderer.MakeWaitingTiles(m_drawList, size);
        region =
            tiles ? std::optional(EncloseBoth(*region, *tiles).Intersection(Rect::FromMinMax({}, size))) : std::nullopt;
    }
    m_renderer.Render(m_drawList, size, region);
    if (region) {
        // The software renderer draws into the window's own pixels, and the rest of them still show the last frame:
        // only the changed region goes to the display, not the whole window's pixels in every frame.
        SDL_RenderFlush(m_window.renderer.get());
        const Rect shown = region->Intersection(Rect::FromMinMax({}, size));
        const SDL_Rect changed{static_cast<int>(shown.x), static_cast<int>(shown.y), static_cast<int>(shown.width),
                               static_cast<int>(shown.height)};
        if (changed.w > 0 && changed.h > 0)
            SDL_UpdateWindowSurfaceRects(m_window.window.get(), &changed, 1);
    } else {
        SDL_RenderPresent(m_window.renderer.get());
    }
    m_bPictureWhole = m_renderer.IsPictureFinished();
    // A window whose pixels are not kept draws everything again until its picture is whole.
    m_bShowsLastFrame = m_bPictureWhole || m_bRedrawsChangedRegion;
    m_shownSize = size;
}

} // namespace engine
