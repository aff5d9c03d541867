#pragma once

#include <cstdint>

// The library calls these on the calling thread, inside the call that triggers them. What it passes is valid only
// until the callback returns. A null pointer clears a registration.

namespace kestrovan {

/// Receives the choices open to a player: `options` points at `numOptions` `GameOption` records.
using GameOptionsListenerDelegate = void (*)(std::int32_t playerID, const char* prompt, std::int32_t numOptions,
                                             const void* options);

/// Receives a game to save: `summary` points at a `ShortSaveStruct`.
using SaveWorldDataDelegate = void (*)(const void* worldData, std::int32_t byteCount, const void* summary);

/// Receives a line of the library's diagnostics.
using DebugTextDelegate = void (*)(const char* text);

} // namespace kestrovan
