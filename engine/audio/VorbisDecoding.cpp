#include "engine/audio/AudioDecoding.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

namespace engine {
namespace {

using ByteSpan = std::span<const std::byte>;

constexpr std::size_t k_blockLength = 4096;

std::size_t ReadFromSpan(void* destination, std::size_t itemSize, std::size_t itemCount, void* source) {
    ByteSpan& unread = *static_cast<ByteSpan*>(source);
    const std::size_t count = std::min(itemCount, unread.size() / itemSize);
    std::ranges::copy(unread.first(count * itemSize), static_cast<std::byte*>(destination));
    unread = unread.subspan(count * itemSize);
    return count;
}

bool HasFormat(OggVorbis_File& stream, const AudioClip& clip) {
    const vorbis_info& info = *ov_info(&stream, -1);
    return info.rate == static_cast<long>(clip.sampleRate) && info.channels == static_cast<int>(clip.channelCount);
}

} // namespace

Result<AudioClip> DecodeVorbis(ByteSpan file) {
    OggVorbis_File stream;
    if (ov_open_callbacks(&file, &stream, nullptr, 0, {.read_func = ReadFromSpan}) != 0)
        return Error{"The file is not an Ogg Vorbis file."};
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&stream, ov_clear);

    const vorbis_info& info = *ov_info(&stream, -1);
    AudioClip clip{.sampleRate = static_cast<std::uint32_t>(info.rate),
                   .channelCount = static_cast<std::uint32_t>(info.channels)};
    constexpr bool k_bBigEndian = std::endian::native == std::endian::big;
    constexpr bool k_bSigned = true;
    std::array<std::int16_t, k_blockLength> block;
    while (const long size = ov_read(&stream, reinterpret_cast<char*>(block.data()), sizeof block, k_bBigEndian,
                                     sizeof block[0], k_bSigned, nullptr)) {
        if (size < 0 || !HasFormat(stream, clip))
            return Error{"The Ogg Vorbis file is damaged, or changes its format on the way."};
        clip.data.insert(clip.data.end(), block.data(),
                         block.data() + static_cast<std::size_t>(size) / sizeof block[0]);
    }
    clip.data.shrink_to_fit();
    return clip;
}

} // namespace engine
