#include "engine/audio/AudioDecoding.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClockedAudioOutput.h"
#include "engine/storage/Files.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <ranges>

namespace engine {
namespace {

// Five seconds of a rising tone at 22,050 Hz, long enough to be decoded while it plays.
constexpr std::uint32_t k_rate = 22'050;
constexpr std::uint32_t k_sampleCount = 5 * k_rate;

Bytes ReadLongTone() {
    return *ReadFile(KESTROVAN_TEST_DATA "/long-tone.ogg");
}

std::shared_ptr<const AudioClip> Open(bool bStreamed) {
    const Bytes file = ReadLongTone();
    Result<AudioClip> clip = bStreamed ? DecodeAudio(file) : DecodeVorbis(file);
    return std::make_shared<const AudioClip>(std::move(*clip));
}

class AudioStreamTest : public testing::Test {
protected:
    AudioSource& AddSource(std::shared_ptr<const AudioClip> clip) {
        auto& source = m_engine.CreateObject("Source").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    std::vector<float> Record(int frames) {
        std::vector<float> samples;
        for (int i = 0; i < frames; ++i) {
            m_engine.Step();
            for (const StereoSample& sample : m_output.GetLastFrame())
                samples.push_back(sample.left);
        }
        return samples;
    }

    test::TestEngine m_engine;
    AudioSystem& m_audio = m_engine.GetServices().Emplace<AudioSystem>(m_engine);
    ClockedAudioOutput& m_output = m_engine.GetServices().Emplace<ClockedAudioOutput>(m_engine);
};

TEST_F(AudioStreamTest, ALongClipOpensWithoutDecodingAndDecodesOnlyAheadOfPlay) {
    const auto clip = Open(true);
    ASSERT_TRUE(clip->stream);
    EXPECT_TRUE(clip->data.empty());
    EXPECT_EQ(clip->GetSampleCount(), k_sampleCount);
    EXPECT_EQ(clip->stream->GetDecodedCount(), 0u);

    AddSource(clip).Play();
    m_engine.Step(10);
    const std::uint32_t decoded = clip->stream->GetDecodedCount();
    EXPECT_GT(decoded, k_rate / 5);
    EXPECT_LT(decoded, k_rate);
}

TEST_F(AudioStreamTest, AStreamSoundsAsTheWholeClipDoesAndLoops) {
    AudioSource& whole = AddSource(Open(false));
    whole.SetLooping(true);
    whole.Play();
    const std::vector<float> expected = Record(300);
    whole.Stop();

    AudioSource& streamed = AddSource(Open(true));
    streamed.SetLooping(true);
    streamed.Play();
    EXPECT_EQ(Record(300), expected);
    EXPECT_EQ(streamed.GetSamplePosition(), whole.GetClip()->GetSampleCount() > 0 ? 6 * k_rate % k_sampleCount : 0);
}

TEST_F(AudioStreamTest, AJumpAheadOfTheDecodingIsSilentButKeepsTime) {
    const auto clip = Open(true);
    AudioSource& source = AddSource(clip);
    source.Play();
    m_engine.Step();
    source.SetSamplePosition(2 * k_rate);
    const std::vector<float> samples = Record(5);
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return sample == 0; }));
    EXPECT_EQ(source.GetSamplePosition(), 2 * k_rate + 5 * k_rate / 50);

    m_engine.Step(30);
    EXPECT_GT(std::ranges::max(Record(1)), 0.1f) << "The decoding must catch up.";
}

TEST_F(AudioStreamTest, ADamagedStreamPlaysOutAsSilence) {
    Bytes file = ReadLongTone();
    std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2), 64, std::byte{0x55});
    EXPECT_FALSE(DecodeVorbis(file));
    Result<AudioClip> opened = DecodeAudio(file);
    ASSERT_TRUE(opened);
    const auto clip = std::make_shared<const AudioClip>(std::move(*opened));
    EXPECT_EQ(clip->GetSampleCount(), k_sampleCount);

    AudioSource& source = AddSource(clip);
    source.Play();
    m_engine.Step(5 * 50);
    EXPECT_TRUE(clip->stream->HasFailed());
    EXPECT_LT(clip->stream->GetDecodedCount(), k_sampleCount);
    EXPECT_EQ(std::ranges::max(Record(1)), 0);
    m_engine.Step();
    EXPECT_FALSE(source.IsPlaying());
}

/// A quarter of a second at 8 kHz, short enough to be decoded whole when it starts.
std::shared_ptr<const AudioClip> OpenShortTone(bool bOnDemand) {
    const Bytes file = *ReadFile(KESTROVAN_TEST_DATA "/tone.ogg");
    Result<AudioClip> clip = bOnDemand ? DecodeAudio(file) : DecodeVorbis(file);
    return std::make_shared<const AudioClip>(std::move(*clip));
}

TEST_F(AudioStreamTest, AShortClipStaysCompressedUntilItPlaysAndSoundsAsOneDecodedWhenLoaded) {
    AudioSource& loaded = AddSource(OpenShortTone(false));
    loaded.Play();
    const std::vector<float> expected = Record(20);
    ASSERT_GT(std::ranges::max(expected), 0.1f);

    const auto clip = OpenShortTone(true);
    ASSERT_TRUE(clip->stream);
    EXPECT_TRUE(clip->data.empty());
    EXPECT_EQ(clip->GetSampleCount(), loaded.GetClip()->GetSampleCount());
    EXPECT_EQ(clip->stream->GetDecodedCount(), 0u);
    AudioSource& onDemand = AddSource(clip);
    onDemand.Play();
    EXPECT_EQ(Record(20), expected);
    onDemand.Play();
    EXPECT_EQ(Record(20), expected) << "A replay sounds the same.";
}

TEST_F(AudioStreamTest, ShortClipsThatNoLongerPlayLetTheirSamplesGoAndSoundTheSameWhenPlayedAgain) {
    // Each decoded tone takes 8,000 bytes, so that these overflow the pool that keeps them between plays.
    std::vector<std::shared_ptr<const AudioClip>> clips(160);
    std::ranges::generate(clips, [] { return OpenShortTone(true); });
    AudioSource& source = AddSource(clips.front());
    source.Play();
    const std::vector<float> expected = Record(20);
    for (const auto& clip : clips | std::views::drop(1)) {
        source.SetClip(clip);
        source.Play();
        m_engine.Step();
    }
    m_engine.Step(20);
    EXPECT_EQ(clips.front()->stream->GetDecodedCount(), 0u) << "The longest unplayed one is let go.";
    EXPECT_EQ(clips.back()->stream->GetDecodedCount(), clips.back()->GetSampleCount()) << "The last is kept.";

    source.SetClip(clips.front());
    source.Play();
    EXPECT_EQ(Record(20), expected);
}

} // namespace
} // namespace engine
