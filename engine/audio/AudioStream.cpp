/*
 * Decodes Ogg Vorbis from memory into blocks of 16-bit samples, as far ahead as the playing tracks
 * need. Opening copies the compressed file, reads its format and finds its length; Decode then
 * walks each track's upcoming blocks and FillBlock fills them. A block borrows a slot of a pool,
 * which TakeSlot hands on once no track needs the block that held it. Blocks publish their
 * progress through atomics, so another thread can read samples while more are decoded. Where
 * decoding cannot go on, the decodable length shrinks and the clip's own length stays.
 */
#include "engine/audio/AudioStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <limits>
#include <optional>

namespace engine {
namespace {

/// The file in memory, read through vorbisfile's callbacks.
struct Cursor {
    std::span<const std::byte> file;
    // Stays between 0 and the file's size, which Read relies on when it subtracts it.
    std::size_t offset = 0;
};

// Works like fread and copies whole items only: with 10 bytes left and items of 4, it copies 8
// bytes and returns 2. At the end it returns 0, which vorbisfile takes as the end of the file.
std::size_t Read(void* destination, std::size_t itemSize, std::size_t itemCount, void* source) {
    Cursor& cursor = *static_cast<Cursor*>(source);
    const std::size_t count = std::min(itemCount, (cursor.file.size() - cursor.offset) / itemSize);
    std::copy_n(cursor.file.data() + cursor.offset, count * itemSize, static_cast<std::byte*>(destination));
    cursor.offset += count * itemSize;
    return count;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    Cursor& cursor = *static_cast<Cursor*>(source);
    const auto size = static_cast<ogg_int64_t>(cursor.file.size());
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(cursor.offset)
                                                  : size;
    // Tested before the addition, so the sum cannot overflow or leave the file. At offset 40 of
    // 100 bytes, SEEK_CUR accepts -40 to 60.
    if (offset < -base || offset > size - base)
        return -1;
    cursor.offset = static_cast<std::size_t>(base + offset);
    return 0;
}

long Tell(void* source) {
    return static_cast<long>(static_cast<Cursor*>(source)->offset);
}

// Starts with the last byte, the most significant one: the bytes 34 12 in hexadecimal give 0x1234.
// The caller makes sure that the range lies within the span.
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
    // The first page's serial number identifies the stream, so that pages of another stream in the
    // file are passed over.
    const std::uint64_t serial = ReadLittleEndian(file, k_serialOffset, 4);
    // Goes backwards, so the first match is the last page. The start leaves room for a whole
    // header: in a file of 100 bytes the first offset tried is 73.
    for (std::size_t page = file.size() - k_pageHeaderSize + 1; page-- > 0;) {
        const bool bPage = file[page] == std::byte{'O'} && file[page + 1] == std::byte{'g'} &&
                           file[page + 2] == std::byte{'g'} && file[page + 3] == std::byte{'S'} &&
                           file[page + 4] == std::byte{0};
        if (!bPage || ReadLittleEndian(file, page + k_serialOffset, 4) != serial)
            continue;
        // A page on which no packet ends carries no position, so the search goes on to an earlier
        // one.
        if (const std::uint64_t granule = ReadLittleEndian(file, page + k_granuleOffset, 8); granule != k_noGranule)
            return granule;
    }
    return std::nullopt;
}

} // namespace

// Joins a vorbisfile decoder to its place in the file. Vorbisfile keeps the address of the cursor,
// so a decoder lives on the heap and must not be moved or copied once it is open.
struct AudioStream::Decoder {
    Cursor cursor;
    OggVorbis_File file{};
    bool bOpen = false;
    bool bSeekable = false;

    ~Decoder() {
        if (bOpen)
            ov_clear(&file);
    }

    /// A decoder that can seek passes over a damaged page where one that reads straight on reports it, so only a jump
    /// opens one, and the decoding from the start reads straight on as the whole decoding does.
    static std::unique_ptr<Decoder> Open(std::span<const std::byte> file, bool bSeekable) {
        auto decoder = std::make_unique<Decoder>();
        decoder->cursor.file = file;
        decoder->bSeekable = bSeekable;
        // Without a seek callback, vorbisfile treats the source as a stream that can only be read
        // forwards.
        const ov_callbacks callbacks = bSeekable ? ov_callbacks{.read_func = Read, .seek_func = Seek, .tell_func = Tell}
                                                 : ov_callbacks{.read_func = Read};
        if (ov_open_callbacks(&decoder->cursor, &decoder->file, nullptr, 0, callbacks) != 0)
            return nullptr;
        decoder->bOpen = true;
        return decoder;
    }
};

