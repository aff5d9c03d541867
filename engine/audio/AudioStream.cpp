#include "engine/audio/AudioStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

namespace engine {
namespace {

/// The file in memory, read through vorbisfile's callbacks. It is not seekable, so opening reads only the headers.
struct Cursor {
    std::vector<std::byte> bytes;
    /// What is read: the bytes, or a file that the stream keeps itself.
    std::span<const std::byte> file;
    std::size_t offset = 0;
};

std::size_t Read(void* destination, std::size_t itemSize, std::size_t itemCount, void* source) {
    Cursor& cursor = *static_cast<Cursor*>(source);
    const std::size_t count = std::min(itemCount, (cursor.file.size() - cursor.offset) / itemSize);
    std::copy_n(cursor.file.data() + cursor.offset, count * itemSize, static_cast<std::byte*>(destination));
    cursor.offset += count * itemSize;
    return count;
}

std::uint64_t ReadLittleEndian(std::span<const std::byte> bytes, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | std::to_integer<std::uint64_t>(bytes[offset + i]);
    return value;
}

/// The length of the clip: the position after the last sample, which the last page of its stream carries.
std::optional<std::uint64_t> FindLength(std::span<const std::byte> file) {
    constexpr std::size_t k_pageHeaderSize = 27;
    constexpr std::size_t k_granuleOffset = 6;
    constexpr std::size_t k_serialOffset = 14;
    constexpr std::uint64_t k_noGranule = UINT64_MAX;
    if (file.size() < k_pageHeaderSize)
        return std::nullopt;
    const std::uint64_t serial = ReadLittleEndian(file, k_serialOffset, 4);
    for (std::size_t page = file.size() - k_pageHeaderSize + 1; page-- > 0;) {
        const bool bPage = file[page] == std::byte{'O'} && file[page + 1] == std::byte{'g'} &&
                           file[page + 2] == std::byte{'g'} && file[page + 3] == std::byte{'S'} &&
                           file[page + 4] == std::byte{0};
        if (!bPage || ReadLittleEndian(file, page + k_serialOffset, 4) != serial)
            continue;
        if (const std::uint64_t granule = ReadLittleEndian(file, page + k_granuleOffset, 8); granule != k_noGranule)
            return granule;
    }
    return std::nullopt;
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

Result<std::unique_ptr<AudioStream::Decoder>> AudioStream::OpenDecoder(std::span<const std::byte> file) {
    auto decoder = std::make_unique<Decoder>();
    decoder->cursor.file = file;
    if (ov_open_callbacks(&decoder->cursor, &decoder->file, nullptr, 0, {.read_func = Read}) != 0)
        return Error{"The file is not an Ogg Vorbis file."};
    decoder->bOpen = true;
    return decoder;
}

Result<std::unique_ptr<AudioStream>> AudioStream::OpenVorbis(std::span<const std::byte> file) {
    // The decoder reads a copy of its own, which goes with it once the whole stream is decoded. A vector that is moved
    // keeps its buffer, so the decoder's view of it holds.
    std::vector<std::byte> copy(file.begin(), file.end());
    Result<std::unique_ptr<Decoder>> opened = OpenDecoder(copy);
    if (!opened)
        return opened.GetError();
    std::unique_ptr<Decoder> decoder = std::move(*opened);
    decoder->cursor.bytes = std::move(copy);

    const vorbis_info& info = *ov_info(&decoder->file, -1);
    const std::optional<std::uint64_t> total = FindLength(file);
    if (info.channels < 1 || info.rate < 1 || !total || *total > std::numeric_limits<std::uint32_t>::max() / 2)
        return Error{"The Ogg Vorbis file's format or length is out of range."};
    std::unique_ptr<AudioStream> stream(new AudioStream);
    stream->m_sampleRate = static_cast<std::uint32_t>(info.rate);
    stream->m_channelCount = static_cast<std::uint32_t>(info.channels);
    stream->m_sampleCount = static_cast<std::uint32_t>(*total);
    stream->m_blocks.resize((stream->m_sampleCount + k_blockLength - 1) / k_blockLength);
    stream->m_decoder = std::move(decoder);
    return stream;
}

Result<std::unique_ptr<AudioStream>> AudioStream::OpenShortVorbis(std::span<const std::byte> file) {
    Result<std::unique_ptr<AudioStream>> opened = OpenVorbis(file);
    if (!opened)
        return opened;
    AudioStream& stream = **opened;
    stream.DecodeUpTo(stream.m_sampleCount, stream.m_sampleCount);
    if (stream.m_bFailed)
        return Error{"The Ogg Vorbis file is damaged, or changes its format on the way."};
    // A file whose last page claims more than it holds is as long as what it holds.
    stream.m_sampleCount = stream.GetDecodedCount();
    stream.m_blocks.resize((stream.m_sampleCount + k_blockLength - 1) / k_blockLength);
    stream.m_file.assign(file.begin(), file.end());
    stream.ReleaseSamples();
    return opened;
}

void AudioStream::ReleaseSamples() {
    if (!IsShort())
        return;
    Close();
    m_decodedCount.store(0, std::memory_order_release);
    for (std::unique_ptr<std::int16_t[]>& block : m_blocks)
        block.reset();
}

AudioStream::~AudioStream() = default;

void AudioStream::DecodeUpTo(std::uint32_t position, std::uint32_t budget) {
    std::uint32_t decoded = m_decodedCount.load(std::memory_order_relaxed);
    if (!m_decoder && IsShort() && decoded < m_sampleCount) {
        // The file decoded whole once already, so it opens again.
        if (Result<std::unique_ptr<Decoder>> decoder = OpenDecoder(m_file))
            m_decoder = std::move(*decoder);
    }
    if (!m_decoder)
        return;
    const std::uint32_t target = std::min({position, m_sampleCount, decoded + std::min(budget, m_sampleCount)});
    constexpr bool k_bBigEndian = std::endian::native == std::endian::big;
    constexpr bool k_bSigned = true;
    while (decoded < target) {
        std::unique_ptr<std::int16_t[]>& block = m_blocks[decoded >> k_blockShift];
        // The last block holds only what is left of the stream.
        if (!block) {
            const std::uint32_t start = decoded & ~(k_blockLength - 1);
            block = std::make_unique_for_overwrite<std::int16_t[]>(
                std::size_t{std::min(k_blockLength, m_sampleCount - start)} * m_channelCount);
        }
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
            // A file that is damaged, ends early or changes its format on the way plays as silence from there on.
            m_bFailed = size < 0 || !bSameFormat;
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
