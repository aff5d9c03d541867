#pragma once

#include "engine/core/Result.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// The samples of a long Ogg Vorbis clip, decoded a little at a time while it plays rather than all at once when it is
/// loaded: a stereo minute is about 10 MB, and decoding it would stall a frame.
///
/// The main thread decodes; the device's thread reads what has been decoded. Decoded samples never move and stay until
/// the clip is freed, so a loop or a replay decodes nothing again. A short clip is the exception: it stays compressed
/// between its plays, and AudioSystem decodes it whole when it starts and lets its samples go again later.
class AudioStream {
public:
    /// Reads the headers, and the length from the last page. The stream keeps its own copy of the file until it has
    /// decoded the whole of it.
    static Result<std::unique_ptr<AudioStream>> OpenVorbis(std::span<const std::byte> file);
    /// Decodes the whole file once, which finds a damaged one and the true length, and keeps only the file.
    static Result<std::unique_ptr<AudioStream>> OpenShortVorbis(std::span<const std::byte> file);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    std::uint32_t GetSampleRate() const { return m_sampleRate; }
    std::uint32_t GetChannelCount() const { return m_channelCount; }
    std::uint32_t GetSampleCount() const { return m_sampleCount; }

    /// For the main thread. Decodes up to the position, but no more than `budget` samples in this call. A file that is
    /// damaged or ends early stops the decoding for good, and the rest of the clip plays as silence.
    void DecodeUpTo(std::uint32_t position, std::uint32_t budget);
    /// The file is damaged. One that merely ends early has not failed.
    bool HasFailed() const { return m_bFailed; }
    /// A short clip, whose samples may be let go while nothing plays it.
    bool IsShort() const { return !m_file.empty(); }
    /// For the main thread, and only while no track plays the stream. A short clip goes back to its file alone.
    void ReleaseSamples();
    /// In bytes.
    std::size_t GetDecodedSize() const {
        return std::size_t{GetDecodedCount()} * m_channelCount * sizeof(std::int16_t);
    }

    /// For either thread: every sample below this one can be read.
    std::uint32_t GetDecodedCount() const { return m_decodedCount.load(std::memory_order_acquire); }
    /// The channels of one sample below the decoded count, interleaved.
    const std::int16_t* GetSample(std::uint32_t position) const {
        return m_blocks[position >> k_blockShift].get() + (position & (k_blockLength - 1)) * m_channelCount;
    }
    /// The decoded samples from the position on that lie together in memory, interleaved.
    std::span<const std::int16_t> GetRun(std::uint32_t position) const {
        const std::uint32_t end = std::min(GetDecodedCount(), (position | (k_blockLength - 1)) + 1);
        return {GetSample(position), std::size_t{end - position} * m_channelCount};
    }

private:
    struct Decoder;

    /// Decoded samples come in blocks of this many, which are allocated as the decoding reaches them.
    static constexpr std::uint32_t k_blockShift = 14;
    static constexpr std::uint32_t k_blockLength = 1u << k_blockShift;

    AudioStream() = default;
    void Close();
    static Result<std::unique_ptr<Decoder>> OpenDecoder(std::span<const std::byte> file);

    /// Kept for a short clip, which is decoded anew from it after its samples have gone.
    std::vector<std::byte> m_file;
    std::unique_ptr<Decoder> m_decoder;
    std::uint32_t m_sampleRate = 0;
    std::uint32_t m_channelCount = 0;
    std::uint32_t m_sampleCount = 0;
    /// Its length is fixed when the stream opens, so the device's thread can index it while blocks are added.
    std::vector<std::unique_ptr<std::int16_t[]>> m_blocks;
    std::atomic<std::uint32_t> m_decodedCount = 0;
    bool m_bFailed = false;
};

} // namespace engine