Result<std::unique_ptr<AudioStream>> AudioStream::Open(std::span<const std::byte> file, bool bShort) {
    std::unique_ptr<AudioStream> stream(new AudioStream);
    // The decoder reads the stream's own copy, which stays where it is for as long as the stream lives.
    stream->m_file.assign(file.begin(), file.end());
    stream->m_decoder = Decoder::Open(stream->m_file, false);
    if (!stream->m_decoder)
        return Error{"The file is not an Ogg Vorbis file."};
    const vorbis_info& info = *ov_info(&stream->m_decoder->file, -1);
    // Taken from the pages because vorbisfile cannot tell the total length of a source that it
    // cannot seek in.
    const std::optional<std::uint64_t> total = FindLength(file);
    // Half the range of 32 bits leaves room for a position plus a look-ahead, each at most the
    // length of the clip.
    if (info.channels < 1 || info.rate < 1 || !total || *total > std::numeric_limits<std::uint32_t>::max() / 2)
        return Error{"The Ogg Vorbis file's format or length is out of range."};
    stream->m_sampleRate = static_cast<std::uint32_t>(info.rate);
    stream->m_channelCount = static_cast<std::uint32_t>(info.channels);
    stream->m_sampleCount = static_cast<std::uint32_t>(*total);
    stream->m_decodableCount = stream->m_sampleCount;
    stream->m_bShort = bShort;
    stream->m_blocks = std::make_unique<Block[]>(stream->GetBlockCount());
    stream->SizePool();
    return stream;
}

// Only works out sizes and marks each slot as free; TakeSlot allocates the memory when the first
// block needs it. The division rounds up, so a part of a block still gets a whole slot.
void AudioStream::SizePool() {
    // A short clip is held whole while it plays. A long one holds enough for each track that plays it to be decoded
    // well ahead, and a few at once.
    const std::uint32_t poolBlocks = (k_poolSeconds * m_sampleRate + k_blockLength - 1) / k_blockLength;
    m_slotCount = m_bShort ? GetBlockCount() : std::min(GetBlockCount(), poolBlocks);
    m_poolLength = m_bShort ? std::size_t{m_sampleCount} * m_channelCount
                            : std::size_t{m_slotCount} * k_blockLength * m_channelCount;
    m_slotBlocks.assign(m_slotCount, k_noBlock);
}

Result<std::unique_ptr<AudioStream>> AudioStream::OpenVorbis(std::span<const std::byte> file) {
    return Open(file, false);
}

Result<std::unique_ptr<AudioStream>> AudioStream::DecodeWholeVorbis(std::span<const std::byte> file) {
    Result<std::unique_ptr<AudioStream>> opened = Open(file, true);
    if (!opened)
        return opened;
    AudioStream& stream = **opened;
    // The budget is the whole clip, so this one call decodes everything or stops where the file
    // does.
    stream.DecodeUpTo(stream.m_sampleCount, stream.m_sampleCount);
    if (stream.m_bFailed)
        return Error{"The Ogg Vorbis file is damaged, or changes its format on the way."};
    // A file whose last page claims more than it holds is as long as what it holds, and its blocks stay where they are.
    stream.m_sampleCount = stream.m_decodableCount;
    stream.m_slotCount = std::min(stream.m_slotCount, stream.GetBlockCount());
    return opened;
}

// The trial decoding finds damage and the true length. Its samples are then dropped, and the pool
// is sized again afterwards because the length may have shrunk.
Result<std::unique_ptr<AudioStream>> AudioStream::OpenShortVorbis(std::span<const std::byte> file) {
    Result<std::unique_ptr<AudioStream>> opened = DecodeWholeVorbis(file);
    if (!opened)
        return opened;
    AudioStream& stream = **opened;
    stream.ReleaseSamples();
    stream.SizePool();
    return opened;
}

AudioStream::~AudioStream() = default;

std::uint32_t AudioStream::GetDecodedCount() const {
    std::uint32_t count = 0;
    for (std::uint32_t block = 0; block < GetBlockCount(); ++block)
        count += m_blocks[block].filled.load(std::memory_order_relaxed);
    return count;
}

// The stores do not wait for a reader, so no other thread may be reading samples during this call.
// The compressed file stays, and a later Decode starts over from it.
void AudioStream::ReleaseSamples() {
    m_decoder.reset();
    for (std::uint32_t block = 0; block < GetBlockCount(); ++block) {
        m_blocks[block].filled.store(0, std::memory_order_relaxed);
        m_blocks[block].samples.store(nullptr, std::memory_order_relaxed);
    }
    std::ranges::fill(m_slotBlocks, k_noBlock);
    m_pool.reset();
}

