#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A value at a time, in seconds.
struct Keyframe {
    float time = 0;
    float value = 0;
};

/// A number that changes with time: straight from each keyframe to the next, and level before and after them.
class AnimationCurve {
public:
    /// A curve that never changes.
    AnimationCurve(float value) : m_keyframes{{0, value}} {}
    /// There must be at least one keyframe, and their times must not fall.
    AnimationCurve(std::initializer_list<Keyframe> keyframes);

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> m_keyframes;
};

} // namespace engine
