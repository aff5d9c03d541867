#include "framework/audio/ClipLoading.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace kestrovan {

std::shared_ptr<const engine::AudioClip> LoadClip(engine::Engine& engine, std::string_view path) {
    engine::Resources* resources = engine.GetServices().Find<engine::Resources>();
    return resources ? resources->Load<engine::AudioClip>(path) : nullptr;
}

void UnloadClip(engine::Engine& engine, std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip)
        return;
    if (engine::Resources* resources = engine.GetServices().Find<engine::Resources>())
        resources->Unload(engine::Resource(clip));
    clip = nullptr;
}

void UnloadUnusedResources(engine::Engine& engine) {
    if (engine::Resources* resources = engine.GetServices().Find<engine::Resources>())
        resources->UnloadUnused();
}

} // namespace kestrovan