// Decodes from the start of the clip, as for a single track that stands at 0.
void AudioStream::DecodeUpTo(std::uint32_t position, std::uint32_t budget) {
    const Reading reading{.position = 0};
    Decode({&reading, 1}, position, budget);
}

// Serves the readings in order, each with its own budget of newly decoded samples. Samples that
// are already there cost nothing, so repeated calls carry on where the last one ran out.
void AudioStream::Decode(std::span<const Reading> readings, std::uint32_t ahead, std::uint32_t budgetEach) {
    // With no more than one clip length ahead, a looping track goes round at most once.
    ahead = std::min(ahead, m_sampleCount);
    for (const Reading& reading : readings) {
        if (!reading.bDecode || reading.position >= m_sampleCount)
            continue;
        std::uint32_t position = reading.position;
        std::uint32_t left = ahead;
        // A block is decoded from its start, so a track that starts within one has that much more to decode first.
        const std::uint32_t head = position & (k_blockLength - 1);
        const std::uint32_t headFilled = m_blocks[position >> k_blockShift].filled.load(std::memory_order_relaxed);
        // For a track 100 samples into a block of which 30 are filled, the budget grows by 70.
        // Otherwise a small budget could be spent before the track's own position is reached.
        for (std::uint32_t budget = budgetEach + (head > headFilled ? head - headFilled : 0); left > 0;) {
            if (position == m_sampleCount) {
                if (!reading.bLoop)
                    break;
                position = 0;
            }
            const std::uint32_t block = position >> k_blockShift;
            const std::uint32_t start = block << k_blockShift;
            // The step ends at the end of the block, of the clip or of the look-ahead, whichever
            // comes first.
            const std::uint32_t end = std::min({start + k_blockLength, m_sampleCount, position + left});
            // A failure ends the work for this reading only; the next one may find its blocks
            // filled already.
            if (!FillBlock(block, end - start, readings, ahead, budget))
                break;
            left -= end - position;
            position = end;
        }
    }
}

bool AudioStream::IsKept(std::uint32_t block, std::span<const Reading> readings, std::uint32_t ahead) const {
    const std::uint32_t start = block << k_blockShift;
    const std::uint32_t end = std::min(start + k_blockLength, m_sampleCount);
    const auto overlaps = [&](std::uint32_t from, std::uint32_t to) { return from < end && start < to; };
    // The mixer reads up to a device's buffer past what it last published, and at the end of a clip its first sample,
    // whether or not the track loops in the main thread's view: a change of looping reaches it later.
    for (const Reading& reading : readings) {
        // In a clip of 1000 samples, a track at 900 with 300 ahead gives a range up to 1200, which
        // keeps the blocks over 900 to 999 and over 0 to 199. A track at the end counts as
        // standing on the last sample.
        const std::uint32_t from = std::min(reading.position, m_sampleCount - 1);
        const std::uint32_t to = from + std::max(ahead, 1u);
        if (overlaps(from, std::min(to, m_sampleCount)) || (to > m_sampleCount && overlaps(0, to - m_sampleCount)))
            return true;
    }
    return false;
}

bool AudioStream::TakeSlot(std::uint32_t block, std::span<const Reading> readings, std::uint32_t ahead) {
    // A short clip's pool is sized to it, so each block has its own slot.
    auto slot = m_bShort ? m_slotBlocks.begin() + block : std::ranges::find(m_slotBlocks, k_noBlock);
    // Only when no slot is free is a block evicted, and then one that no reading needs. If all are
    // needed, the caller has to try again later.
    if (slot == m_slotBlocks.end())
        slot = std::ranges::find_if(m_slotBlocks, [&](std::uint32_t held) { return !IsKept(held, readings, ahead); });
    if (slot == m_slotBlocks.end())
        return false;
    // The evicted block must count as empty, or it would claim samples that another block is about
    // to overwrite.
    if (*slot != k_noBlock) {
        m_blocks[*slot].filled.store(0, std::memory_order_relaxed);
        m_blocks[*slot].samples.store(nullptr, std::memory_order_relaxed);
    }
    // Left uninitialized, because a block's `filled` tells how many of its samples are valid.
    if (!m_pool)
        m_pool = std::make_unique_for_overwrite<std::int16_t[]>(m_poolLength);
    *slot = block;
    const auto index = static_cast<std::size_t>(slot - m_slotBlocks.begin());
    // A slot's place in the pool is fixed by its index. The relaxed store is enough because
    // FillBlock publishes the samples afterwards with a release store of `filled`.
    m_blocks[block].samples.store(m_pool.get() + index * k_blockLength * m_channelCount, std::memory_order_relaxed);
    return true;
}

