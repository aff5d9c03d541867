#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr std::ptrdiff_t k_tracksKeptFromOneShots = 16;
// A stream is decoded this far ahead of where it plays, as seconds divided by this, so that a slow frame or two does
// not leave the device without samples.
constexpr std::uint32_t k_lookaheadDivisor = 2;
// And so much of it at most in one frame, for each stream, so that starting a track costs little.
constexpr std::uint32_t k_decodedInOneFrameDivisor = 10;
// The decoded samples of short clips that stay while no track plays them, so that an effect that comes again soon is
// not decoded again: about five seconds of stereo.
constexpr std::size_t k_shortClipPoolBytes = 1u << 20;

} // namespace

AudioSystem::AudioSystem(Engine& engine) {
    engine.GetPhase(FramePhase::End).Add([this] {
        FreeEndedTracks();
        TrimShortClips();
        DecodeStreams();
        SubmitChanges();
    });
}

void AudioSystem::SetListenerVolume(float volume) {
    m_listenerVolume = ClampVolume(volume);
    for (Track& track : m_tracks)
        track.bChanged |= track.clip != nullptr;
}

Voice AudioSystem::Start(std::shared_ptr<const AudioClip> clip, VoiceSettings settings, std::uint32_t position) {
    const auto track = std::ranges::find(m_tracks, nullptr, &Track::clip);
    if (track == m_tracks.end())
        return Voice::None;
    if (clip && clip->stream && clip->stream->IsShort()) {
        std::erase_if(m_shortClips, [&](const std::weak_ptr<const AudioClip>& kept) {
            return kept.expired() || kept.lock() == clip;
        });
        m_shortClips.push_back(clip);
    }
    *track = {Voice{++m_voiceCount}, std::move(clip), settings, track->cue + 1, position, true, false};
    return track->voice;
}

Voice AudioSystem::StartOneShot(std::shared_ptr<const AudioClip> clip, VoiceSettings settings) {
    const bool bHasRoom = std::ranges::count(m_tracks, nullptr, &Track::clip) > k_tracksKeptFromOneShots;
    return bHasRoom ? Start(std::move(clip), settings, 0) : Voice::None;
}

void AudioSystem::Stop(Voice voice) {
    const auto index = FindTrack(voice);
    if (!index)
        return;
    Track& track = m_tracks[*index];
    track.voice = Voice::None;
    track.bChanged = track.bKnownToMixer;
    ++track.cue;
    if (!track.bKnownToMixer)
        track.clip = nullptr;
}

void AudioSystem::Configure(Voice voice, VoiceSettings settings) {
    if (const auto index = FindTrack(voice)) {
        m_tracks[*index].settings = settings;
        m_tracks[*index].bChanged = true;
    }
}

void AudioSystem::Seek(Voice voice, std::uint32_t position) {
    if (const auto index = FindTrack(voice)) {
        Track& track = m_tracks[*index];
        ++track.cue;
        track.cuePosition = position;
        track.bChanged = true;
    }
}

std::optional<std::uint32_t> AudioSystem::GetPosition(Voice voice) const {
    const auto index = FindTrack(voice);
    if (!index)
        return std::nullopt;
    const Mixer::Report report = m_mixer.GetReport(*index);
    if (report.cue != m_tracks[*index].cue)
        return m_tracks[*index].cuePosition;
    return report.position == Mixer::Report::k_ended ? std::nullopt : std::optional(report.position);
}

std::optional<std::size_t> AudioSystem::FindTrack(Voice voice) const {
    const auto track = std::ranges::find(m_tracks, voice, &Track::voice);
    if (voice == Voice::None || track == m_tracks.end())
        return std::nullopt;
    return static_cast<std::size_t>(track - m_tracks.begin());
}

bool AudioSystem::HasEnded(std::size_t track) const {
    const Mixer::Report report = m_mixer.GetReport(track);
    return report.cue == m_tracks[track].cue && report.position == Mixer::Report::k_ended;
}

Mixer::Order AudioSystem::MakeOrder(std::size_t index) const {
    const Track& track = m_tracks[index];
    return {.track = index,
            .cue = track.cue,
            .clip = track.voice == Voice::None ? nullptr : track.clip.get(),
            .position = track.cuePosition,
            .gain = track.settings.volume * (track.settings.bIgnoreListenerVolume ? 1 : m_listenerVolume),
            .bLoop = track.settings.bLoop};
}

void AudioSystem::FreeEndedTracks() {
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        if (m_tracks[i].clip && HasEnded(i))
            m_tracks[i] = {.cue = m_tracks[i].cue};
    }
}

void AudioSystem::TrimShortClips() {
    std::size_t size = 0;
    for (const std::weak_ptr<const AudioClip>& kept : m_shortClips) {
        if (const auto clip = kept.lock())
            size += clip->stream->GetDecodedSize();
    }
    for (auto kept = m_shortClips.begin(); kept != m_shortClips.end() && size > k_shortClipPoolBytes;) {
        const std::shared_ptr<const AudioClip> clip = kept->lock();
        // The mixer may read a clip that a track holds.
        if (clip && std::ranges::find(m_tracks, clip, &Track::clip) != m_tracks.end()) {
            ++kept;
            continue;
        }
        if (clip) {
            size -= clip->stream->GetDecodedSize();
            clip->stream->ReleaseSamples();
        }
        kept = m_shortClips.erase(kept);
    }
}

void AudioSystem::DecodeStreams() {
    for (const Track& track : m_tracks) {
        if (track.voice == Voice::None || !track.clip || !track.clip->stream)
            continue;
        AudioStream& stream = *track.clip->stream;
        // A short clip is decoded whole before the mixer hears of it, so that it sounds as one decoded when loaded.
        if (stream.IsShort()) {
            stream.DecodeUpTo(stream.GetSampleCount(), stream.GetSampleCount());
            continue;
        }
        const std::uint32_t position = GetPosition(track.voice).value_or(track.cuePosition);
        const std::uint32_t rate = stream.GetSampleRate();
        stream.DecodeUpTo(position + rate / k_lookaheadDivisor, rate / k_decodedInOneFrameDivisor);
    }
}

void AudioSystem::SubmitChanges() {
    m_batch.clear();
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        if (m_tracks[i].bChanged)
            m_batch.push_back(MakeOrder(i));
    }
    // An order holds a track's whole state, so a batch that does not fit now is simply made anew after the next frame.
    if (!m_mixer.TrySubmit(m_batch))
        return;
    for (const Mixer::Order& order : m_batch) {
        m_tracks[order.track].bChanged = false;
        m_tracks[order.track].bKnownToMixer = true;
    }
}

} // namespace engine
