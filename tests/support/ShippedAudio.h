#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace test {

/// Gives an engine what the scenes' audio objects need to play the clips that ship with the client: the settings
/// (stored in `settingsFile`), the mixer on a clocked output, and the resources with the clip loader.
void EmplaceShippedAudio(engine::Engine& engine, const std::filesystem::path& settingsFile);

} // namespace test
