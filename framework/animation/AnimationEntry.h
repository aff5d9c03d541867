#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace kestrovan {

class AnimateObject;
class AnimationLocator;

/// One running or queued animation. Kinds and ids are 0 for an animation that was not started between registered
/// locators.
struct AnimationEntry {
    engine::Handle<AnimateObject> m_AnimateObject;
    std::int32_t m_SourceLocatorIndex = 0;
    std::int32_t m_SourceLocatorInstanceID = 0;
    std::int32_t m_DestinationLocatorIndex = 0;
    std::int32_t m_DestinationLocatorInstanceID = 0;
    /// Bit 31 forces a start from the source; the others are the caller's and reach the callbacks untouched.
    std::uint32_t m_AnimationFlags = 0;
    float m_DelayAtStart = 0;
    float m_PauseAtDestination = 0;
    engine::Vector3 m_AdditionalRotation;
};

struct AnimationLocatorEntry {
    std::int32_t m_LocatorID = 0;
    engine::Handle<AnimationLocator> m_Locator;
};

} // namespace kestrovan
