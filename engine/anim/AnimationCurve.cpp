/*
 * Checks that a curve's keyframes are in order, then finds the pair around a time by binary search
 * and blends between them.
 */
#include "engine/anim/AnimationCurve.h"

#include "engine/core/Check.h"
#include "engine/math/Scalar.h"

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyframes) : m_keyframes(keyframes) {
    Check(!m_keyframes.empty() && std::ranges::is_sorted(m_keyframes, {}, &Keyframe::time),
          "A curve needs at least one keyframe, and its keyframes must be in the order of their times.");
}

float AnimationCurve::Evaluate(float time) const {
    // This is the first keyframe strictly later than `time`. Of several at the same time the last
    // one counts, and the divisor below is never zero.
    const auto next = std::ranges::upper_bound(m_keyframes, time, {}, &Keyframe::time);
    if (next == m_keyframes.begin())
        return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == m_keyframes.end())
        return last.value;
    return Lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

} // namespace engine
