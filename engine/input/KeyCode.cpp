/*
 * Translates between keys and their names through one table, indexed by the key's number.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

#define ENGINE_KEY_NAME(name) #name,
constexpr std::array<std::string_view, k_keyCodeCount> k_keyNames{ENGINE_KEY_CODES(ENGINE_KEY_NAME)};
#undef ENGINE_KEY_NAME

} // namespace

std::string_view GetKeyName(KeyCode key) {
    // Count and anything above it get the name of None, so the index stays inside the table.
    return k_keyNames[static_cast<std::size_t>(key < KeyCode::Count ? key : KeyCode::None)];
}

std::optional<KeyCode> FindKeyByName(std::string_view name) {
    const auto found = std::ranges::find(k_keyNames, name);
    if (found == k_keyNames.end())
        return std::nullopt;
    return static_cast<KeyCode>(found - k_keyNames.begin());
}

} // namespace engine
