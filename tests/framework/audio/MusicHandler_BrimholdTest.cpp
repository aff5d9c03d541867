/*
 * Drives the layered music: blocks of four stems that play together, stems faded in and out by
 * level, one-off effects, turn tracks and victory music. MakeMusic sets up the sources, clips and
 * timings on an inactive object, and StartMusic activates it and runs one frame, so volumes and
 * positions can be read at once. Time then moves by Step, fifty frames to the second. Blocks are
 * followed through stem positions and through the lines the handler logs when it sets one.
 */
#include "framework/audio/MusicHandler_Brimhold.h"

#include "tests/framework/audio/AudioFixture.h"

namespace kestrovan {
namespace {

class MusicHandler_BrimholdTest : public AudioFixture {
protected:
    static constexpr std::size_t k_stemCount = 4;

    // A block count of 0 leaves the layered music out, so effects and turn tracks can be tested
    // alone. Otherwise each block gets four clips of its own, such as "Music/Block0_3".
    MusicHandler_Brimhold& MakeMusic(int blockCount, double stemSeconds) {
        engine::SceneObject& object = CreateInactiveObject("LayeredMusic");
        auto& music = object.AddComponent<MusicHandler_Brimhold>();
        for (auto& source : music.m_audio)
            source = AddSource(object);
        for (int block = 0; block < blockCount; ++block) {
            std::vector<std::shared_ptr<const engine::AudioClip>> stems;
            for (std::size_t stem = 0; stem < k_stemCount; ++stem) {
                const std::string path = "Music/Block" + std::to_string(block) + "_" + std::to_string(stem);
                AddClip(path, stemSeconds);
                stems.push_back(GetEngine().GetServices().Get<engine::Resources>().Load<engine::AudioClip>(path));
            }
            music.m_defconBlocks.push_back({stems[0], stems[1], stems[2], stems[3]});
        }
        AddClip("Music/Victory", 30);
        // Source 1 carries the victory music, whose 30 s outlast the 20 s that the victory test
        // runs.
        music.m_audio[1]->SetClip(
            GetEngine().GetServices().Get<engine::Resources>().Load<engine::AudioClip>("Music/Victory"));
        music.m_minTimeBeforeSwitchingTracks = 1;
        music.m_fadeTime = 1;
        music.m_turnTrackSource = AddSource(object);
        music.m_sfxSource = AddSource(object);
        return music;
    }

    MusicHandler_Brimhold& StartMusic(int blockCount, double stemSeconds) {
        MusicHandler_Brimhold& music = MakeMusic(blockCount, stemSeconds);
        music.GetObject().SetActive(true);
        Step();
        return music;
    }

    static std::vector<std::uint32_t> GetStemPositions(const MusicHandler_Brimhold& music) {
        std::vector<std::uint32_t> positions;
        for (std::size_t i = MusicHandler_Brimhold::k_firstStem; i < MusicHandler_Brimhold::k_sourceCount; ++i)
            positions.push_back(music.m_audio[i]->GetSamplePosition());
        return positions;
    }

    static std::vector<float> GetVolumes(const MusicHandler_Brimhold& music) {
        std::vector<float> volumes;
        for (const auto& source : music.m_audio)
            volumes.push_back(source->GetVolume());
        return volumes;
    }

