/*
 * Decodes the Ogg files under the assets' audio folder once, then checks them against limits of
 * format and loudness, against the paths that the code names and against the credits.
 * DecodeEverySound builds a map from path to clip before the first test, and the tests only read
 * it, through Find or by walking it. A file that fails to decode is reported and left out of the
 * map, so a test that looks it up fails as well. The expected peak and channel count follow from
 * the path alone.
 */
#include "engine/audio/AudioDecoding.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "framework/audio/AudioPaths.h"
#include "framework/audio/InGameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace kestrovan {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t k_rate = 44'100;
// Peaks are in decibels relative to the 16-bit full scale: -3 is a sample of about 23198, -12 one
// of about 8231.
constexpr double k_effectPeak = -3;
constexpr double k_musicPeak = -12;
constexpr double k_edgeSeconds = 0.005;

fs::path GetAssets() {
    return engine::Folders::Locate("kestrovan")->assets;
}

std::map<std::string, engine::AudioClip> DecodeEverySound() {
    std::map<std::string, engine::AudioClip> clips;
    for (const auto& entry : fs::recursive_directory_iterator(GetAssets() / "Audio")) {
        if (entry.path().extension() != ".ogg")
            continue;
        // Turns Audio/Music/X.ogg into Audio/Music/X, with forward slashes on every platform, so
        // that the key can match the path constants.
        const std::string path = fs::relative(entry.path(), GetAssets()).replace_extension().generic_string();
        const engine::Result<engine::Bytes> file = engine::ReadFile(entry.path());
        // A read error is passed on as the clip's error, so the check below reports both kinds.
        // That check is an EXPECT because gtest's ASSERT macros do not compile in a function that
        // returns a value.
        engine::Result<engine::AudioClip> clip = file ? engine::DecodeVorbis(*file) : file.GetError();
        EXPECT_TRUE(clip) << path << ": " << clip.GetError().message;
        if (clip)
            clips.emplace(path, std::move(*clip));
    }
    return clips;
}

double ToDecibels(int level) {
    // Silence counts as level 1, about -90.3 dB, because the logarithm of 0 is not finite. Half of
    // full scale, 16384, gives about -6.
    return 20 * std::log10(std::max(level, 1) / 32768.0);
}

int FindPeak(std::span<const std::int16_t> samples) {
    int peak = 0;
    // As an int, -32768 becomes 32768, which 16 bits could not hold. An empty span gives 0.
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(int{sample}));
    return peak;
}

bool IsMusic(std::string_view path) {
    return path.starts_with("Audio/Music/") || path.starts_with("Audio/Ambience/Music_");
}

/// The playlists and the closing themes. Stems, turn tracks, stings, ambience and effects are mono.
bool IsStereo(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name. "Audio/Music/Turn_1"
    // gives "Turn_1" and so counts as mono.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return path.starts_with("Audio/Music/") && !name.starts_with("Block") && !name.starts_with("Turn_") &&
           !name.starts_with("Sting_");
}

// The map is static because gtest makes a new fixture object for each test, and decoding would
// otherwise be repeated. Pointers from Find hold until TearDownTestSuite.
class SoundAssetsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_clips = new std::map<std::string, engine::AudioClip>(DecodeEverySound()); }
    static void TearDownTestSuite() { delete s_clips; }

    static const engine::AudioClip* Find(std::string_view path) {
        const auto clip = s_clips->find(std::string(path));
        return clip != s_clips->end() ? &clip->second : nullptr;
    }

    static std::map<std::string, engine::AudioClip>* s_clips;
};

std::map<std::string, engine::AudioClip>* SoundAssetsTest::s_clips = nullptr;

TEST_F(SoundAssetsTest, EveryClipIsShortLevelledAndFreeOfClicks) {
    // With an empty map the loop below would pass without having checked anything.
    ASSERT_GE(s_clips->size(), 100u);
    for (const auto& [path, clip] : *s_clips) {
        SCOPED_TRACE(path);
        EXPECT_EQ(clip.sampleRate, k_rate);
        EXPECT_EQ(clip.channelCount, IsStereo(path) ? 2u : 1u);
        // GetSampleCount is taken as a count per channel, whereas clip.data holds the samples of
        // all channels, hence the factor in the edge below.
        const double seconds = static_cast<double>(clip.GetSampleCount()) / k_rate;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 30.0);

        const int peak = FindPeak(clip.data);
        const double target = IsMusic(path) ? k_musicPeak : k_effectPeak;
        // An effect may peak between -4 and -2.95 dB and music between -13 and -11.95: barely
        // above the target, but up to 1 dB under it.
        EXPECT_LE(ToDecibels(peak), target + 0.05);
        EXPECT_GE(ToDecibels(peak), target - 1);

        // A fade over the first and last 5 ms keeps a start or an end from clicking.
        const auto edge = static_cast<std::size_t>(k_edgeSeconds * k_rate) * clip.channelCount;
        // 5 ms at 44100 Hz are 220.5 samples, cut to 220 per channel, so the edge of a stereo clip
        // is 440 values.
        const std::span<const std::int16_t> samples = clip.data;
        EXPECT_LT(FindPeak(samples.first(edge)), peak / 3) << "The start is not faded in.";
        EXPECT_LT(FindPeak(samples.last(edge)), peak / 3) << "The end is not faded out.";
        // The very first and last sample of each channel must be lower still: for a peak of 23198,
        // under 1159, against 7732 within the 5 ms.
        EXPECT_LT(FindPeak(samples.first(clip.channelCount)), peak / 20);
        EXPECT_LT(FindPeak(samples.last(clip.channelCount)), peak / 20);
    }
}

