#pragma once

#include "engine/core/Component.h"

namespace kestrovan {

/// A debug line that names what holds the library pump in each frame. F3 shows and hides it; it starts hidden.
class PumpGateReadout final : public engine::Component {
public:
    bool IsShown() const { return m_bShown; }

private:
    void FrameStep() override;
    void OnImmediateGui() override;

    bool m_bShown = false;
};

} // namespace kestrovan
