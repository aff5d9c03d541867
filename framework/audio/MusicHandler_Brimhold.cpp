/*
 * Plays music in blocks of four stems that run together, and changes the mix by volume alone, so a
 * silent stem keeps its place and can fade in. PlayBlock starts a block looping along with two
 * timers: one ends the looping, the other lifts the switch lock. Once a stem has run out and the
 * lock is off, LateFrameStep starts the next block. Level and preferred volume meet in
 * GetLayerVolume, which direct volume updates and running fades both read.
 */
#include "framework/audio/MusicHandler_Brimhold.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/math/Scalar.h"
#include "engine/storage/SettingsStore.h"
#include "framework/audio/AudioPaths.h"
#include "framework/audio/AudioSettingKeys.h"
#include "framework/audio/ClipLoading.h"

namespace kestrovan {

void MusicHandler_Brimhold::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.GetEngine();
    engine::SceneObject& object = scene.CreateObject("LayeredMusic");
    auto& music = object.AddComponent<MusicHandler_Brimhold>();
    for (auto& source : music.m_audio)
        source = object.CreateChild("Layer").AddComponent<engine::AudioSource>();
    music.m_audio[0]->SetClip(LoadClip(engine, k_jihadistVictoryMusic));
    music.m_audio[1]->SetClip(LoadClip(engine, k_usVictoryMusic));
    for (const auto& stems : k_musicBlocks)
        music.m_defconBlocks.push_back({LoadClip(engine, stems[0]), LoadClip(engine, stems[1]),
                                        LoadClip(engine, stems[2]), LoadClip(engine, stems[3])});
    for (const CooldownClip& effect : k_layeredMusicEffects)
        music.m_sounds.push_back({.soundEffect = LoadClip(engine, effect.path), .cooldownTime = effect.cooldown});
    // Only the paths are kept: PlayTurnTrackAudio loads one clip at a time and unloads the one
    // before.
    music.m_turnTrackPaths = {k_turnTracks.begin(), k_turnTracks.end()};
    music.m_minTimeBeforeSwitchingTracks = 60;
    music.m_fadeTime = 2;
    music.m_turnTrackSource = object.CreateChild("TurnTrack").AddComponent<engine::AudioSource>();
    music.m_sfxSource = object.CreateChild("Effects").AddComponent<engine::AudioSource>();
}

void MusicHandler_Brimhold::UpdateMusicVolume(float volume) {
    m_musicPreferedVolume = volume;
    for (std::size_t i = 0; i < k_sourceCount; ++i) {
        if (!m_audio[i])
            continue;
        m_audio[i]->SetIgnoringListenerVolume(true);
        // A fade under way goes on towards the new volume.
        if (m_fades[i] == engine::TaskId::None)
            m_audio[i]->SetVolume(GetLayerVolume(i));
    }
}

// Only stems between the old and the new level change state, so only those are faded. From 5 to 3,
// first is 3 and afterLast is 5: sources 3 and 4 fade in, and going back fades the same two out.
void MusicHandler_Brimhold::SetNewDefconMusic(std::int32_t level) {
    if (level == m_currentDefcon)
        return;
    const std::int32_t first = std::min(level, m_currentDefcon);
    const std::int32_t afterLast = std::max(level, m_currentDefcon);
    // Set before the fades start, because a fade takes its target from GetLayerVolume, which reads
    // this level.
    m_currentDefcon = level;
    for (std::int32_t i = std::max<std::int32_t>(first, k_firstStem);
         i < std::min<std::int32_t>(afterLast, k_sourceCount); ++i) {
        const auto source = static_cast<std::size_t>(i);
        if (!m_audio[source])
            continue;
        // The old fade must go first, as its last step would write None over the new task's id.
        // The new one starts from the volume reached so far, which avoids a jump.
        StopTask(m_fades[source]);
        m_fades[source] = StartTask(Fade(source, m_audio[source]->GetVolume()));
    }
}