    // The text may stand anywhere in a line, so a message cut off before its number counts the
    // settings of every block.
    std::size_t CountLogLines(std::string_view text) const {
        return static_cast<std::size_t>(std::ranges::count_if(
            GetEngine().GetLines(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

TEST_F(MusicHandler_BrimholdTest, TheStemsOfABlockStayInStepAcrossASwitch) {
    const MusicHandler_Brimhold& music = StartMusic(2, 2.5);
    Step(100);
    const std::vector<std::uint32_t> positions = GetStemPositions(music);
    // Four stopped sources would also agree, at position 0, so playback has to be shown first.
    EXPECT_GT(positions[0], 0u);
    EXPECT_EQ(positions, std::vector<std::uint32_t>(k_stemCount, positions[0]));

    // The block loops for a second, runs out at 2.5 s, and the next starts once the switch unlocks at 10 s.
    Step(7 * 50);
    // 451 frames, about 9 s, have run: block 0 is long over, but the switch is still locked.
    EXPECT_EQ(music.GetCurrentBlock(), 0);
    Step(2 * 50);
    EXPECT_EQ(music.GetCurrentBlock(), 1);
    const std::vector<std::uint32_t> later = GetStemPositions(music);
    EXPECT_GT(later[0], 0u);
    EXPECT_EQ(later, std::vector<std::uint32_t>(k_stemCount, later[0]));
}

TEST_F(MusicHandler_BrimholdTest, APinnedBlockPlaysAgainAndABadOneStopsTheMusic) {
    // The setting counts blocks from 1, so 2 pins block 1. In 25 s that block is set three times:
    // at the start and after about 10 and 20 s.
    GetSettings().SetInt("Option_AudioBlocks", 2);
    const MusicHandler_Brimhold& music = StartMusic(2, 1);
    Step(25 * 50);
    EXPECT_EQ(music.GetCurrentBlock(), 1);
    EXPECT_EQ(CountLogLines("Setting DEFCON audio block to 1"), 3u);
    EXPECT_EQ(CountLogLines("Setting DEFCON audio block to 0"), 0u);

    // This asks for block 2, where only 0 and 1 exist. The message must come once and not on every
    // frame.
    GetSettings().SetInt("Option_AudioBlocks", 3);
    Step(25 * 50);
    EXPECT_EQ(CountLogLines("Defcon music block out of range"), 1u);
    EXPECT_FALSE(music.m_audio[2]->IsPlaying());
}

TEST_F(MusicHandler_BrimholdTest, LevelsFadeStemsInAndOutAndTheLastVolumeWins) {
    GetSettings().SetFloat("MusicVolume", 0.5f);
    MusicHandler_Brimhold& music = StartMusic(1, 100);
    // The entries are sources 0 to 5, the last four being the stems. Level 3 sounds sources 3 to 5
    // and level 5 only source 5, which is also how the music starts.
    EXPECT_EQ(GetVolumes(music), (std::vector<float>{0.5f, 0.5f, 0, 0, 0, 0.5f}));

    music.SetNewDefconMusic(3);
    // Half of the 1 s fade towards 0.5 gives 0.25. The tolerance of 0.02 is worth two frames of
    // the fade.
    Step(25);
    EXPECT_NEAR(music.m_audio[3]->GetVolume(), 0.25f, 0.02f);
    EXPECT_NEAR(music.m_audio[4]->GetVolume(), 0.25f, 0.02f);
    // The volume changes in mid-fade, and the stems must end at the new 0.8, not at the 0.5 they
    // set out for.
    music.UpdateMusicVolume(0.8f);
    Step(50);
    EXPECT_EQ(GetVolumes(music), (std::vector<float>{0.8f, 0.8f, 0, 0.8f, 0.8f, 0.8f}));

    music.SetNewDefconMusic(2);
    Step(10);
    // Level 2 has had 0.2 s to raise source 2 when this turns it back. The exact comparison below
    // needs each fade to land on its target.
    music.SetNewDefconMusic(5);
    Step(100);
    EXPECT_EQ(GetVolumes(music), (std::vector<float>{0.8f, 0.8f, 0, 0, 0, 0.8f}));
    EXPECT_TRUE(music.m_audio[0]->IsIgnoringListenerVolume());
}

TEST_F(MusicHandler_BrimholdTest, AnEffectOnCooldownDoesNotPlayTwice) {
    MusicHandler_Brimhold& music = StartMusic(0, 1);
    AddClip("Effects/Sting", 2);
    music.m_sounds = {{GetEngine().GetServices().Get<engine::Resources>().Load<engine::AudioClip>("Effects/Sting"), 3}};
    GetAudio().SetListenerVolume(1);

    music.PlaySoundEffect(0);
    Step(5);
    music.PlaySoundEffect(0);
    Step(5);
    EXPECT_FLOAT_EQ(Hear(), k_level) << "A second voice would double the level.";
    // 160 frames, 3.2 s, have now passed since the first play. The 3 s cooldown is over and so is
    // the 2 s clip, so the next play is again a single voice.
    Step(150);
    music.PlaySoundEffect(0);
    Step();
    EXPECT_FLOAT_EQ(Hear(), k_level);
    music.PlaySoundEffect(7);
}

TEST_F(MusicHandler_BrimholdTest, TurnTracksPlayByTurnAndSilenceTheEffects) {
    MusicHandler_Brimhold& music = StartMusic(0, 1);
    AddClip("Music/Turn_1", 1);
    AddClip("Music/Turn_2", 1);
    AddClip("Effects/Sting", 1);
    music.m_turnTrackPaths = {"Music/Turn_1", "Music/Turn_2"};
    music.m_sounds = {{GetEngine().GetServices().Get<engine::Resources>().Load<engine::AudioClip>("Effects/Sting"), 0}};

    music.PlayTurnTrackAudio(2);
    EXPECT_TRUE(music.GetIsTurnTrackPlaying());
    EXPECT_EQ(music.m_turnTrackSource->GetClip()->name, "Turn_2");
    music.PlaySoundEffect(0);
    EXPECT_FALSE(music.m_sfxSource->IsPlaying());

    // Two tracks are listed, so turn 3 has none. No frame has run since turn 2 began, so it is
    // this call that ends its track and lets effects through again.
    music.PlayTurnTrackAudio(3);
    EXPECT_FALSE(music.GetIsTurnTrackPlaying());
    music.PlaySoundEffect(0);
    EXPECT_TRUE(music.m_sfxSource->IsPlaying());
}

TEST_F(MusicHandler_BrimholdTest, VictoryMusicEndsTheLayeredMusic) {
    MusicHandler_Brimhold& music = StartMusic(2, 1);
    music.PlayVictoryMusic(true);
    // Left to itself the music would set another block after about 10 s. The one line counted
    // below is from the start.
    Step(20 * 50);
    EXPECT_TRUE(music.m_audio[1]->IsPlaying());
    EXPECT_FALSE(music.m_audio[0]->IsPlaying());
    EXPECT_EQ(GetStemPositions(music), std::vector<std::uint32_t>(k_stemCount, 0));
    EXPECT_EQ(CountLogLines("Setting DEFCON audio block to"), 1u);
}

} // namespace
} // namespace kestrovan
