#include "engine/audio/AudioDecoding.h"
#include "engine/audio/Mixer.h"

/// Whatever the decoder accepts, the mixer must be able to play.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto clip = engine::DecodeAudio(std::as_bytes(std::span(data, size)));
    if (!clip)
        return 0;
    engine::Mixer mixer;
    const engine::Mixer::Order orders[] = {{.track = 0, .cue = 1, .clip = &*clip, .gain = 1},
                                           {.track = 1, .cue = 1, .clip = &*clip, .gain = 1, .bLoop = true}};
    engine::Check(mixer.TrySubmit(orders), "An idle mixer takes orders.");
    std::array<engine::StereoSample, 256> output;
    mixer.Mix(output);
    // A long clip is a stream, which plays silence until the main thread decodes it.
    if (clip->stream) {
        clip->stream->DecodeUpTo(clip->stream->GetSampleCount(), clip->stream->GetSampleCount());
        mixer.Mix(output);
    }
    return 0;
}
