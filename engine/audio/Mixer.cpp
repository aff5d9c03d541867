#include "engine/audio/Mixer.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

constexpr float k_levelPerUnit = 1.0f / 32768;
/// A change of gain is spread over up to 5 ms, because a jump would click.
constexpr float k_largestGainStep = 1 / (0.005f * Mixer::k_sampleRate);

StereoSample ReadSample(const AudioClip& clip, std::uint32_t position) {
    // A stream that the main thread has not decoded so far plays silence there, but its position moves on, so that
    // layers that play together stay in step.
    const std::int16_t* channels =
        clip.stream ? clip.stream->FindSample(position) : &clip.data[std::size_t{position} * clip.channelCount];
    if (!channels)
        return {};
    return {channels[0] * k_levelPerUnit, channels[clip.channelCount - 1] * k_levelPerUnit};
}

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
    for (StereoSample& sum : output) {
        const StereoSample from = ReadSample(clip, track.position);
        const StereoSample to = ReadSample(clip, track.position + 1 < length ? track.position + 1 : afterLast);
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
