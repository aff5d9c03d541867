/*
 * Connects plain function pointers, which the library can call, to the client's stored callables.
 * Keep stores a callable and returns the matching static function, and Scope marks which object is
 * current while a call runs. The static functions find that object through s_calling, check the
 * raw arguments and pass them to Invoke. Without an active Scope, they do nothing.
 */
#include "library/LibraryCallbacks.h"

#include "engine/core/Log.h"
#include "library/records/RecordBytes.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace kestrovan {
namespace {

// The client's only mutable static. It is null whenever no call into the library is under way.
LibraryCallbacks* s_calling = nullptr;

// A null pointer gives an empty span whatever the count says.
std::span<const std::byte> ViewBytes(const void* bytes, std::size_t count) {
    return {static_cast<const std::byte*>(bytes), bytes ? count : 0};
}

// Building a string_view from a null pointer is undefined, so null becomes empty text.
std::string_view ViewText(const char* text) {
    return text ? text : "";
}

/// Runs a copy, because a callable may replace itself. An exception must not unwind through the library's frames.
template <class Callable, class... Arguments>
void Invoke(engine::Log& log, Callable callable, const Arguments&... arguments) {
    try {
        if (callable)
            callable(arguments...);
    } catch (const std::exception& exception) {
        log.Error("KestrovanLib: A callback failed - {}", exception.what());
    }
}

} // namespace

// Scopes may nest. Entering A and then B sets s_calling to A, then B, and leaving restores A, then
// null.
LibraryCallbacks::Scope::Scope(LibraryCallbacks& callbacks) : m_outer(std::exchange(s_calling, &callbacks)) {}

LibraryCallbacks::Scope::~Scope() {
    s_calling = m_outer;
}

GameOptionsListenerDelegate LibraryCallbacks::Keep(GameOptionsListener listener) {
    m_listener = std::move(listener);
    // An empty callable yields a null pointer, so the library is given no function to call.
    return m_listener ? &OnOptions : nullptr;
}

SaveWorldDataDelegate LibraryCallbacks::Keep(SaveDataCallback callback) {
    m_saveData = std::move(callback);
    return m_saveData ? &OnSaveData : nullptr;
}

DebugTextDelegate LibraryCallbacks::Keep(DebugTextCallback callback) {
    m_debugText = std::move(callback);
    return m_debugText ? &OnDebugText : nullptr;
}

void LibraryCallbacks::OnOptions(std::int32_t playerID, const char* prompt, std::int32_t numOptions,
                                 const void* options) noexcept {
    if (!s_calling)
        return;
    // A count of -1 becomes 0. This must precede the multiplication below, where a negative value
    // would turn into a huge size.
    const std::int32_t count = std::clamp(numOptions, 0, k_maxGameOptions);
    if (count != numOptions)
        s_calling->m_log.Error("KestrovanLib: The library sent {} options; keeping {}", numOptions, count);
    const auto copy = ReadList<GameOption>(ViewBytes(options, static_cast<std::size_t>(count) * sizeof(GameOption)));
    // A missing prompt stays distinct from an empty one.
    const std::optional<std::string_view> text = prompt ? std::optional<std::string_view>(prompt) : std::nullopt;
    Invoke(s_calling->m_log, s_calling->m_listener, playerID, text, copy);
}

void LibraryCallbacks::OnSaveData(const void* worldData, std::int32_t byteCount, const void* summary) noexcept {
    if (!s_calling)
        return;
    const auto record = ReadRecord<ShortSaveStruct>(ViewBytes(summary, sizeof(ShortSaveStruct)));
    // The sign is checked before the cast to an unsigned size. Zero bytes with null data are
    // accepted and give an empty span.
    if (byteCount < 0)
        s_calling->m_log.Error("KestrovanLib: Refusing to save world data of size {}", byteCount);
    else if (!record || (!worldData && byteCount > 0))
        s_calling->m_log.Error("KestrovanLib: Refusing to save without the world data or its summary");
    else
        Invoke(s_calling->m_log, s_calling->m_saveData, ViewBytes(worldData, static_cast<std::size_t>(byteCount)),
               *record);
}

void LibraryCallbacks::OnDebugText(const char* text) noexcept {
    if (s_calling)
        Invoke(s_calling->m_log, s_calling->m_debugText, ViewText(text));
}

} // namespace kestrovan