void MusicHandler_Brimhold::PlaySoundEffect(std::size_t effect) {
    if (effect >= m_sounds.size() || m_sounds[effect].bOnCooldown || GetIsTurnTrackPlaying() || !m_sfxSource)
        return;
    m_sfxSource->PlayOneShot(m_sounds[effect].soundEffect);
    m_sounds[effect].bOnCooldown = true;
    StartTask(EndCooldown(effect, m_sounds[effect].cooldownTime));
}

void MusicHandler_Brimhold::PlayTurnTrackAudio(std::int32_t turn) {
    if (!m_turnTrackSource)
        return;
    // The source lets go of the old clip before it is unloaded. A turn without a track still gets
    // this far and leaves the source empty.
    m_turnTrackSource->SetClip(nullptr);
    UnloadClip(GetEngine(), m_currentTurnClip);
    if (turn < 1 || static_cast<std::size_t>(turn) > m_turnTrackPaths.size())
        return;
    m_currentTurnClip = LoadClip(GetEngine(), m_turnTrackPaths[static_cast<std::size_t>(turn - 1)]);
    m_turnTrackSource->SetClip(m_currentTurnClip);
    m_turnTrackSource->Play();
}

bool MusicHandler_Brimhold::GetIsTurnTrackPlaying() const {
    return m_turnTrackSource && m_turnTrackSource->IsPlaying();
}

void MusicHandler_Brimhold::PlayVictoryMusic(bool bUSVictory) {
    for (std::size_t i = k_firstStem; i < k_sourceCount; ++i) {
        if (m_audio[i])
            m_audio[i]->Stop();
    }
    if (const auto& victory = m_audio[bUSVictory ? 1 : 0])
        victory->Play();
}

void MusicHandler_Brimhold::OnFirstFrame() {
    m_musicPreferedVolume =
        GetEngine().GetServices().Get<engine::SettingsStore>().GetFloat(k_musicVolumeKey, k_defaultVolume);
    UpdateMusicVolume(m_musicPreferedVolume);
    const std::int32_t pinned = GetPinnedBlock();
    PlayBlock(pinned >= 0 ? pinned : 0);
    for (AudioClipCooldown& sound : m_sounds)
        sound.bOnCooldown = false;
}

void MusicHandler_Brimhold::LateFrameStep() {
    // A victory track ends the game's music: no block starts over it.
    if (m_bSwitching || AreAllStemsPlaying() || IsVictoryPlaying())
        return;
    // PlayBlock sets this too, but only for a valid block. Set here, it keeps a rejected index
    // from being tried and logged again on every frame.
    m_bSwitching = true;
    const std::int32_t pinned = GetPinnedBlock();
    const auto count = static_cast<std::int32_t>(m_defconBlocks.size());
    // With three blocks and none pinned, the order is 0, 1, 2, 0. A pinned block follows itself.
    PlayBlock(pinned >= 0 ? pinned : m_currentBlock + 1 < count ? m_currentBlock + 1 : 0);
}

void MusicHandler_Brimhold::OnTeardown() {
    UnloadClip(GetEngine(), m_currentTurnClip);
}

// The setting counts from 1, and 0 means no pin: a stored 3 gives block 2, a stored 0 gives -1. A
// change takes effect at the next switch.
std::int32_t MusicHandler_Brimhold::GetPinnedBlock() const {
    return GetEngine().GetServices().Get<engine::SettingsStore>().GetInt(k_audioBlocksKey, 0) - 1;
}