// Here `end` counts from the start of the block. Returns true once the block holds that many
// samples or all that can be decoded, and false when the budget, the slots or the decoder give
// out. What was decoded until then is kept.
bool AudioStream::FillBlock(std::uint32_t block, std::uint32_t end, std::span<const Reading> readings,
                            std::uint32_t ahead, std::uint32_t& budget) {
    const std::uint32_t start = block << k_blockShift;
    // If decoding stops 300 samples into the block, an end of 500 becomes 300. For a block wholly
    // past that point it becomes 0, so the block counts as done and the caller moves on.
    end = std::min(end, m_decodableCount > start ? m_decodableCount - start : 0);
    Block& target = m_blocks[block];
    std::uint32_t filled = target.filled.load(std::memory_order_relaxed);
    if (filled >= end)
        return true;
    if (!target.samples.load(std::memory_order_relaxed) && !TakeSlot(block, readings, ahead))
        return false;
    if (!MoveDecoderTo(start + filled))
        return false;
    std::int16_t* samples = target.samples.load(std::memory_order_relaxed);
    constexpr bool k_bBigEndian = std::endian::native == std::endian::big;
    constexpr bool k_bSigned = true;
    const std::size_t frameBytes = sizeof(std::int16_t) * m_channelCount;
    while (filled < end) {
        if (budget == 0)
            return false;
        const std::uint32_t room = std::min(end - filled, budget);
        // One call may return less than was asked for, hence the loop. The size is in bytes, while
        // `filled` counts samples of one channel.
        const long size = ov_read(&m_decoder->file, reinterpret_cast<char*>(samples + filled * m_channelCount),
                                  static_cast<int>(std::min<std::size_t>(room * frameBytes, 1u << 16)), k_bBigEndian,
                                  sizeof(std::int16_t), k_bSigned, nullptr);
        // Asked after each read, since a chained file can go on with another format.
        const vorbis_info& info = *ov_info(&m_decoder->file, -1);
        const bool bSameFormat =
            info.channels == static_cast<int>(m_channelCount) && info.rate == static_cast<long>(m_sampleRate);
        if (size <= 0 || !bSameFormat) {
            // A file that is damaged, ends early or changes its format on the way plays as silence from there on.
            StopDecodingAt(start + filled, size < 0 || !bSameFormat);
            return false;
        }
        // In stereo a frame is 4 bytes, so 4096 bytes are 1024 samples of each channel.
        const auto count = static_cast<std::uint32_t>(static_cast<std::size_t>(size) / frameBytes);
        filled += count;
        m_decoderPosition += count;
        budget -= std::min(count, budget);
        // Release order makes the samples written above visible to a thread that loads this count
        // with acquire.
        target.filled.store(filled, std::memory_order_release);
    }
    return true;
}

// Reading straight on costs nothing here. Any other position above 0 needs a decoder that can
// seek, which is kept for further jumps, while a return to 0 opens a fresh one that reads
// forwards.
bool AudioStream::MoveDecoderTo(std::uint32_t position) {
    if (m_decoder && position == m_decoderPosition)
        return true;
    const bool bSeek = position > 0;
    if (!m_decoder || bSeek != m_decoder->bSeekable || !bSeek) {
        m_decoder = Decoder::Open(m_file, bSeek);
        m_decoderPosition = 0;
        if (!m_decoder) {
            StopDecodingAt(position, true);
            return false;
        }
    }
    // At 0 there is nothing to seek, since the decoder has just been opened there.
    if (bSeek && ov_pcm_seek(&m_decoder->file, position) != 0) {
        StopDecodingAt(position, true);
        return false;
    }
    m_decoderPosition = position;
    return true;
}

// The limit only ever falls: a stop at 5000 after one at 3000 leaves it at 3000. Dropping the
// decoder makes the next MoveDecoderTo open a new one, so the part before the limit can still be
// decoded.
void AudioStream::StopDecodingAt(std::uint32_t position, bool bFailed) {
    m_decodableCount = std::min(m_decodableCount, position);
    m_bFailed |= bFailed;
    m_decoder.reset();
}

} // namespace engine
