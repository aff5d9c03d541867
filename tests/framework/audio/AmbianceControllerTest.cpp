/*
 * Checks when the ambience controller starts its sounds, which one it picks and how loud it plays,
 * on a clock that the tests step by hand. StartAmbiance builds a controller with a given list of
 * sounds, and ListSounds runs time forward and records which clips start. An Announcer, whose flag
 * the tests switch, plays the part of the round announcement that holds sounds back.
 */
#include "framework/audio/AmbianceController.h"

#include "framework/audio/RoundAnnouncement.h"
#include "tests/framework/audio/AudioFixture.h"

namespace kestrovan {
namespace {

using Type = AmbianceController::AmbientType;

/// Stands in for the in-game sound handler.
class Announcer final : public engine::Component, public RoundAnnouncement {
public:
    bool GetIsRoundAnnounceClipPlaying() const override { return m_bPlaying; }
    bool m_bPlaying = false;
};

class AmbianceControllerTest : public AudioFixture {
protected:
    /// The longest frame that the clock allows.
    static constexpr double k_secondsEach = 0.25;

    AmbianceController& StartAmbiance(std::vector<AmbianceController::AmbientSound> sounds) {
        // The object stays inactive until the fields are filled, so that the controller does not
        // begin with an empty list or without its source.
        engine::SceneObject& object = CreateInactiveObject("Ambiance");
        auto& ambiance = object.AddComponent<AmbianceController>();
        ambiance.m_sounds = std::move(sounds);
        ambiance.m_audioSource = object.AddComponent<engine::AudioSource>();
        ambiance.m_minWaitTime = 2;
        ambiance.m_maxWaitTime = 4;
        object.SetActive(true);
        return ambiance;
    }

    /// The names of the sounds in the order in which they start, over so many seconds.
    std::vector<std::string> ListSounds(const AmbianceController& ambiance, double seconds) {
        // The source is looked at once per frame of 0.25 s. The clips listed this way last at
        // least 1 s, so none can begin and end between two looks. A new start shows as another
        // name or, for the same clip, as a position that went back.
        std::vector<std::string> names;
        const engine::AudioSource& source = *ambiance.m_audioSource;
        std::uint32_t lastPosition = 0;
        for (double time = 0; time < seconds; time += k_secondsEach) {
            Step(1, k_secondsEach);
            const std::uint32_t position = source.GetSamplePosition();
            if (source.IsPlaying() &&
                (names.empty() || position < lastPosition || names.back() != source.GetClip()->name))
                names.push_back(source.GetClip()->name);
            lastPosition = position;
        }
        return names;
    }

    Announcer& m_announcer = GetEngine().CreateObject("Announcer").AddComponent<Announcer>();
};

TEST_F(AmbianceControllerTest, NothingStartsWhileTheRoundAnnouncementPlays) {
    AddClip("Ambience/Battle", 1);
    // Registered under the interface and before the controller becomes active, since nothing else
    // links the two in this test.
    GetEngine().GetInstances().Register<RoundAnnouncement>(m_announcer);
    m_announcer.m_bPlaying = true;
    const AmbianceController& ambiance = StartAmbiance({{.path = "Ambience/Battle", .type = Type::Battle}});
    // 200 s is fifty times the longest wait of 4 s, so chance cannot explain the silence.
    EXPECT_TRUE(ListSounds(ambiance, 200).empty());

    m_announcer.m_bPlaying = false;
    EXPECT_EQ(ListSounds(ambiance, 31), std::vector<std::string>{"Battle"});
}

TEST_F(AmbianceControllerTest, LockedSoundsAndSoundsOfTheTypeJustPlayedAreSkipped) {
    for (const char* path : {"Ambience/Alarm", "Ambience/Quote1", "Ambience/Quote2"})
        AddClip(path, 1);
    AmbianceController& ambiance = StartAmbiance({{.path = "Ambience/Alarm", .locked = true, .type = Type::Alarm},
                                                  {.path = "Ambience/Quote1", .type = Type::Quote},
                                                  {.path = "Ambience/Quote2", .type = Type::Quote}});
    // After the first quote the only other type is locked, so nothing can follow.
    EXPECT_EQ(ListSounds(ambiance, 300).size(), 1u) << "Only one quote may play, and never the locked alarm.";

    ambiance.UnlockAmbiance("Ambience/Alarm");
    const std::vector<std::string> names = ListSounds(ambiance, 300);
    ASSERT_GE(names.size(), 4u);
    // The last sound before the unlocking was a quote, so the list has to open with the alarm,
    // which puts alarms at the even indices.
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i] == "Alarm", i % 2 == 0) << "Alarms and quotes must take turns.";
}

TEST_F(AmbianceControllerTest, ASoundThatCannotBeLoadedIsLoggedAndWaitedOut) {
    AddBrokenClip("Ambience/Broken");
    StartAmbiance({{.path = "Ambience/Broken", .type = Type::Battle}});
    Step(40, k_secondsEach);
    EXPECT_EQ(GetEngine().GetErrors().size(), 2u);
    EXPECT_NE(GetEngine().GetErrors().back().find("Unable to load ambient sound: Ambience/Broken"), std::string::npos);
    // These 100 s have room for 25 waits of 4 s, so a new try after each wait would break the
    // limit below. CountLoads includes loads that fail.
    Step(400, k_secondsEach);
    EXPECT_LE(CountLoads("Ambience/Broken"), 3u);
}

TEST_F(AmbianceControllerTest, TheAmbienceSliderLeavesAPlayingPieceOfMusicAlone) {
    GetSettings().SetFloat("Settings_AmbianceMusicVolume", 0.75f);
    AddClip("Ambience/Music", 100);
    AmbianceController& ambiance = StartAmbiance({{.path = "Ambience/Music", .type = Type::Music}});
    // 10 s is past the longest wait, and the clip of 100 s is still playing at the checks that
    // follow.
    Step(40, k_secondsEach);
    ASSERT_EQ(ambiance.GetCurrentAmbientType(), Type::Music);
    EXPECT_EQ(ambiance.m_audioSource->GetVolume(), 0.75f);

    // The new value is stored, but a playing piece of music follows the music volume instead.
    ambiance.UpdateVolume(0.25f);
    EXPECT_EQ(ambiance.m_audioSource->GetVolume(), 0.75f);
    EXPECT_EQ(GetSettings().GetFloat("Settings_AmbianceVolume"), 0.25f);
    ambiance.UpdateMusicVolume(0.5f);
    EXPECT_EQ(ambiance.m_audioSource->GetVolume(), 0.5f);
}

TEST_F(AmbianceControllerTest, AnOverrideWaitsForTheAnnouncementAndThenTheAmbienceGoesOn) {
    AddClip("Ambience/Battle", 1);
    AddClip("Ambience/Theme", 20);
    AmbianceController& ambiance = StartAmbiance({{.path = "Ambience/Battle", .type = Type::Battle}});
    ambiance.m_audioManager = m_announcer;
    // The flag goes up before the override is set, so that the theme has no frame in which it
    // could start.
    m_announcer.m_bPlaying = true;
    ambiance.SetOverrideMusic("Ambience/Theme");
    Step(5);
    EXPECT_FALSE(ambiance.m_audioSource->IsPlaying());

    m_announcer.m_bPlaying = false;
    // 60 s leave room for the theme of 20 s, a wait of at most 4 s and the battle sound of 1 s.
    const std::vector<std::string> names = ListSounds(ambiance, 60);
    EXPECT_EQ(names, (std::vector<std::string>{"Theme", "Battle"}));
}

} // namespace
} // namespace kestrovan
