/*
 * Wraps the engine's resource service for the audio components, so that they can load and release
 * clips without checking whether the service exists. Clips are shared pointers: a caller keeps
 * what it loads and hands the same pointer to UnloadClip when done.
 */
#include "framework/audio/ClipLoading.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace kestrovan {

std::shared_ptr<const engine::AudioClip> LoadClip(engine::Engine& engine, std::string_view path) {
    engine::Resources* resources = engine.GetServices().Find<engine::Resources>();
    return resources ? resources->Load<engine::AudioClip>(path) : nullptr;
}

void LoadClipAsync(engine::Engine& engine, std::string_view path, const engine::HandleTarget& owner,
                   std::function<void(std::shared_ptr<const engine::AudioClip>)> arrived) {
    engine::Resources* resources = engine.GetServices().Find<engine::Resources>();
    if (!resources)
        return;
    resources->LoadAsync<engine::AudioClip>(path)->GetCompleted().Add(
        owner, [arrived = std::move(arrived)](const engine::Resource& outcome) {
            // A failed load yields no clip here, so the callback can rely on a non-null pointer.
            if (auto clip = outcome.As<engine::AudioClip>())
                arrived(std::move(clip));
        });
}

void UnloadClip(engine::Engine& engine, std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip)
        return;
    if (engine::Resources* resources = engine.GetServices().Find<engine::Resources>())
        resources->Unload(engine::Resource(clip));
    // Cleared after the service has used the pointer, and also when there is no service, so a
    // second call does nothing.
    clip = nullptr;
}

void UnloadUnusedResources(engine::Engine& engine) {
    if (engine::Resources* resources = engine.GetServices().Find<engine::Resources>())
        resources->UnloadUnused();
}

} // namespace kestrovan
