#pragma once

#include "engine/device/Screen.h"

namespace engine {

/// The screen of a run without a display. It takes any mode, and is the same on every machine.
class VirtualScreen final : public Screen {
public:
    static constexpr Mode k_defaultMode{1920, 1080};

    explicit VirtualScreen(Engine& engine, float dpi = 0) : Screen(engine), m_dpi(dpi) { RestoreMode(k_defaultMode); }

    std::vector<Resolution> GetSupportedResolutions() const override {
        return {{800, 600, 60}, {1024, 768, 60}, {1280, 720, 60}, {1440, 900, 60}, {1920, 1080, 60}, {1920, 1080, 120}};
    }
    float GetDpi() const override { return m_dpi; }

private:
    void ApplyMode(Mode) override {}

    float m_dpi;
};

} // namespace engine
