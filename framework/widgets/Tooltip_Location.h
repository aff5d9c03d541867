#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/PointerHandlers.h"

#include <string>

namespace kestrovan {

class Tooltip_Object;

/// Shows a localized tooltip while its element is held pressed, as on a touch screen. On a desktop, where a pointer
/// rests on an element without pressing it, resting on it is enough.
class Tooltip_Location final : public engine::Component, public engine::PressHandler, public engine::HoverHandler {
public:
    /// The tag of the scene's tooltip box, which a location without one of its own uses.
    static constexpr std::string_view k_tooltipObjectTag = "Tooltip Object";

    /// A key, or a text with markup.
    std::string m_tooltipText;
    engine::Vector2 m_tooltipPivot{0.5f, 0};
    /// From the pointer to the box, in the units of the box's canvas.
    engine::Vector2 m_tooltipOffset;
    bool m_bUseOverrideTimer = false;
    float m_OverrideTooltipHoldTime = 0;
    engine::Handle<Tooltip_Object> m_tooltip;

    /// Told as the tooltip starts, before its text is read, so that an element whose text follows the game can write
    /// the text then rather than every time the game changes.
    engine::CallbackList<Tooltip_Location&>& GetOnStart() { return m_onStart; }

private:
    void OnCreate() override;
    void OnDeactivate() override {
        m_bHovered = false;
        StopTooltip();
    }
    void OnPress(engine::PointerEvent& event) override;
    void OnRelease(engine::PointerEvent& event) override;
    void OnHoverEnter(engine::PointerEvent& event) override;
    void OnHoverExit(engine::PointerEvent& event) override;

    bool IsOnDesktop() const;
    void StartTooltip();
    void StopTooltip();

    bool m_bHovered = false;

    engine::CallbackList<Tooltip_Location&> m_onStart;
};

} // namespace kestrovan
