#include "engine/audio/AudioDecoding.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClockedAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/resources/AudioClipLoader.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "framework/audio/AudioPaths.h"
#include "framework/audio/InGameSounds.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kestrovan;

engine::Resources& InstallResources(engine::Engine& engine) {
    auto& resources =
        engine.GetServices().Emplace<engine::Resources>(engine, engine::Folders::Locate("kestrovan")->assets);
    resources.SetLoader<engine::AudioClip>(engine::AudioClipLoader(resources.GetAssets(), engine.GetLog()));
    return resources;
}

/// The shipped clips of a game in full swing: four stems, the ambience, and 27 effects over them. The streams are
/// decoded beforehand, since this measures the device's thread alone. The target is under 2 % of one core.
void MixThirtyTwoVoicesForOneSecond(benchmark::State& state) {
    engine::Engine engine{engine::Log{}, 1};
    engine::Resources& resources = InstallResources(engine);
    std::vector<std::string_view> paths{k_musicBlocks[0].begin(), k_musicBlocks[0].end()};
    paths.push_back(k_ambientClips[9].path);
    for (int round = 0; paths.size() < 32; ++round) {
        for (const auto& list : {std::span<const std::string_view>(sounds::k_ClipDiceRoll),
                                 std::span<const std::string_view>(sounds::k_ClipUseCardSounds)})
            paths.insert(paths.end(), list.begin(), list.end());
    }
    paths.resize(32);

    engine::Mixer mixer;
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    std::vector<engine::Mixer::Order> orders;
    for (const std::string_view path : paths) {
        clips.push_back(resources.Load<engine::AudioClip>(path));
        if (const auto& stream = clips.back()->stream)
            stream->DecodeUpTo(stream->GetSampleCount(), stream->GetSampleCount());
        orders.push_back({.track = orders.size(), .cue = 1, .clip = clips.back().get(), .gain = 0.5f, .bLoop = true});
    }
    if (!mixer.TrySubmit(orders))
        state.SkipWithError("The orders do not fit.");
    // One device buffer of 10 ms at a time, as a sound card asks for it.
    std::vector<engine::StereoSample> output(engine::Mixer::k_sampleRate / 100);
    for (auto _ : state) {
        // Each round starts the clips again, since a stream holds only its first seconds decoded.
        state.PauseTiming();
        for (engine::Mixer::Order& order : orders)
            ++order.cue;
        if (!mixer.TrySubmit(orders))
            state.SkipWithError("The orders do not fit.");
        state.ResumeTiming();
        for (int buffer = 0; buffer < 100; ++buffer)
            mixer.Mix(output);
        benchmark::DoNotOptimize(output.data());
    }
    state.counters["fraction of real time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MixThirtyTwoVoicesForOneSecond)->Unit(benchmark::kMillisecond);

/// Loading a music track, starting it and the frame's decoding ahead: what the main thread spends on a new track. The
/// target is under 2 ms.
void StartMusicTrack(benchmark::State& state) {
    engine::Engine engine{engine::Log{}, 1};
    engine::Resources& resources = InstallResources(engine);
    engine.GetServices().Emplace<engine::AudioSystem>(engine);
    auto& source = engine.GetScenes().GetActiveScene().CreateObject("Music").AddComponent<engine::AudioSource>();
    for (auto _ : state) {
        auto clip = resources.Load<engine::AudioClip>(k_frontEndPlaylist[0]);
        source.SetClip(clip);
        source.Play();
        engine.RunFrame(16'667);

        state.PauseTiming();
        source.SetClip(nullptr);
        resources.Unload(engine::Resource(clip));
        clip = nullptr;
        engine.RunFrame(16'667);
        state.ResumeTiming();
    }
}
BENCHMARK(StartMusicTrack)->Unit(benchmark::kMicrosecond);

/// A music track played on for a minute of game time at 60 frames a second, and then again from its start: what its
/// decoding and mixing add to the main thread's frame, and the decoded samples that it holds at most.
void PlayMusicTrackForAMinute(benchmark::State& state) {
    constexpr int k_frameCount = 60 * 60;
    engine::Engine engine{engine::Log{}, 1};
    engine::Resources& resources = InstallResources(engine);
    engine.GetServices().Emplace<engine::AudioSystem>(engine);
    engine.GetServices().Emplace<engine::ClockedAudioOutput>(engine);
    auto& source = engine.GetScenes().GetActiveScene().CreateObject("Music").AddComponent<engine::AudioSource>();
    const auto clip = resources.Load<engine::AudioClip>(k_frontEndPlaylist[0]);
    source.SetClip(clip);
    source.SetLooping(true);
    std::size_t largest = 0;
    for (auto _ : state) {
        source.Play();
        for (int frame = 0; frame < k_frameCount; ++frame) {
            engine.RunFrame(16'667);
            largest = std::max(largest, clip->stream ? clip->stream->GetDecodedSize() : clip->data.size() * 2);
        }
    }
    state.counters["decoded bytes at most"] = static_cast<double>(largest);
    state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * k_frameCount,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PlayMusicTrackForAMinute)->Unit(benchmark::kMillisecond);

/// What starting the same track would cost if it were decoded whole when it is loaded, for comparison.
void DecodeMusicTrackWhole(benchmark::State& state) {
    const auto file =
        engine::ReadFile(engine::Folders::Locate("kestrovan")->assets / (std::string(k_frontEndPlaylist[0]) + ".ogg"));
    if (!file) {
        state.SkipWithError("The track is missing.");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::DecodeVorbis(*file));
}
BENCHMARK(DecodeMusicTrackWhole)->Unit(benchmark::kMicrosecond);

} // namespace
