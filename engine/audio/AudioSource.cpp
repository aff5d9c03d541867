/*
 * Turns a component's calls into voices of the AudioSystem: one voice for the clip and a list of
 * voices for the one-shots. The source keeps only handles, which can outlive their sounds, so it
 * asks the system whether a voice still has a position. The start position matters while the clip
 * is not sounding; Play uses it up.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again neither interrupts nor rewinds it.
    if (clip == m_clip)
        return;
    StopClip();
    m_clip = std::move(clip);
}

void AudioSource::Play() {
    if (!m_clip || !CanPlay())
        return;
    GetSystem().Stop(m_voice);
    // The exchange resets the start position, so a second Play begins at 0, and GetSamplePosition
    // falls back to 0 once this voice has ended.
    m_voice = GetSystem().Start(m_clip, m_settings, std::exchange(m_startPosition, 0));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    if (!clip || !CanPlay())
        return;
    // Voices that have ended are dropped here, which keeps the list from growing with each
    // one-shot.
    std::erase_if(m_oneShots, [this](Voice voice) { return !IsSounding(voice); });
    m_oneShots.push_back(GetSystem().StartOneShot(std::move(clip), GetOneShotSettings()));
}

void AudioSource::Stop() {
    StopClip();
    for (const Voice voice : std::exchange(m_oneShots, {}))
        GetSystem().Stop(voice);
}

bool AudioSource::IsPlaying() const {
    return IsSounding(m_voice) || std::ranges::any_of(m_oneShots, [this](Voice voice) { return IsSounding(voice); });
}

std::uint32_t AudioSource::GetSamplePosition() const {
    return m_voice == Voice::None ? m_startPosition : GetSystem().GetPosition(m_voice).value_or(m_startPosition);
}

void AudioSource::SetSamplePosition(std::uint32_t position) {
    if (!m_clip || m_clip->GetSampleCount() == 0)
        return;
    // In a clip of 100 samples, position 500 becomes 99. The return above keeps the subtraction
    // from wrapping on an empty clip.
    position = std::min(position, m_clip->GetSampleCount() - 1);
    if (IsSounding(m_voice))
        GetSystem().Seek(m_voice, position);
    else
        m_startPosition = position;
}

void AudioSource::SetVolume(float volume) {
    m_settings.volume = ClampVolume(volume);
    ApplySettings();
}

void AudioSource::SetLooping(bool bLoop) {
    m_settings.bLoop = bLoop;
    ApplySettings();
}

void AudioSource::SetIgnoringListenerVolume(bool bIgnore) {
    m_settings.bIgnoreListenerVolume = bIgnore;
    ApplySettings();
}

AudioSystem& AudioSource::GetSystem() const {
    return GetEngine().GetServices().Get<AudioSystem>();
}

bool AudioSource::CanPlay() const {
    // Not IsActiveAndEnabled: another component may start this one in its OnCreate, before any OnActivate has run.
    return IsEnabled() && GetObject().IsActiveInHierarchy();
}

bool AudioSource::IsSounding(Voice voice) const {
    return voice != Voice::None && GetSystem().GetPosition(voice);
}

// Looping is left out on purpose of the copy: only the volume settings carry over to one-shots.
VoiceSettings AudioSource::GetOneShotSettings() const {
    return {.volume = m_settings.volume, .bIgnoreListenerVolume = m_settings.bIgnoreListenerVolume};
}

void AudioSource::ApplySettings() {
    if (m_voice != Voice::None)
        GetSystem().Configure(m_voice, m_settings);
    for (const Voice voice : m_oneShots)
        GetSystem().Configure(voice, GetOneShotSettings());
}

void AudioSource::StopClip() {
    // The handle is cleared as the voice stops, so a later GetSamplePosition reads the start
    // position, which is rewound below.
    if (m_voice != Voice::None)
        GetSystem().Stop(std::exchange(m_voice, Voice::None));
    m_startPosition = 0;
}

} // namespace engine
