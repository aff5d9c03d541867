/*
 * Plays the same recording as a stream decoded on demand and as a clip decoded whole, and demands
 * that the two sound identical, float for float. Clips come from `Open` or `OpenShortTone`,
 * sources from the fixture's `AddSource`, and `Record` steps the engine and gathers what its
 * clocked output played. Beside the sound, the tests watch the stream's decoded count and size, to
 * see that samples are decoded late and let go again. The threaded test works without the fixture:
 * it mixes on a second thread while the main thread steps the engine.
 */
#include "engine/audio/AudioDecoding.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClockedAudioOutput.h"
#include "engine/storage/Files.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <ranges>
#include <thread>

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
    // Both paths start from the same bytes. `DecodeAudio` gives a clip with a stream and no
    // samples yet, `DecodeVorbis` one whose `data` already holds them all.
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

    // Keeps the left channel alone. `act` gets the frame's index before that frame is stepped, and
    // an empty one is skipped because calling an empty `std::function` throws.
    std::vector<float> Record(int frames, const std::function<void(int)>& act = {}) {
        std::vector<float> samples;
        for (int i = 0; i < frames; ++i) {
            if (act)
                act(i);
            m_engine.Step();
            for (const StereoSample& sample : m_output.GetLastFrame())
                samples.push_back(sample.left);
        }
        return samples;
    }

    // The engine is declared first because members are initialised in order, and both references
    // below are to services placed inside it.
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
    // Ten frames at 50 a second play 0.2 seconds, or 4,410 samples, which is `k_rate / 5`. The
    // count must lie above that, as decoding runs ahead of play, yet below one second's worth, or
    // 22,050.
    m_engine.Step(10);
    const std::uint32_t decoded = clip->stream->GetDecodedCount();
    EXPECT_GT(decoded, k_rate / 5);
    EXPECT_LT(decoded, k_rate);
}

TEST_F(AudioStreamTest, AStreamSoundsAsTheWholeClipDoesWhileItsPoolStaysSmall) {
    // At 50 frames a second the clip lasts 250 frames, and its pool holds about 3 seconds of it.
    struct Case {
        const char* name;
        bool bLoop;
        std::function<void(AudioSource&, int)> act;
    };
    const Case cases[] = {
        {"looped past its end twice", true, [](AudioSource&, int) {}},
        {"replayed part-way, twice", false,
         [](AudioSource& source, int frame) {
             if (frame == 100 || frame == 230)
                 source.Play();
         }},
        {"jumped back to what has gone, then ahead", true,
         [](AudioSource& source, int frame) {
             // By frame 200 play has reached 4 seconds, so the half-second mark lies further back
             // than a pool of 3 seconds reaches. Sixty frames later play stands at 1.7 seconds,
             // and the second jump goes ahead to 4.
             if (frame == 200)
                 source.SetSamplePosition(k_rate / 2);
             if (frame == 260)
                 source.SetSamplePosition(4 * k_rate);
         }},
        {"played to its end and replayed", false,
         [](AudioSource& source, int frame) {
             // The clip ends at frame 250, so this replay starts after 30 frames of silence and
             // ends at frame 530, within the 600 recorded.
             if (frame == 280)
                 source.Play();
         }},
    };
    const auto whole = Open(false);
    const auto streamed = Open(true);
    const std::size_t wholeBytes = whole->data.size() * sizeof(std::int16_t);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each run gets a source of its own. `check` runs before the step, so it sees the pool as
        // the previous frame left it.
        const auto play = [&](std::shared_ptr<const AudioClip> clip, const std::function<void()>& check) {
            AudioSource& source = AddSource(std::move(clip));
            source.SetLooping(test.bLoop);
            source.Play();
            std::vector<float> samples = Record(600, [&](int frame) {
                test.act(source, frame);
                check();
            });
            source.Stop();
            // The stream is expected to be empty once this returns, which also lets the next case
            // begin with nothing decoded.
            m_engine.Step(2);
            return samples;
        };
        const std::vector<float> expected = play(whole, [] {});
        // Without this, two silent recordings would compare equal and prove nothing.
        ASSERT_GT(std::ranges::max(expected), 0.1f);
        std::size_t largest = 0;
        // The recording is made inside this assertion, so `largest` has its value only from the
        // next line on.
        EXPECT_EQ(play(streamed, [&] { largest = std::max(largest, streamed->stream->GetDecodedSize()); }), expected);
        EXPECT_GT(largest, 0u);
        EXPECT_LE(largest, streamed->stream->GetPoolSize());
        // Three of five seconds is 0.6 of the whole, just under the two thirds allowed.
        EXPECT_LT(streamed->stream->GetPoolSize(), wholeBytes * 2 / 3);
        EXPECT_EQ(streamed->stream->GetDecodedSize(), 0u) << "A stream that nothing plays holds no samples.";
    }
}

