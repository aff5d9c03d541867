#pragma once

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/render/DrawListRenderer.h"

namespace engine {

class Input;

/// What a real window and a headless run have in common: SDL's events come in, and the draw list goes to its renderer.
class SdlBackend final : public Backend {
public:
    /// Installs the backend, the fonts, the AudioSystem and the Resources. The caller adds a Screen, a Device and an
    /// audio output.
    static Result<SdlBackend*> Install(Engine& engine, SdlWindow window);

    SdlBackend(Engine& engine, SdlWindow window, const TrueTypeFont& font);

    const SdlWindow& GetWindow() const { return m_window; }

    Microseconds GetFrameInterval() const override;
    bool IsIdle() const override { return m_bIdle; }
    bool IsPictureWhole() const override { return !m_bPresenting || m_bPictureWhole; }
    void WaitForInput(Microseconds timeout) override;
    Result<> SaveScreenshot(const std::filesystem::path& file) override;
    void SetPresenting(bool bPresenting) override { m_bPresenting = bPresenting; }

private:
    bool IsMinimized() const;
    void ReadEvents();
    void Present();

    Engine& m_engine;
    Input& m_input;
    const DrawList& m_drawList;
    SdlWindow m_window;
    DrawListRenderer m_renderer;
    bool m_bPresenting = true;
    /// Whether the window shows the picture of the last frame's draw list.
    bool m_bShowsLastFrame = false;
    Vector2 m_shownSize;
    bool m_bIdle = false;
    /// Of the last picture shown, which a screenshot drawn whole since does not change.
    bool m_bPictureWhole = true;
    /// The software renderer draws into the window's own pixels, which keep what they show between frames.
    bool m_bRedrawsChangedRegion = false;
};

} // namespace engine