TEST_F(SoundAssetsTest, EveryNamedSoundExistsAndTheStemsOfABlockAreOfOneLength) {
    std::vector<std::string_view> paths{k_winMusic,           k_loseMusic,           k_jihadistVictoryMusic,
                                        k_usVictoryMusic,     k_startGameSound,      k_toggleSound,
                                        k_effectsSliderSound, k_ambianceSliderSound, k_ambianceMusicSliderSound};
    paths.insert(paths.end(), k_frontEndPlaylist.begin(), k_frontEndPlaylist.end());
    paths.insert(paths.end(), k_tutorialPlaylist.begin(), k_tutorialPlaylist.end());
    paths.insert(paths.end(), k_turnTracks.begin(), k_turnTracks.end());
    for (const CooldownClip& effect : k_layeredMusicEffects)
        paths.push_back(effect.path);
    for (const AmbientClip& ambient : k_ambientClips)
        paths.push_back(ambient.path);
    for (const auto& list : {std::span<const std::string_view>(sounds::k_ClipUseCardSounds),
                             std::span<const std::string_view>(sounds::k_ClipRoundAnnounce),
                             std::span<const std::string_view>(sounds::k_ClipDiceRoll)})
        paths.insert(paths.end(), list.begin(), list.end());
    for (const std::string_view path : paths)
        EXPECT_TRUE(Find(path)) << path;

    for (const auto& stems : k_musicBlocks) {
        const engine::AudioClip* first = Find(stems[0]);
        ASSERT_TRUE(first) << stems[0];
        for (const std::string_view stem : stems) {
            // An ASSERT, because the next line dereferences the clip. Lengths must match since
            // stems that loop side by side would drift apart by the difference on every round.
            ASSERT_TRUE(Find(stem)) << stem;
            EXPECT_EQ(Find(stem)->GetSampleCount(), first->GetSampleCount()) << stem;
        }
    }
}

TEST_F(SoundAssetsTest, TheInGameListsOfferVariationsAndEveryCardSoundOfTheRulesLibrary) {
    const std::vector<std::pair<const char*, std::span<const std::string_view>>> lists{
        {"ActionSelect", sounds::k_ClipActionSelect},
        {"ActionActivateCard", sounds::k_ClipActionActivateCard},
        {"ActionMagnifyCard", sounds::k_ClipActionMagnifyCard},
        {"ActionUnmagnifyCard", sounds::k_ClipActionUnmagnifyCard},
        {"StartAnimCardDeck", sounds::k_ClipStartAnimCardDeck},
        {"StartAnimCardDiscard", sounds::k_ClipStartAnimCardDiscard},
        {"StartAnimCardSlide", sounds::k_ClipStartAnimCardSlide},
        {"StartCardDrag", sounds::k_ClipStartCardDrag},
        {"UpdateCardDrag", sounds::k_ClipUpdateCardDrag},
        {"CardSwipe", sounds::k_ClipCardSwipe},
        {"CellPlaced", sounds::k_ClipCellPlaced},
        {"OperationJihad", sounds::k_ClipOperationJihad},
        {"OperationPlot", sounds::k_ClipOperationPlot},
        {"OperationRecruit", sounds::k_ClipOperationRecruit},
        {"OperationReserves", sounds::k_ClipOperationReserves},
        {"OperationTravel", sounds::k_ClipOperationTravel},
        {"OperationWarOfIdeas", sounds::k_ClipOperationWarOfIdeas},
        {"DiceRoll", sounds::k_ClipDiceRoll},
        {"TrayOpen", sounds::k_ClipTrayOpen},
        {"TrayClose", sounds::k_ClipTrayClose},
        {"SpecificTraysOpen", sounds::k_ClipSpecificTraysOpen},
        {"SpecificTraysClose", sounds::k_ClipSpecificTraysClose},
    };
    for (const auto& [name, paths] : lists) {
        EXPECT_GE(paths.size(), 2u) << name;
        for (const std::string_view path : paths)
            EXPECT_TRUE(Find(path)) << name << ": " << path;
    }

    // The names that the stand-in sends with its card events.
    for (const std::string_view sound : {"blast", "coins", "engine", "radio", "voices"}) {
        const auto matches = std::ranges::count_if(sounds::k_ClipUseCardSounds, [&](std::string_view path) {
            // Only the file name is searched, so a folder that happened to be called "voices"
            // would not count as a match.
            return path.substr(path.rfind('/') + 1).find(sound) != std::string_view::npos;
        });
        EXPECT_GE(matches, 2) << sound;
    }
}

TEST_F(SoundAssetsTest, EveryFileIsCredited) {
    const engine::Result<engine::Bytes> credits = engine::ReadFile(GetAssets() / "CREDITS.md");
    ASSERT_TRUE(credits);
    // The backquotes close the path off on both sides, so the credit of a longer path that
    // contains this one does not count.
    for (const auto& [path, clip] : *s_clips)
        EXPECT_NE(engine::AsText(*credits).find("`" + path + ".ogg`"), std::string_view::npos) << path;
}

} // namespace
} // namespace kestrovan
