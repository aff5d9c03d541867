#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Image;
class Mask;
} // namespace engine

namespace kestrovan {

/// Removes decorations that a scene made for larger screens carries, at its first frame, and then itself.
class MobileHideImageAndMask final : public engine::Component {
public:
    // Scene data.

    std::vector<engine::Handle<engine::Image>> m_ImageObjects;
    std::vector<engine::Handle<engine::Mask>> m_MaskObjects;
    std::vector<engine::Handle<engine::SceneObject>> m_Objects;

private:
    void OnFirstFrame() override;
};

} // namespace kestrovan
