#pragma once

#include "engine/backend/sdl/SdlSupport.h"

namespace engine {

class Mixer;

/// The service that lets the sound device's thread run the mixer, from its construction to its destruction.
class SdlAudioOutput {
public:
    static Result<std::unique_ptr<SdlAudioOutput>> Open(Mixer& mixer);

    SdlAudioOutput(SdlSubsystem audio, SDL_AudioDeviceID device) : m_audio(std::move(audio)), m_device(device) {}
    /// Waits until the device's thread has ended.
    ~SdlAudioOutput() { SDL_CloseAudioDevice(m_device); }

private:
    SdlSubsystem m_audio;
    SDL_AudioDeviceID m_device;
};

} // namespace engine
