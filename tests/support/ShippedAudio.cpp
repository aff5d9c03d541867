/*
 * Registers the settings, the audio system, its clocked output and the resources with the engine's
 * services, then sets the loader for audio clips.
 */
#include "tests/support/ShippedAudio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClockedAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/resources/AudioClipLoader.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"

namespace test {

void EmplaceShippedAudio(engine::Engine& engine, const std::filesystem::path& settingsFile) {
    engine::Services& services = engine.GetServices();
    services.Emplace<engine::SettingsStore>(settingsFile, engine.GetLog());
    services.Emplace<engine::AudioSystem>(engine);
    services.Emplace<engine::ClockedAudioOutput>(engine);
    auto& resources = services.Emplace<engine::Resources>(engine, engine::Folders::Locate("kestrovan")->assets);
    // The loader reads through the assets of these resources, so they must be in place before it
    // is made.
    resources.SetLoader<engine::AudioClip>(engine::AudioClipLoader(resources.GetAssets(), engine.GetLog()));
}

} // namespace test
