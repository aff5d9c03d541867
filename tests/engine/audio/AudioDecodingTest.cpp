/*
 * Builds small WAV files in memory, field by field, and checks that DecodeAudio turns each
 * supported encoding into the same 16-bit samples and refuses malformed or unplayable files.
 * LittleEndian and Chunk form the bytes, and MakeWav joins them into a file from a Format whose
 * defaults are valid, so a test changes just the fields it is about. Vorbis is checked against a
 * recorded tone instead.
 */
#include "engine/audio/AudioDecoding.h"

#include "engine/storage/Files.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using namespace std::string_literals;

std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& content) {
    // The size leaves out the padding byte that follows content of odd length.
    return tag + LittleEndian(content.size(), 4) + content + std::string(content.size() % 2, '\0');
}

struct Format {
    std::size_t encoding = 1;
    std::size_t bits = 16;
    std::size_t channelCount = 2;
    std::size_t rate = 22'050;
    std::string extension;
};

std::string MakeWav(const Format& format, const std::string& data) {
    // The six zero bytes stand where the byte rate and the block size belong, so decoding must not
    // depend on those two.
    const std::string fields = LittleEndian(format.encoding, 2) + LittleEndian(format.channelCount, 2) +
                               LittleEndian(format.rate, 4) + std::string(6, '\0') + LittleEndian(format.bits, 2);
    // The three bytes of "odd" force a padding byte, so a reader that forgets to skip it misses
    // the data chunk.
    return Chunk("RIFF",
                 "WAVE" + Chunk("fmt ", fields + format.extension) + Chunk("note", "odd") + Chunk("data", data));
}

TEST(AudioDecodingTest, EveryWavEncodingGivesTheSameSamples) {
    // Each case holds 16384 on the left and -16384 on the right. In 8 bits the middle is 128, so
    // 0xC0 gives (192 - 128) * 256 = 16384; the wider integers carry extra low bytes, which must
    // be dropped. The s suffix keeps the zero bytes that would otherwise end the string.
    const std::pair<Format, std::string> cases[] = {
        {{.bits = 8}, "\xC0\x40"},
        {{.bits = 16}, "\x00\x40\x00\xC0"s},
        {{.bits = 24}, "\x11\x00\x40\x11\x00\xC0"s},
        {{.bits = 32}, "\x11\x22\x00\x40\x11\x22\x00\xC0"s},
        {{.encoding = 3, .bits = 32}, "\x00\x00\x00\x3F\x00\x00\x00\xBF"s},
        {{.encoding = 0xFFFE, .extension = std::string(8, '\0') + LittleEndian(1, 2)}, "\x00\x40\x00\xC0"s},
    };
    for (const auto& [format, data] : cases) {
        SCOPED_TRACE(testing::Message() << "encoding " << format.encoding << ", bits " << format.bits);
        const auto clip = DecodeAudio(AsBytes(MakeWav(format, data)));
        ASSERT_TRUE(clip);
        EXPECT_THAT(clip->data, testing::ElementsAre(16384, -16384));
        EXPECT_EQ(clip->sampleRate, 22'050u);
        EXPECT_EQ(clip->GetSampleCount(), 1u);
    }
}

TEST(AudioDecodingTest, WhatTheMixerCannotPlayIsRefused) {
    // With the default Format "abcd" is one valid stereo sample. The cut at 30 bytes falls inside
    // the format fields, which end at byte 36.
    const std::string files[] = {
        "",
        "OggS but nothing more",
        MakeWav({}, "abcd").substr(0, 30),
        MakeWav({.encoding = 2}, "abcd"),
        MakeWav({.bits = 0}, "abcd"),
        MakeWav({.channelCount = 0}, "abcd"),
        MakeWav({.channelCount = 6}, "abcd"),
        MakeWav({.rate = 0}, "abcd"),
    };
    for (const std::string& file : files)
        EXPECT_FALSE(DecodeAudio(AsBytes(file))) << testing::PrintToString(file);
}

TEST(AudioDecodingTest, VorbisGivesBackTheEncodedTone) {
    // The file holds a quarter of a second at 8 kHz: 440 Hz at half level on the left, and silence on the right.
    const auto clip = DecodeVorbis(*ReadFile(KESTROVAN_TEST_DATA "/tone.ogg"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate, 8000u);
    ASSERT_EQ(clip->channelCount, 2u);
    ASSERT_EQ(clip->GetSampleCount(), 2000u);
    // Leaves out both ends of the clip. The tolerance allows for lossy coding but not for a shift:
    // a single sample off would already differ by up to about 5600.
    for (std::size_t i = 500; i < 1500; ++i) {
        ASSERT_NEAR(clip->data[2 * i], 16384 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 8000),
                    1000);
        ASSERT_NEAR(clip->data[2 * i + 1], 0, 1000);
    }
}

} // namespace
} // namespace engine
