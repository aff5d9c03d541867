/*
 * Turns the bytes of a RIFF file into 16-bit samples in the file's own order. DecodeWav finds the
 * format and the data chunk, has ChooseReader pick one conversion from the format, and runs it
 * over each whole sample of the data. Numbers are taken through Read, so a format chunk too short
 * to hold its bit count ends as an unsupported encoding and not as a read out of bounds.
 */
#include "engine/audio/AudioDecoding.h"

#include "engine/storage/Files.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using ByteSpan = std::span<const std::byte>;

constexpr std::size_t k_tagSize = 4;
constexpr std::size_t k_chunkHeaderSize = 8;
constexpr std::size_t k_fileHeaderSize = 12;

/// The place of a little-endian number in the format chunk.
struct Field {
    std::size_t offset;
    std::size_t size;
};
constexpr Field k_encodingField{0, 2};
constexpr Field k_channelCountField{2, 2};
constexpr Field k_sampleRateField{4, 4};
constexpr Field k_bitsField{14, 2};
constexpr Field k_extendedEncodingField{24, 2};
constexpr Field k_chunkSizeField{k_tagSize, 4};

constexpr std::uint32_t k_integerEncoding = 1;
constexpr std::uint32_t k_floatEncoding = 3;
constexpr std::uint32_t k_extendedEncoding = 0xFFFE;

/// A field that lies past the end reads as 0.
std::uint32_t Read(ByteSpan bytes, Field field) {
    if (field.offset + field.size > bytes.size())
        return 0;
    std::uint32_t value = 0;
    for (std::size_t i = field.size; i-- > 0;)
        value = value << 8 | std::to_integer<std::uint32_t>(bytes[field.offset + i]);
    return value;
}

/// A chunk that claims more than the file holds is cut short, because recorders that write to a pipe leave it so.
std::optional<ByteSpan> FindChunk(ByteSpan chunks, std::string_view tag) {
    // Each step drops at least the 8 header bytes, so a chunk of size 0 cannot hold the loop up.
    // The first chunk with the tag wins.
    while (chunks.size() >= k_chunkHeaderSize) {
        const ByteSpan rest = chunks.subspan(k_chunkHeaderSize);
        const std::size_t size = Read(chunks, k_chunkSizeField);
        if (AsText(chunks).starts_with(tag))
            return rest.first(std::min(size, rest.size()));
        // Chunks are padded to an even length: after one of 5 bytes, 6 are skipped.
        chunks = rest.subspan(std::min(size + size % 2, rest.size()));
    }
    return std::nullopt;
}

// Flipping the top bit moves the middle value 0x80 to 0, so 0x00 becomes -32768 and 0xFF becomes
// 32512.
std::int16_t FromUnsignedByte(ByteSpan sample) {
    return static_cast<std::int16_t>((Read(sample, {0, 1}) ^ 0x80) << 8);
}

// Keeps the two highest bytes, which come last in little-endian order: the 24-bit 0x123456 becomes
// 0x1234.
std::int16_t FromInteger(ByteSpan sample) {
    return static_cast<std::int16_t>(Read(sample.last(2), {0, 2}));
}

std::int16_t FromFloat(ByteSpan sample) {
    const float value = std::bit_cast<float>(Read(sample, {0, sizeof(float)}));
    // NaN would pass through clamp, and lround has no defined result for it.
    const float level = std::isnan(value) ? 0 : std::clamp(value, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(level * std::numeric_limits<std::int16_t>::max()));
}

using SampleReader = std::int16_t (*)(ByteSpan);

SampleReader ChooseReader(ByteSpan format) {
    std::uint32_t encoding = Read(format, k_encodingField);
    if (encoding == k_extendedEncoding)
        encoding = Read(format, k_extendedEncodingField);
    const std::uint32_t bits = Read(format, k_bitsField);
    if (encoding == k_integerEncoding && bits == 8)
        return FromUnsignedByte;
    if (encoding == k_integerEncoding && (bits == 16 || bits == 24 || bits == 32))
        return FromInteger;
    return encoding == k_floatEncoding && bits == 32 ? FromFloat : nullptr;
}

} // namespace

Result<AudioClip> DecodeWav(ByteSpan file) {
    if (file.size() < k_fileHeaderSize || !AsText(file).starts_with("RIFF") ||
        AsText(file).substr(k_chunkHeaderSize, k_tagSize) != "WAVE")
        return Error{"The file is not a WAV file."};
    const auto format = FindChunk(file.subspan(k_fileHeaderSize), "fmt ");
    const auto data = FindChunk(file.subspan(k_fileHeaderSize), "data");
    if (!format || !data)
        return Error{"The WAV file lacks its format or its data."};
    const SampleReader readSample = ChooseReader(*format);
    if (!readSample)
        return Error{"The WAV file's encoding is not supported."};

    AudioClip clip{.sampleRate = Read(*format, k_sampleRateField), .channelCount = Read(*format, k_channelCountField)};
    // ChooseReader has let through only 8, 16, 24 or 32 bits, so this is 1 to 4 and never a zero
    // divisor. An incomplete sample at the end is dropped.
    const std::size_t sampleSize = Read(*format, k_bitsField) / 8;
    clip.data.resize(data->size() / sampleSize);
    for (std::size_t i = 0; i < clip.data.size(); ++i)
        clip.data[i] = readSample(data->subspan(i * sampleSize, sampleSize));
    return clip;
}

} // namespace engine
