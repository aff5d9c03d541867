#pragma once

#include "engine/core/Result.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// The samples of an Ogg Vorbis clip, decoded from its compressed file as they are needed rather than kept whole: a
/// stereo minute is about 10 MB, and decoding it at once would stall a frame.
///
/// A long clip is decoded a little ahead of where it plays into a pool of a few seconds, in blocks that the decoding
/// reuses once no track can read them any more, so a loop, a replay or a jump seeks in the file and decodes again. A
/// short clip is decoded whole when it starts, and its samples go again once nothing plays it.
///
/// The main thread decodes and the device's thread reads, without a lock: a block's samples are published with its
/// count, and the main thread reuses only a block that lies outside every range a track may read, which it learns from
/// the positions the mixer has published after its reads.
class AudioStream {
public:
    /// Where a track may read from, as far as the main thread knows.
    struct Reading {
        std::uint32_t position = 0;
        bool bLoop = false;
        /// A track that was stopped keeps its samples until the mixer has heard of it, but nothing is decoded for it.
        bool bDecode = true;
    };

    /// Reads the headers, and the length from the last page. The stream keeps its own copy of the file.
    static Result<std::unique_ptr<AudioStream>> OpenVorbis(std::span<const std::byte> file);
    /// Decodes the whole file once, which finds a damaged one and the true length, and keeps only the file.
    static Result<std::unique_ptr<AudioStream>> OpenShortVorbis(std::span<const std::byte> file);
    /// Decodes the whole file and holds its samples until they are let go.
    static Result<std::unique_ptr<AudioStream>> DecodeWholeVorbis(std::span<const std::byte> file);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    std::uint32_t GetSampleRate() const { return m_sampleRate; }
    std::uint32_t GetChannelCount() const { return m_channelCount; }
    std::uint32_t GetSampleCount() const { return m_sampleCount; }

    /// For the main thread. Decodes `ahead` samples from each reading's position on (round to the start when it loops),
    /// but no more than `budgetEach` samples for each reading in this call, and keeps whatever the readings may still
    /// read. A file that is damaged or ends early stops the decoding there for good, and the rest of the clip plays as
    /// silence.
    void Decode(std::span<const Reading> readings, std::uint32_t ahead, std::uint32_t budgetEach);
    /// As Decode, for one reading at the start.
    void DecodeUpTo(std::uint32_t position, std::uint32_t budget);
    /// The file is damaged. One that merely ends early has not failed.
    bool HasFailed() const { return m_bFailed; }
    bool IsShort() const { return m_bShort; }
    /// For the main thread, and only while no track plays the stream.
    void ReleaseSamples();
    /// For the main thread: the samples decoded and held now.
    std::uint32_t GetDecodedCount() const;
    /// For the main thread: the memory that holds decoded samples, in bytes, which for a long clip never grows past the
    /// pool's size.
    std::size_t GetDecodedSize() const { return m_pool ? m_poolLength * sizeof(std::int16_t) : 0; }
    /// The most that GetDecodedSize can be, in bytes.
    std::size_t GetPoolSize() const { return m_poolLength * sizeof(std::int16_t); }

    /// For either thread: the decoded samples from the position on that lie together in memory, interleaved. Empty
    /// while the position is not decoded.
    std::span<const std::int16_t> GetRun(std::uint32_t position) const {
        const Block& block = m_blocks[position >> k_blockShift];
        const std::uint32_t offset = position & (k_blockLength - 1);
        const std::uint32_t filled = block.filled.load(std::memory_order_acquire);
        const std::int16_t* samples = block.samples.load(std::memory_order_relaxed);
        if (offset >= filled || !samples)
            return {};
        return {samples + std::size_t{offset} * m_channelCount, std::size_t{filled - offset} * m_channelCount};
    }

private:
    struct Decoder;
    struct Block {
        /// Null while the block holds no slot of the pool.
        std::atomic<std::int16_t*> samples = nullptr;
        /// The samples decoded from the block's start, published after them.
        std::atomic<std::uint32_t> filled = 0;
    };

    /// Decoded samples come in blocks of this many, and each block takes one slot of the pool.
    static constexpr std::uint32_t k_blockShift = 12;
    static constexpr std::uint32_t k_blockLength = 1u << k_blockShift;
    static constexpr std::uint32_t k_noBlock = UINT32_MAX;
    /// The pool of a long clip. The main thread decodes half a second ahead of each track that plays it, so this leaves
    /// room for several tracks and for the blocks they have just played, which the mixer may still be reading.
    static constexpr std::uint32_t k_poolSeconds = 3;

    AudioStream() = default;
    static Result<std::unique_ptr<AudioStream>> Open(std::span<const std::byte> file, bool bShort);
    std::uint32_t GetBlockCount() const { return (m_sampleCount + k_blockLength - 1) / k_blockLength; }
    void SizePool();
    bool IsKept(std::uint32_t block, std::span<const Reading> readings, std::uint32_t ahead) const;
    /// Gives the block a slot, taking one from a block that no reading may read. False when there is none.
    bool TakeSlot(std::uint32_t block, std::span<const Reading> readings, std::uint32_t ahead);
    /// Decodes the block up to `end` samples from its start. False once the budget or the decoding has run out.
    bool FillBlock(std::uint32_t block, std::uint32_t end, std::span<const Reading> readings, std::uint32_t ahead,
                   std::uint32_t& budget);
    bool MoveDecoderTo(std::uint32_t position);
    void StopDecodingAt(std::uint32_t position, bool bFailed);

    /// The compressed file, which is decoded again from wherever a track plays.
    std::vector<std::byte> m_file;
    std::unique_ptr<Decoder> m_decoder;
    std::uint32_t m_decoderPosition = 0;
    std::uint32_t m_sampleRate = 0;
    std::uint32_t m_channelCount = 0;
    std::uint32_t m_sampleCount = 0;
    /// Where the file stopped decoding: it is damaged or ends there.
    std::uint32_t m_decodableCount = 0;
    /// Its length is fixed when the stream opens, so the device's thread can index it while blocks come and go.
    std::unique_ptr<Block[]> m_blocks;
    /// Allocated when the decoding first needs it, and kept until the samples are let go.
    std::unique_ptr<std::int16_t[]> m_pool;
    std::size_t m_poolLength = 0;
    std::uint32_t m_slotCount = 0;
    /// The block in each slot, or k_noBlock.
    std::vector<std::uint32_t> m_slotBlocks;
    bool m_bShort = false;
    bool m_bFailed = false;
};

} // namespace engine
