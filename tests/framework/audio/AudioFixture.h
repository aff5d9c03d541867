#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClockedAudioOutput.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/InstallUi.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kestrovan {

/// A headless mixer on the fake clock, stored settings in a file, and clips that the test makes up by path.
class AudioFixture : public testing::Test {
protected:
    static constexpr std::uint32_t k_clipRate = 44'100;
    /// The level of every made-up clip.
    static constexpr float k_level = 0.5f;

    AudioFixture() { Start(); }

    /// A clip of constant level, named after the last part of its path as loaded clips are.
    void AddClip(const std::string& path, double seconds) {
        const auto count = static_cast<std::size_t>(seconds * k_clipRate);
        const std::string name = path.substr(path.rfind('/') + 1);
        m_clips[path] = std::make_shared<const engine::AudioClip>(
            engine::AudioClip{name, k_clipRate, 1, std::vector<std::int16_t>(count, 16384)});
    }
    /// The file is there, but does not decode.
    void AddBrokenClip(const std::string& path) { m_broken.insert(path); }

    /// Ends the run and starts another with the settings that the first one left.
    void Restart() {
        m_engine.reset();
        Start();
    }

    test::TestEngine& GetEngine() const { return *m_engine; }
    engine::SettingsStore& GetSettings() const { return m_engine->GetServices().Get<engine::SettingsStore>(); }
    engine::AudioSystem& GetAudio() const { return m_engine->GetServices().Get<engine::AudioSystem>(); }
    void Step(int frames = 1, double secondsEach = test::TestEngine::k_frameSeconds) const {
        m_engine->Step(frames, secondsEach);
    }
    /// The left channel at the end of the last frame.
    float Hear() const { return m_engine->GetServices().Get<engine::ClockedAudioOutput>().GetLastFrame().back().left; }

    engine::SceneObject& CreateInactiveObject(std::string name) const {
        engine::SceneObject& object = m_engine->CreateObject(std::move(name));
        object.SetActive(false);
        return object;
    }
    engine::AudioSource& AddSource(engine::SceneObject& parent) const {
        return parent.CreateChild("Source").AddComponent<engine::AudioSource>();
    }

    std::size_t CountLoads(const std::string& path) const { return static_cast<std::size_t>(m_loads.count(path)); }

private:
    void Start() {
        m_engine = std::make_unique<test::TestEngine>();
        // The settings screens' sliders need the toolkit.
        engine::InstallUi(*m_engine);
        engine::Services& services = m_engine->GetServices();
        services.Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine->GetLog());
        services.Emplace<engine::AudioSystem>(*m_engine);
        services.Emplace<engine::ClockedAudioOutput>(*m_engine);
        auto& resources = services.Emplace<engine::Resources>(*m_engine, m_folder / "assets");
        resources.SetLoader<engine::AudioClip>(
            [this](const std::string& path) -> engine::Result<std::shared_ptr<const engine::AudioClip>> {
                m_loads.insert(path);
                if (m_broken.contains(path))
                    return engine::Error{"damaged"};
                const auto clip = m_clips.find(path);
                return clip != m_clips.end() ? clip->second : nullptr;
            });
    }

    test::TemporaryFolder m_folder;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> m_clips;
    std::set<std::string> m_broken;
    std::multiset<std::string> m_loads;
    std::unique_ptr<test::TestEngine> m_engine;
};

} // namespace kestrovan
