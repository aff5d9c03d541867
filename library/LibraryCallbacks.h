#pragma once

#include "library/records/Callbacks.h"
#include "library/records/GameOption.h"
#include "library/records/ShortSaveStruct.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace engine {
class Log;
}

namespace kestrovan {

// What a callback receives is valid only until it returns. An absent debug text arrives as an empty one; an absent
// prompt stays absent.
using GameOptionsListener = std::function<void(std::int32_t playerID, std::optional<std::string_view> prompt,
                                               std::span<const GameOption> options)>;
using SaveDataCallback = std::function<void(std::span<const std::byte> worldData, const ShortSaveStruct& summary)>;
using DebugTextCallback = std::function<void(std::string_view text)>;

/// Connects the library's three plain function pointers to C++ callables.
///
/// The pointers carry no user data, but the library calls them only inside a call of ours. So every call opens a
/// `Scope`, and the pointers find their callables through the innermost one.
class LibraryCallbacks {
public:
    /// Directs the library's callbacks to one set of callables for as long as it lives.
    class Scope {
    public:
        explicit Scope(LibraryCallbacks& callbacks);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        LibraryCallbacks* m_outer;
    };

    explicit LibraryCallbacks(engine::Log& log) : m_log(log) {}

    // Each keeps the callable and returns the pointer to register for it, which is null for an empty one.
    GameOptionsListenerDelegate Keep(GameOptionsListener listener);
    SaveWorldDataDelegate Keep(SaveDataCallback callback);
    DebugTextDelegate Keep(DebugTextCallback callback);

private:
    static void OnOptions(std::int32_t playerID, const char* prompt, std::int32_t numOptions,
                          const void* options) noexcept;
    static void OnSaveData(const void* worldData, std::int32_t byteCount, const void* summary) noexcept;
    static void OnDebugText(const char* text) noexcept;

    engine::Log& m_log;
    GameOptionsListener m_listener;
    SaveDataCallback m_saveData;
    DebugTextCallback m_debugText;
};

} // namespace kestrovan
