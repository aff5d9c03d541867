#include "engine/audio/AudioStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

/// The file in memory, read through vorbisfile's callbacks. Seeking lets it find the clip's length.
struct Cursor {
    std::vector<std::byte> bytes;
    std::size_t offset = 0;
};

std::size_t Read(void* destination, std::size_t itemSize, std::size_t itemCount, void* source) {
    Cursor& cursor = *static_cast<Cursor*>(source);
    const std::size_t count = std::min(itemCount, (cursor.bytes.size() - cursor.offset) / itemSize);
    std::copy_n(cursor.bytes.data() + cursor.offset, count * itemSize, static_cast<std::byte*>(destination));
    cursor.offset += count * itemSize;
    return count;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    Cursor& cursor = *static_cast<Cursor*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(cursor.offset)
                                                  : static_cast<ogg_int64_t>(cursor.bytes.size());
    if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(cursor.bytes.size()))
        return -1;
    cursor.offset = static_cast<std::size_t>(base + offset);
    return 0;
}

long Tell(void* source) {
    return static_cast<long>(static_cast<Cursor*>(source)->offset);
}

} // namespace

struct AudioStream::Decoder {
    Cursor cursor;
    OggVorbis_File file{};
    bool bOpen = false;

    ~Decoder() {
        if (bOpen)
            ov_clear(&file);
    }
};

Result<std::unique_ptr<AudioStream>> AudioStream::OpenVorbis(std::span<const std::byte> file) {
    auto decoder = std::make_unique<Decoder>();
    decoder->cursor.bytes.assign(file.begin(), file.end());
    const ov_callbacks callbacks{.read_func = Read, .seek_func = Seek, .close_func = nullptr, .tell_func = Tell};
    if (ov_open_callbacks(&decoder->cursor, &decoder->file, nullptr, 0, callbacks) != 0)
        return Error{"The file is not an Ogg Vorbis file."};
    decoder->bOpen = true;

    const vorbis_info& info = *ov_info(&decoder->file, -1);
    const ogg_int64_t total = ov_pcm_total(&decoder->file, -1);
    if (info.channels < 1 || info.rate < 1 || total < 0 || total > std::numeric_limits<std::uint32_t>::max() / 2)
        return Error{"The Ogg Vorbis file's format or length is out of range."};
    std::unique_ptr<AudioStream> stream(new AudioStream);
    stream->m_sampleRate = static_cast<std::uint32_t>(info.rate);
    stream->m_channelCount = static_cast<std::uint32_t>(info.channels);
    stream->m_sampleCount = static_cast<std::uint32_t>(total);
    stream->m_blocks.resize((stream->m_sampleCount + k_blockLength - 1) / k_blockLength);
    stream->m_decoder = std::move(decoder);
    return stream;
}

AudioStream::~AudioStream() = default;

void AudioStream::DecodeUpTo(std::uint32_t position, std::uint32_t budget) {
    if (!m_decoder)
        return;
    std::uint32_t decoded = m_decodedCount.load(std::memory_order_relaxed);
    const std::uint32_t target = std::min({position, m_sampleCount, decoded + std::min(budget, m_sampleCount)});
    constexpr bool k_bBigEndian = std::endian::native == std::endian::big;
    constexpr bool k_bSigned = true;
    while (decoded < target) {
        std::unique_ptr<std::int16_t[]>& block = m_blocks[decoded >> k_blockShift];
        if (!block)
            block = std::make_unique_for_overwrite<std::int16_t[]>(std::size_t{k_blockLength} * m_channelCount);
        const std::uint32_t offset = decoded & (k_blockLength - 1);
        const std::uint32_t room = std::min(k_blockLength - offset, m_sampleCount - decoded);
        const std::size_t frameBytes = sizeof(std::int16_t) * m_channelCount;
        const long size = ov_read(&m_decoder->file, reinterpret_cast<char*>(block.get() + offset * m_channelCount),
                                  static_cast<int>(std::min<std::size_t>(room * frameBytes, 1u << 16)), k_bBigEndian,
                                  sizeof(std::int16_t), k_bSigned, nullptr);
        const vorbis_info& info = *ov_info(&m_decoder->file, -1);
        const bool bSameFormat =
            info.channels == static_cast<int>(m_channelCount) && info.rate == static_cast<long>(m_sampleRate);
        if (size <= 0 || !bSameFormat) {
            // A file that ends early or changes its format on the way plays as silence from there on.
            m_bFailed = true;
            Close();
            return;
        }
        decoded += static_cast<std::uint32_t>(static_cast<std::size_t>(size) / frameBytes);
        m_decodedCount.store(decoded, std::memory_order_release);
    }
    if (decoded >= m_sampleCount)
        Close();
}

void AudioStream::Close() {
    m_decoder.reset();
}

} // namespace engine
