#pragma once

#include <algorithm>
#include <numbers>

namespace engine {

inline constexpr float k_radiansPerDegree = std::numbers::pi_v<float> / 180;
inline constexpr float k_degreesPerRadian = 180 / std::numbers::pi_v<float>;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Works for numbers, vectors and colours. The fraction is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

} // namespace engine
