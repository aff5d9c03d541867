#include "engine/audio/Mixer.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

constexpr float k_levelPerUnit = 1.0f / 32768;
/// A change of gain is spread over up to 5 ms, because a jump would click.
constexpr float k_largestGainStep = 1 / (0.005f * Mixer::k_sampleRate);

/// Reads a clip's samples through the run of them that lies together in memory, and looks for another only where the
/// track leaves it. Within one mix the main thread only adds to the run of a stream that a track plays.
class SampleReader {
public:
    explicit SampleReader(const AudioClip& clip)
        : m_clip(clip), m_end(clip.stream ? 0 : clip.GetSampleCount()), m_samples(clip.data.data()) {}

    StereoSample Read(std::uint32_t position) {
        if (position < m_start || position >= m_end)
            Find(position);
        // A stream that the main thread has not decoded so far plays silence there, but its position moves on, so
        // that layers that play together stay in step.
        if (position >= m_end)
            return {};
        const std::int16_t* channels = m_samples + std::size_t{position - m_start} * m_clip.channelCount;
        return {channels[0] * k_levelPerUnit, channels[m_clip.channelCount - 1] * k_levelPerUnit};
    }

private:
    void Find(std::uint32_t position) {
        const std::span<const std::int16_t> run = m_clip.stream->GetRun(position);
        m_start = position;
        m_end = position + static_cast<std::uint32_t>(run.size() / m_clip.channelCount);
        m_samples = run.data();
    }

    const AudioClip& m_clip;
    std::uint32_t m_start = 0;
    std::uint32_t m_end;
    const std::int16_t* m_samples;
};

} // namespace

void Mixer::Mix(std::span<StereoSample> output) {
    m_orders.Drain([this](const Order& order) { Apply(order); });

    std::ranges::fill(output, StereoSample{});
    for (std::size_t i = 0; i < k_trackCount; ++i) {
        Track& track = m_tracks[i];
        if (track.clip)
            AddTrack(track, output);
        m_reports[i].store({track.order.cue, track.clip ? track.position : Report::k_ended}, std::memory_order_release);
    }
    for (StereoSample& sample : output)
        sample = {std::clamp(sample.left, -1.0f, 1.0f), std::clamp(sample.right, -1.0f, 1.0f)};
}

void Mixer::Apply(const Order& order) {
    Track& track = m_tracks[order.track];
    if (order.cue != track.order.cue) {
        const bool bPlayable = order.clip && order.position < order.clip->GetSampleCount();
        track = {.clip = bPlayable ? order.clip : nullptr, .position = order.position, .gain = order.gain};
    }
    track.order = order;
}

void Mixer::AddTrack(Track& track, std::span<StereoSample> output) {
    const AudioClip& clip = *track.clip;
    const std::uint32_t length = clip.GetSampleCount();
    const std::uint32_t afterLast = track.order.bLoop ? 0 : length - 1;
    SampleReader reader(clip);
    for (StereoSample& sum : output) {
        const StereoSample from = reader.Read(track.position);
        const StereoSample to = reader.Read(track.position + 1 < length ? track.position + 1 : afterLast);
        const float fraction = static_cast<float>(track.fraction) / k_sampleRate;
        track.gain += std::clamp(track.order.gain - track.gain, -k_largestGainStep, k_largestGainStep);
        sum.left += Lerp(from.left, to.left, fraction) * track.gain;
        sum.right += Lerp(from.right, to.right, fraction) * track.gain;

        track.fraction += clip.sampleRate;
        track.position += track.fraction / k_sampleRate;
        track.fraction %= k_sampleRate;
        if (track.position < length)
            continue;
        if (!track.order.bLoop) {
            track.clip = nullptr;
            return;
        }
        track.position %= length;
    }
}

} // namespace engine
