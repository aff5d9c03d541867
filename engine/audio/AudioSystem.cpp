#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <utility>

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
    m_readings.reserve(2 * Mixer::k_trackCount);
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
        ReleaseUnplayedStream(std::exchange(track.clip, nullptr));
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
            ReleaseUnplayedStream(std::exchange(m_tracks[i], {.cue = m_tracks[i].cue}).clip);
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
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        const Track& track = m_tracks[i];
        if (!track.clip || !track.clip->stream)
            continue;
        AudioStream& stream = *track.clip->stream;
        // A short clip is decoded whole before the mixer hears of it, so that it sounds as one decoded when loaded.
        if (stream.IsShort()) {
            if (track.voice != Voice::None)
                stream.DecodeUpTo(stream.GetSampleCount(), stream.GetSampleCount());
            continue;
        }
        const auto isSameStream = [&](const Track& other) { return other.clip && other.clip->stream.get() == &stream; };
        if (std::any_of(m_tracks.begin(), m_tracks.begin() + static_cast<std::ptrdiff_t>(i), isSameStream))
            continue;
        m_readings.clear();
        for (std::size_t j = i; j < m_tracks.size(); ++j) {
            if (isSameStream(m_tracks[j]))
                AddReadings(j);
        }
        const std::uint32_t rate = stream.GetSampleRate();
        stream.Decode(m_readings, rate / k_lookaheadDivisor, rate / k_decodedInOneFrameDivisor);
    }
}

void AudioSystem::AddReadings(std::size_t index) {
    const Track& track = m_tracks[index];
    const Mixer::Report report = m_mixer.GetReport(index);
    const bool bLoop = track.settings.bLoop;
    const bool bPlaying = track.voice != Voice::None;
    // Until the mixer reports the track's last cue, it may still read where the cue before left it.
    if (report.cue != track.cue && bPlaying)
        m_readings.push_back({.position = track.cuePosition, .bLoop = bLoop});
    if (report.position != Mixer::Report::k_ended)
        m_readings.push_back(
            {.position = report.position, .bLoop = bLoop, .bDecode = bPlaying && report.cue == track.cue});
}

void AudioSystem::ReleaseUnplayedStream(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || !clip->stream || clip->stream->IsShort())
        return;
    const bool bHeld = std::ranges::any_of(
        m_tracks, [&](const Track& track) { return track.clip && track.clip->stream == clip->stream; });
    if (!bHeld)
        clip->stream->ReleaseSamples();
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