TEST_F(AudioStreamTest, TracksThatPlayOneStreamApartEachSoundAsTheWholeClip) {
    const auto play = [&](const std::shared_ptr<const AudioClip>& clip) {
        std::vector<AudioSource*> sources;
        // The tracks start at 0, 2.5 and 4 seconds, further apart than one stretch of 3 seconds
        // can cover. In 400 frames, or 8 seconds, each also passes the loop point.
        for (const std::uint32_t start : {0u, 5 * k_rate / 2, 4 * k_rate}) {
            AudioSource& source = AddSource(clip);
            source.SetLooping(true);
            source.SetSamplePosition(start);
            source.Play();
            sources.push_back(&source);
        }
        std::vector<float> samples = Record(400);
        for (AudioSource* source : sources)
            source->Stop();
        m_engine.Step(2);
        return samples;
    };
    const std::vector<float> expected = play(Open(false));
    EXPECT_EQ(play(Open(true)), expected);
}

TEST_F(AudioStreamTest, ADamagedStreamPlaysOutAsSilence) {
    Bytes file = ReadLongTone();
    // Overwriting 64 bytes in the middle leaves the start of the file intact. Decoding it whole
    // fails at once, while the stream still opens with its full length and meets the damage only
    // during play.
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
    // The clip's 250 frames have passed, so the source must have ended: a failed stream must not
    // keep it playing.
    m_engine.Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioStreamThreadTest, AMixingThreadReadsAStreamWhileItsPoolIsReusedForLoopsAndJumps) {
    test::TestEngine engine;
    AudioSystem& audio = engine.GetServices().Emplace<AudioSystem>(engine);
    // The device asks for a buffer each frame, as a real one does in time, though it may fall behind.
    std::atomic<int> frames = 0;
    // A plain bool is enough, because the device thread alone writes it and the test reads it
    // after `join`.
    bool bHeard = false;
    // Declared after everything that it uses, so that on any way out of the test its destructor
    // stops and joins the thread before those are destroyed.
    std::jthread device([&](const std::stop_token& stop) {
        std::array<StereoSample, 960> output;
        for (int mixed = 0; !stop.stop_requested();) {
            // `mixed` never passes `frames`. When the thread is behind, it mixes again without
            // waiting until it has caught up.
            if (mixed == frames.load()) {
                std::this_thread::yield();
                continue;
            }
            audio.GetMixer().Mix(output);
            bHeard |= std::ranges::any_of(output, [](StereoSample sample) { return sample.left != 0; });
            ++mixed;
        }
    });
    const auto clip = Open(true);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 2; ++i) {
        auto& source = engine.CreateObject("Source").AddComponent<AudioSource>();
        source.SetClip(clip);
        source.SetLooping(true);
        source.Play();
        sources.push_back(&source);
    }
    for (int frame = 0; frame < 1500; ++frame) {
        // The jumps scatter over the clip: frame 97 gives 397,603, which wraps to sample 66,853.
        // The other source restarts at its own interval, so the two readers of one stream keep
        // drifting apart.
        if (frame % 97 == 0)
            sources[0]->SetSamplePosition(static_cast<std::uint32_t>(frame * 4099) % k_sampleCount);
        if (frame % 331 == 0)
            sources[1]->Play();
        engine.Step();
        frames.store(frame + 1);
        EXPECT_LE(clip->stream->GetDecodedSize(), clip->stream->GetPoolSize());
    }
    device.request_stop();
    device.join();
    EXPECT_TRUE(bHeard);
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
    // Twenty frames last 0.4 seconds and the tone 0.25, so its end is recorded too, and this
    // source is silent before the next one plays.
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
    // Each call opens a clip with its own stream, so the 160 of them need 1,280,000 bytes when
    // decoded.
    std::ranges::generate(clips, [] { return OpenShortTone(true); });
    AudioSource& source = AddSource(clips.front());
    source.Play();
    const std::vector<float> expected = Record(20);
    // Each clip plays for one frame before the next replaces it, so the first has gone unplayed
    // the longest when room runs out.
    for (const auto& clip : clips | std::views::drop(1)) {
        source.SetClip(clip);
        source.Play();
        m_engine.Step();
    }
    // The last tone needs 12.5 frames to end, so by now none is playing.
    m_engine.Step(20);
    EXPECT_EQ(clips.front()->stream->GetDecodedCount(), 0u) << "The longest unplayed one is let go.";
    EXPECT_EQ(clips.back()->stream->GetDecodedCount(), clips.back()->GetSampleCount()) << "The last is kept.";

    // Its samples were let go, so this play has to decode them again.
    source.SetClip(clips.front());
    source.Play();
    EXPECT_EQ(Record(20), expected);
}

} // namespace
} // namespace engine
