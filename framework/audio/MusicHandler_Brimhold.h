#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Scene;
} // namespace engine

namespace kestrovan {

/// Plays the in-game layered music: blocks of four stems that start at one sample and stay in step, of which the
/// current level decides which are heard. It also plays the victory tracks, the turn tracks and a few effects.
class MusicHandler_Brimhold final : public engine::Component {
public:
    static constexpr std::size_t k_sourceCount = 6;
    static constexpr std::size_t k_firstStem = 2;

    /// The clips of stem sources 2 to 5.
    struct DefconMusicBlock {
        std::shared_ptr<const engine::AudioClip> defcon2;
        std::shared_ptr<const engine::AudioClip> defcon3;
        std::shared_ptr<const engine::AudioClip> defcon4;
        std::shared_ptr<const engine::AudioClip> defcon5;
    };

    struct AudioClipCooldown {
        std::shared_ptr<const engine::AudioClip> soundEffect;
        float cooldownTime = 0;
        bool bOnCooldown = false;
    };

    /// Adds the layered music of the in-game scene.
    static void Build(engine::Scene& scene);

    /// Also called when a pause screen opens or closes.
    void UpdateMusicVolume(float volume);
    /// Fades in the stems from the level on, and fades out those below it.
    void SetNewDefconMusic(std::int32_t level);
    void PlaySoundEffect(std::size_t effect);
    void PlayTurnTrackAudio(std::int32_t turn);
    bool GetIsTurnTrackPlaying() const;
    /// Ends the layered music.
    void PlayVictoryMusic(bool bUSVictory);

    /// 0 and 1 are the victory tracks (1 when the US wins), 2 to 5 the stems.
    std::array<engine::Handle<engine::AudioSource>, k_sourceCount> m_audio;
    std::vector<DefconMusicBlock> m_defconBlocks;
    std::vector<AudioClipCooldown> m_sounds;
    /// Index = turn number - 1.
    std::vector<std::string> m_turnTrackPaths;
    /// A new block loops so long before its stems are let run out, which starts the next block.
    float m_minTimeBeforeSwitchingTracks = 0;
    float m_fadeTime = 0;
    engine::Handle<engine::AudioSource> m_turnTrackSource;
    engine::Handle<engine::AudioSource> m_sfxSource;

    std::int32_t GetCurrentBlock() const { return m_currentBlock; }

private:
    static constexpr float k_switchLockSeconds = 10;

    void OnFirstFrame() override;
    void LateFrameStep() override;
    void OnTeardown() override;

    std::int32_t GetPinnedBlock() const;
    void PlayBlock(std::int32_t block);
    engine::Task TurnLoopingOff(float delay);
    engine::Task UnlockSwitch();
    engine::Task Fade(std::size_t source, float from);
    engine::Task EndCooldown(std::size_t effect, float delay);
    float GetLayerVolume(std::size_t source) const;
    bool AreAllStemsPlaying() const;
    bool IsVictoryPlaying() const;

    std::shared_ptr<const engine::AudioClip> m_currentTurnClip;
    float m_musicPreferedVolume = 0;
    std::int32_t m_currentDefcon = 5;
    std::int32_t m_currentBlock = 0;
    bool m_bSwitching = false;
    engine::TaskId m_unlock = engine::TaskId::None;
    /// A new fade of a stem cancels the one under way, so that the last volume asked for is the one that stays.
    std::array<engine::TaskId, k_sourceCount> m_fades{};
};

} // namespace kestrovan
