#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace kestrovan {

/// On a screen much wider than the layout was made for, shows borders at the sides that take up the extra width, so
/// that the rest keeps the set aspect ratio. Runs once, as soon as the canvas has a size.
class MobileUltrawideSideBorders final : public engine::Component {
public:
    // Scene data.

    std::vector<engine::Handle<engine::SceneObject>> m_sideBorderObjs;
    /// The canvas whose rectangle is measured.
    engine::Handle<engine::SceneObject> m_mainCanvasObj;
    float m_minimumAspectRatioToTurnOn = 2;
    float m_setAspectRatio = 16.0f / 9;
    /// Borders above and below a tall screen, and not at the sides of a wide one.
    bool m_bUseVertical = false;

private:
    void FrameStep() override;

    bool m_bRun = false;
};

} // namespace kestrovan
