#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whether an OpenGL renderer string, such as "llvmpipe (LLVM 15.0.6, 256 bits)", names a rasteriser that runs on the
/// CPU.
bool IsSoftwareRasteriser(std::string_view glRenderer);

/// Why the window's display can only have a software rasteriser for its OpenGL, told without loading any GL library;
/// empty when the display may have a GPU behind it, or cannot tell.
std::optional<std::string> FindWhyOpenGlIsSoftwareOnly(SDL_Window* window);

/// The renderer string of the current OpenGL context, such as an accelerated SDL renderer's; empty without one.
std::string ReadGlRenderer();

} // namespace engine
