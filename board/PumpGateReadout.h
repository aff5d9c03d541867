#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace kestrovan {

/// A debug line that names what holds the library pump in each frame, on a dark backing. F3 shows and hides it; it
/// starts hidden.
class PumpGateReadout final : public engine::Component {
public:
    bool IsShown() const { return m_bShown; }
    /// Where the line's backing was drawn last, in screen pixels.
    const engine::Rect& GetBacking() const { return m_Backing; }

private:
    void FrameStep() override;
    void OnImmediateGui() override;

    bool m_bShown = false;
    engine::Rect m_Backing;
};

} // namespace kestrovan
