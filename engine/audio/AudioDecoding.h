#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

#include <cstddef>
#include <span>

namespace engine {

/// Decodes a mono or stereo WAV or Ogg Vorbis file, which it tells apart by their content. The clip has no name yet. A
/// long Ogg Vorbis clip is decoded while it plays.
Result<AudioClip> DecodeAudio(std::span<const std::byte> file);

/// Reads integer samples of 8 to 32 bits and floating-point samples of 32 bits.
Result<AudioClip> DecodeWav(std::span<const std::byte> file);

/// Decodes the whole file.
Result<AudioClip> DecodeVorbis(std::span<const std::byte> file);
/// A long clip is decoded while it plays, so opening it costs next to nothing. A short one is decoded whole once, to
/// find a damaged file, and then kept compressed until it plays.
Result<AudioClip> OpenVorbis(std::span<const std::byte> file);

} // namespace engine
