#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/BatchQueue.h"

namespace engine {

/// One sample of the mixer's output, from -1 to 1.
struct StereoSample {
    float left = 0;
    float right = 0;
};

/// Adds up the sounds that play, each on one of a fixed number of tracks. It is the one object that two threads share:
/// the output's thread calls Mix, and the main thread everything else. Nothing in it locks or allocates.
class Mixer {
public:
    static constexpr std::uint32_t k_sampleRate = 48'000;
    static constexpr std::size_t k_trackCount = 64;

    /// The whole wanted state of one track.
    struct Order {
        std::size_t track = 0;
        /// A new number makes the track start `clip` at `position`. Under the same number it plays on.
        std::uint32_t cue = 0;
        /// Null stops the track. The clip must live until a report says that the track has moved on from it.
        const AudioClip* clip = nullptr;
        std::uint32_t position = 0;
        float gain = 0;
        bool bLoop = false;
    };

    /// How far a track has got with the last cue that it has seen.
    struct alignas(std::uint64_t) Report {
        static constexpr std::uint32_t k_ended = UINT32_MAX;

        std::uint32_t cue = 0;
        std::uint32_t position = 0;
    };

    /// The orders take effect together, at one sample. Returns false when the output has fallen too far behind.
    [[nodiscard]] bool TrySubmit(std::span<const Order> orders) { return m_orders.TryPush(orders); }
    Report GetReport(std::size_t track) const { return m_reports[track].load(std::memory_order_acquire); }

    void Mix(std::span<StereoSample> output);

private:
    struct Track {
        Order order;
        /// Null while the track is silent.
        const AudioClip* clip = nullptr;
        std::uint32_t position = 0;
        /// The part of the way to the clip's next sample, in units of 1 / k_sampleRate, so that it never drifts.
        std::uint32_t fraction = 0;
        float gain = 0;
    };

    static constexpr std::size_t k_queueCapacity = 4 * k_trackCount;
    static_assert(std::atomic<Report>::is_always_lock_free);

    void Apply(const Order& order);
    static void AddTrack(Track& track, std::span<StereoSample> output);

    BatchQueue<Order, k_queueCapacity> m_orders;
    std::array<Track, k_trackCount> m_tracks;
    std::array<std::atomic<Report>, k_trackCount> m_reports{};
};

} // namespace engine
