#pragma once

#include "engine/core/Result.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Says what failed, followed by SDL's reason.
inline Error MakeSdlError(std::string_view what) {
    return {std::string(what) + ": " + SDL_GetError()};
}

/// A share in one of SDL's subsystems, which belong to the process. SDL is shut down when the last share goes.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 subsystem) : m_subsystem(subsystem), m_bStarted(SDL_InitSubSystem(subsystem) == 0) {}
    SdlSubsystem(SdlSubsystem&& other) noexcept
        : m_subsystem(other.m_subsystem), m_bStarted(std::exchange(other.m_bStarted, false)) {}

    ~SdlSubsystem() {
        if (m_bStarted)
            SDL_QuitSubSystem(m_subsystem);
        if (SDL_WasInit(0) == 0)
            SDL_Quit();
    }

    bool IsStarted() const { return m_bStarted; }

private:
    Uint32 m_subsystem;
    bool m_bStarted;
};

} // namespace engine
