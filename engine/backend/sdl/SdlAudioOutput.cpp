#include "engine/backend/sdl/SdlAudioOutput.h"

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

/// About 21 ms: soon enough for a click to feel answered, and long enough for a busy desktop not to run dry.
constexpr Uint16 k_bufferSampleCount = 1024;

void FillBuffer(void* mixer, Uint8* buffer, int size) {
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<StereoSample*>(buffer), static_cast<std::size_t>(size) / sizeof(StereoSample)});
}

} // namespace

Result<std::unique_ptr<SdlAudioOutput>> SdlAudioOutput::Open(Mixer& mixer) {
    SdlSubsystem audio(SDL_INIT_AUDIO);
    // No change to this format is allowed, so SDL converts it to whatever the device wants.
    const SDL_AudioSpec format{.freq = Mixer::k_sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = k_bufferSampleCount,
                               .callback = FillBuffer,
                               .userdata = &mixer};
    const SDL_AudioDeviceID device = audio.IsStarted() ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    if (device == 0)
        return MakeSdlError("There is no sound");
    SDL_PauseAudioDevice(device, 0);
    return std::make_unique<SdlAudioOutput>(std::move(audio), device);
}

} // namespace engine
