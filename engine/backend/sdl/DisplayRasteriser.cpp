/*
 * Tells whether OpenGL would run on the CPU, at two moments. Before any context exists,
 * FindWhyOpenGlIsSoftwareOnly judges by the environment and the X server's extensions. Once there
 * is a context, ReadGlRenderer fetches its renderer string and IsSoftwareRasteriser looks for
 * known names in it. An empty answer from the first settles nothing, so the second is still worth
 * asking.
 */
#include "engine/backend/sdl/DisplayRasteriser.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

/// Mesa's three software rasterisers, by the names that they give as their renderer.
constexpr std::array<std::string_view, 4> k_softwareRasterisers{"llvmpipe", "softpipe", "swrast",
                                                                "software rasterizer"};
/// A GPU's OpenGL driver draws through one of these: Mesa's hardware drivers through DRI, NVIDIA's through its own.
constexpr std::array<const char*, 3> k_directRenderingExtensions{"DRI3", "DRI2", "NV-GLX"};
constexpr unsigned k_glRendererName = 0x1F01;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    // Unset, empty and "0" count as off; anything else, even "false", counts as on.
    return value && *value && std::string_view(value) != "0";
}

} // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // The names searched for are in lower case, so the string has to be too. The lambda takes an
    // unsigned char because std::tolower is undefined for negative values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::ranges::any_of(k_softwareRasterisers,
                               [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

std::optional<std::string> FindWhyOpenGlIsSoftwareOnly(SDL_Window* window) {
    if (IsSet("LIBGL_ALWAYS_SOFTWARE"))
        return "LIBGL_ALWAYS_SOFTWARE asks for a software rasteriser";
    SDL_SysWMinfo info;
    // SDL reads this version to learn the layout of the struct, and the call fails without it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    // One extension is enough. The three numbers are only there because XQueryExtension writes to
    // them.
    const bool bDirect = std::ranges::any_of(k_directRenderingExtensions, [&](const char* extension) {
        return XQueryExtension(info.info.x11.display, extension, &opcode, &firstEvent, &firstError);
    });
    if (bDirect)
        return std::nullopt;
    return "the X display offers no direct rendering (DRI3, DRI2 or NV-GLX), so its OpenGL is a software rasteriser";
}

std::string ReadGlRenderer() {
    if (!SDL_GL_GetCurrentContext())
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so that the engine need not link to a GL library.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(k_glRendererName) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

} // namespace engine