void MusicHandler_Brimhold::PlayBlock(std::int32_t block) {
    engine::Log& log = GetEngine().GetLog();
    if (block < 0 || static_cast<std::size_t>(block) >= m_defconBlocks.size()) {
        log.Error("Defcon music block out of range");
        return;
    }
    log.Info("Setting DEFCON audio block to {}", block);
    m_currentBlock = block;
    const DefconMusicBlock& clips = m_defconBlocks[static_cast<std::size_t>(block)];
    const std::array stems{clips.defcon2, clips.defcon3, clips.defcon4, clips.defcon5};
    for (std::size_t i = 0; i < stems.size(); ++i) {
        if (const auto& source = m_audio[k_firstStem + i]) {
            source->Stop();
            source->SetClip(stems[i]);
        }
    }
    const std::uint32_t position = m_audio[k_firstStem] ? m_audio[k_firstStem]->GetSamplePosition() : 0;
    for (std::size_t i = k_firstStem; i < k_sourceCount; ++i) {
        if (!m_audio[i])
            continue;
        if (i > k_firstStem)
            m_audio[i]->SetSamplePosition(position);
        m_audio[i]->SetLooping(true);
        // Sources started in one frame start at one sample of the mixer, which keeps the stems in step.
        m_audio[i]->Play();
    }
    // With clips of 25 seconds and the 60 seconds set in Build, looping ends during the third pass
    // and the stems run out at about 75 seconds.
    StartTask(TurnLoopingOff(m_minTimeBeforeSwitchingTracks));
    // Every start locks the switch for the full time, the first one too, and an earlier unlock must not cut it short.
    m_bSwitching = true;
    StopTask(m_unlock);
    m_unlock = StartTask(UnlockSwitch());
}

engine::Task MusicHandler_Brimhold::TurnLoopingOff(float delay) {
    co_await engine::WaitSeconds(delay);
    GetEngine().GetLog().Info("Setting DEFCON audio loop off");
    for (std::size_t i = k_firstStem; i < k_sourceCount; ++i) {
        if (m_audio[i])
            m_audio[i]->SetLooping(false);
    }
}

// While the lock holds, LateFrameStep starts nothing, so even a block that stops early is followed
// only after the wait. The log line marks its start.
engine::Task MusicHandler_Brimhold::UnlockSwitch() {
    GetEngine().GetLog().Info("Unlocking DEFCON audio block switch");
    co_await engine::WaitSeconds(k_switchLockSeconds);
    m_bSwitching = false;
}

engine::Task MusicHandler_Brimhold::Fade(std::size_t source, float from) {
    const double start = GetEngine().GetClock().GetTime();
    float progress = 0;
    while (progress < 1) {
        co_await engine::EndOfFrame();
        const double elapsed = GetEngine().GetClock().GetTime() - start;
        // With a fade time of 2, half a second gives 0.25: on the way from 0 to 0.8 the volume is
        // then 0.2. A fade time of zero or less reaches the target in one step, without a
        // division.
        progress = m_fadeTime > 0 ? std::clamp(static_cast<float>(elapsed / m_fadeTime), 0.0f, 1.0f) : 1;
        if (!m_audio[source])
            break;
        m_audio[source]->SetVolume(engine::Lerp(from, GetLayerVolume(source), progress));
    }
    // Also reached when the source is gone. None tells UpdateMusicVolume that it may set this
    // volume directly again.
    m_fades[source] = engine::TaskId::None;
}

engine::Task MusicHandler_Brimhold::EndCooldown(std::size_t effect, float delay) {
    co_await engine::WaitSeconds(delay);
    // The list is public and may have shrunk during the wait, so the index is checked again.
    if (effect < m_sounds.size())
        m_sounds[effect].bOnCooldown = false;
}

float MusicHandler_Brimhold::GetLayerVolume(std::size_t source) const {
    // At level 5 only source 5 is heard, at level 3 sources 3 to 5, at level 2 or below all four
    // stems. Victory tracks ignore the level.
    const bool bAudible = source < k_firstStem || static_cast<std::int32_t>(source) >= m_currentDefcon;
    return bAudible ? m_musicPreferedVolume : 0;
}

// One stem that has ended, or has no source, is enough for the block to count as finished.
bool MusicHandler_Brimhold::AreAllStemsPlaying() const {
    for (std::size_t i = k_firstStem; i < k_sourceCount; ++i) {
        if (!m_audio[i] || !m_audio[i]->IsPlaying())
            return false;
    }
    return true;
}

bool MusicHandler_Brimhold::IsVictoryPlaying() const {
    return (m_audio[0] && m_audio[0]->IsPlaying()) || (m_audio[1] && m_audio[1]->IsPlaying());
}

} // namespace kestrovan
