#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string_view>

namespace engine {
class Engine;
}

namespace kestrovan {

/// Loads a clip by its resource path. Null when it cannot be loaded, which the resources have logged, or when the
/// engine has no resources.
std::shared_ptr<const engine::AudioClip> LoadClip(engine::Engine& engine, std::string_view path);

/// Lets the resources forget the clip and drops this hold on it, so that only one clip of a kind stays loaded.
void UnloadClip(engine::Engine& engine, std::shared_ptr<const engine::AudioClip>& clip);

/// Unloads every resource that nobody holds any more.
void UnloadUnusedResources(engine::Engine& engine);

} // namespace kestrovan
