/*
 * Checks what AudioSource components make audible, from Play through the AudioSystem and its Mixer
 * to the output samples. AudioSourceTest adds a ClockedAudioOutput, so sound advances with the
 * engine's steps and positions and levels can be predicted exactly. AudioTest has no output, which
 * lets its tests stall the mixer or call Mix themselves, even from another thread. Clips of one
 * constant level make each volume, sum or silence readable from a single sample.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/ClockedAudioOutput.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace engine {
namespace {

constexpr std::int16_t k_halfLevel = 16384;
constexpr std::uint32_t k_clipRate = 44'100;
// One 0.02 s step of a clip at k_clipRate: 44'100 * 0.02 = 882.
constexpr std::uint32_t k_samplesPerFrame = 882;

// A mono clip whose samples all have one value; the default is heard as 16384 / 32768 = 0.5.
std::shared_ptr<const AudioClip> MakeClip(std::uint32_t sampleCount, std::int16_t value = k_halfLevel) {
    return std::make_shared<AudioClip>(AudioClip{"Level", k_clipRate, 1, std::vector(sampleCount, value)});
}

/// An engine with an audio system and no output yet.
class AudioTest : public testing::Test {
protected:
    AudioSource& AddSource(std::shared_ptr<const AudioClip> clip = nullptr) {
        auto& source = m_engine.CreateObject("Source").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    test::TestEngine m_engine;
    // Tests that derive from this fixture need the system to exist before an output is added to
    // the engine.
    AudioSystem& m_audio = m_engine.GetServices().Emplace<AudioSystem>(m_engine);
};

class AudioSourceTest : public AudioTest {
protected:
    float HearNextFrame() {
        m_engine.Step();
        // The last sample of the frame is taken because a volume change is spread over the frame
        // and is complete only there.
        return m_output.GetLastFrame().back().left;
    }

    ClockedAudioOutput& m_output = m_engine.GetServices().Emplace<ClockedAudioOutput>(m_engine);
};

TEST_F(AudioSourceTest, PlaysInStepWithGameTimeAndRewindsAtTheEnd) {
    AudioSource& source = AddSource(MakeClip(k_clipRate));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());

    // The clip lasts exactly 50 frames, so it must still play after 49 and end with the next.
    m_engine.Step(49);
    EXPECT_EQ(source.GetSamplePosition(), 49 * k_samplesPerFrame);
    EXPECT_TRUE(source.IsPlaying());
    m_engine.Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.GetSamplePosition(), 0u);
    EXPECT_EQ(HearNextFrame(), 0);
}

TEST_F(AudioSourceTest, LoopsWithoutDriftAndRunsOutWhenLoopingIsTurnedOff) {
    AudioSource& source = AddSource(MakeClip(10'000));
    source.SetLooping(true);
    source.Play();
    // A step of 0.0166 s is 732.06 samples; dropping the fraction each time would lose 36 over 600
    // steps. With the two normal steps the total is 10 s, or 441'000 samples, which is 1000 into
    // the clip.
    m_engine.Step(600, 0.0166);
    m_engine.Step(2);
    EXPECT_EQ(source.GetSamplePosition(), 10 * k_clipRate % 10'000);

    source.SetLooping(false);
    // From 1000 there are 9000 samples left: ten frames use 8820 and the eleventh reaches the end.
    m_engine.Step(10);
    EXPECT_TRUE(source.IsPlaying());
    m_engine.Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, APositionAppliesBeforeAndDuringPlay) {
    AudioSource& source = AddSource(MakeClip(k_clipRate));
    source.SetSamplePosition(1000);
    source.Play();
    m_engine.Step();
    EXPECT_EQ(source.GetSamplePosition(), 1000 + k_samplesPerFrame);

    source.SetSamplePosition(50);
    EXPECT_EQ(source.GetSamplePosition(), 50u);
    m_engine.Step();
    EXPECT_EQ(source.GetSamplePosition(), 50 + k_samplesPerFrame);

    // Play on a source that is already playing starts from 0, unlike the first Play, which took up
    // the position set before it.
    source.Play();
    EXPECT_EQ(source.GetSamplePosition(), 0u);
    // A position beyond the clip is limited to its last sample.
    source.SetSamplePosition(UINT32_MAX);
    EXPECT_EQ(source.GetSamplePosition(), k_clipRate - 1);
    source.Stop();
    EXPECT_EQ(source.GetSamplePosition(), 0u);
}

TEST_F(AudioSourceTest, TheListenerVolumeAppliesUnlessTheSourceIgnoresIt) {
    AudioSource& source = AddSource(MakeClip(k_clipRate));
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_FLOAT_EQ(HearNextFrame(), 0.25f);
    m_audio.SetListenerVolume(0.5f);
    EXPECT_FLOAT_EQ(HearNextFrame(), 0.125f);
    EXPECT_GT(m_output.GetLastFrame().front().left, 0.24f) << "The change must be a ramp.";
    // A volume that is not a number must give silence rather than spread into the mixed samples.
    m_audio.SetListenerVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(HearNextFrame(), 0);
    source.SetIgnoringListenerVolume(true);
    EXPECT_FLOAT_EQ(HearNextFrame(), 0.25f);
}

TEST_F(AudioSourceTest, StereoKeepsItsSidesAndASlowClipIsInterpolated) {
    // At half the mixer's rate every second output sample falls between two clip samples. The data
    // alternates left and right, so the left goes from 0 to 0.5 and the right from -0.5 to 0.
    const AudioClip clip{"Ramp", Mixer::k_sampleRate / 2, 2, {0, -k_halfLevel, k_halfLevel, 0}};
    AddSource(std::make_shared<AudioClip>(clip)).Play();
    m_engine.Step();
    const StereoSample between = m_output.GetLastFrame()[1];
    EXPECT_FLOAT_EQ(between.left, 0.25f);
    EXPECT_FLOAT_EQ(between.right, -0.25f);
}

TEST_F(AudioSourceTest, OneShotsOverlapFollowTheVolumeAndNeverLoop) {
    AudioSource& source = AddSource();
    source.SetLooping(true);
    for (int i = 0; i < 3; ++i)
        source.PlayOneShot(MakeClip(3 * k_samplesPerFrame));
    // Three shots at 0.5 would add up to 1.5.
    EXPECT_FLOAT_EQ(HearNextFrame(), 1) << "The sum is limited.";
    // The new volume also reaches shots that are already playing: 3 * 0.5 * 0.5 = 0.75.
    source.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(HearNextFrame(), 0.75f);
    m_engine.Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NeitherABurstOfEffectsNorRestartsUseUpTheTracks) {
    AudioSource& effects = AddSource();
    AudioSource& music = AddSource(MakeClip(k_clipRate));
    for (int frame = 0; frame < 40; ++frame) {
        // Twice as many shots as there are tracks start in each frame, and none can finish by
        // itself, since the clip lasts 50 frames and the test 40. The music must still get a track
        // at its last restart, which the position of exactly one frame shows.
        for (std::size_t i = 0; i < 2 * Mixer::k_trackCount; ++i) {
            effects.PlayOneShot(music.GetClip());
            music.Play();
        }
        m_engine.Step();
        ASSERT_EQ(music.GetSamplePosition(), k_samplesPerFrame);
    }
}

TEST_F(AudioSourceTest, ASourceThatIsSwitchedOffOrGoneIsSilent) {
    const std::function<void(AudioSource&)> silencers[] = {
        [](AudioSource& source) { source.Stop(); },
        [](AudioSource& source) { source.GetObject().SetActive(false); },
        [](AudioSource& source) { source.GetObject().Destroy(); },
        [](AudioSource& source) {
            // Disabled first, the source must also ignore the attempts to play that follow.
            source.SetEnabled(false);
            source.Play();
            source.PlayOneShot(source.GetClip());
        },
    };
    for (const auto& silence : silencers) {
        AudioSource& source = AddSource(MakeClip(k_clipRate));
        source.Play();
        source.PlayOneShot(source.GetClip());
        EXPECT_GT(HearNextFrame(), 0);
        silence(source);
        // Sources of earlier rounds stay in the same engine, so this also notices one that becomes
        // audible again.
        EXPECT_EQ(HearNextFrame(), 0);
    }
}

TEST_F(AudioSourceTest, AnEmptyClipEndsEvenWhenItLoops) {
    // With no samples to go through, a loop would never come to an end by itself.
    AudioSource& source = AddSource(MakeClip(0));
    source.SetLooping(true);
    source.Play();
    m_engine.Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ACloneDoesNotShareTheOriginalsSound) {
    AudioSource& source = AddSource(MakeClip(k_clipRate));
    source.Play();
    SceneObject& copy = source.GetObject().AddChild(source.GetObject().Clone());
    EXPECT_FALSE(copy.GetComponent<AudioSource>()->IsPlaying());
    // Removing the copy must not stop a sound that belongs to the original.
    copy.DestroyNow();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, AStalledDeviceLosesNoChangeAndKeepsItsClipAlive) {
    AudioSource& source = AddSource(MakeClip(k_clipRate));
    // Held weakly, so that the test does not itself keep the clip alive.
    const std::weak_ptr first = source.GetClip();
    source.Play();
    // Nothing mixes during these frames, so the changes pile up; the last frame, 999, leaves the
    // volume at 0.5.
    for (int frame = 0; frame < 1000; ++frame) {
        source.SetVolume(frame % 2 ? 0.5f : 1);
        m_engine.Step();
    }
    source.SetClip(MakeClip(k_clipRate, -k_halfLevel));
    source.Play();
    m_engine.Step();
    // The source has let go of its first clip, but the mixer has not run since and may still need
    // it.
    EXPECT_FALSE(first.expired());

    std::array<StereoSample, 16> output;
    // Mixing takes up the waiting changes and the following step lets the old clip go. The result,
    // -0.5 * 0.5 = -0.25, shows that both the newest clip and the newest volume arrived.
    for (int i = 0; i < 2; ++i) {
        m_audio.GetMixer().Mix(output);
        m_engine.Step();
    }
    EXPECT_FLOAT_EQ(output.back().left, -0.25f);
    EXPECT_TRUE(first.expired());
}

TEST_F(AudioTest, SourcesStartedInOneFrameStayAlignedAgainstAMixingThread) {
    // The two clips cancel each other, so any sample in which only one of them plays is heard.
    bool bHeard = false;
    // Mixes eight samples at a time without pause, so that a call is likely to fall between the
    // two Play calls of a frame. Both starts must reach the mixer together, or a lone clip is
    // heard at 0.5 or -0.5.
    std::jthread device([&](const std::stop_token& stop) {
        std::array<StereoSample, 8> output;
        while (!stop.stop_requested()) {
            m_audio.GetMixer().Mix(output);
            bHeard |= std::ranges::any_of(output, [](StereoSample sample) { return sample.left != 0; });
        }
    });
    AudioSource& positive = AddSource();
    AudioSource& negative = AddSource();
    for (int frame = 0; frame < 5000; ++frame) {
        positive.SetClip(MakeClip(500, k_halfLevel));
        positive.Play();
        negative.SetClip(MakeClip(500, -k_halfLevel));
        negative.Play();
        // On a busy machine the other thread may not run for so long that the tracks run out.
        if (!positive.IsPlaying() || !negative.IsPlaying())
            positive.Stop();
        m_engine.Step();
    }
    device.request_stop();
    // The thread writes bHeard without a lock, so it may be read only after the join.
    device.join();
    EXPECT_FALSE(bHeard);
}

} // namespace
} // namespace engine
