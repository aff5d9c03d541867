#pragma once

#include "engine/audio/AudioClip.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Engine;
class HandleTarget;
} // namespace engine

namespace kestrovan {

/// Loads a clip by its resource path. Null when it cannot be loaded, which the resources have logged, or when the
/// engine has no resources.
std::shared_ptr<const engine::AudioClip> LoadClip(engine::Engine& engine, std::string_view path);

/// Asks for a clip by its resource path, which the resources may decode on their worker. `arrived` is called on the
/// main thread between two frames, in the order of the requests, unless the owner is gone by then. It is not called
/// when the clip cannot be loaded, which the resources have logged, nor when the engine has no resources.
void LoadClipAsync(engine::Engine& engine, std::string_view path, const engine::HandleTarget& owner,
                   std::function<void(std::shared_ptr<const engine::AudioClip>)> arrived);

/// Lets the resources forget the clip and drops this hold on it, so that only one clip of a kind stays loaded.
void UnloadClip(engine::Engine& engine, std::shared_ptr<const engine::AudioClip>& clip);

/// Unloads every resource that nobody holds any more.
void UnloadUnusedResources(engine::Engine& engine);

} // namespace kestrovan
