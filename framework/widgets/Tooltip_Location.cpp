#include "framework/widgets/Tooltip_Location.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/widgets/Tooltip_Object.h"

namespace kestrovan {
namespace {

/// A finger covers what it presses, so on every device the box keeps further away than the scene asks.
constexpr float k_offsetScale = 1.5f;

} // namespace

void Tooltip_Location::OnCreate() {
    if (!m_tooltip) {
        if (engine::SceneObject* object = GetEngine().GetScenes().FindWithTag(k_tooltipObjectTag)) {
            if (auto* tooltip = object->GetComponent<Tooltip_Object>())
                m_tooltip = *tooltip;
        }
    }
    m_tooltipOffset = m_tooltipOffset * k_offsetScale;
}

bool Tooltip_Location::IsOnDesktop() const {
    const auto* device = GetEngine().GetServices().Find<engine::Device>();
    return !device || device->GetPlatform() == engine::Platform::Desktop;
}

void Tooltip_Location::OnHoverEnter(engine::PointerEvent&) {
    m_bHovered = true;
    if (IsOnDesktop())
        StartTooltip();
}

// On a desktop a click takes the box down while the button is held, and the pointer that rests on the element after
// it shows the box again.
void Tooltip_Location::OnPress(engine::PointerEvent&) {
    if (IsOnDesktop())
        StopTooltip();
    else
        StartTooltip();
}

void Tooltip_Location::OnRelease(engine::PointerEvent&) {
    if (!IsOnDesktop())
        StopTooltip();
    else if (m_bHovered)
        StartTooltip();
}

void Tooltip_Location::OnHoverExit(engine::PointerEvent&) {
    m_bHovered = false;
    StopTooltip();
}

void Tooltip_Location::StartTooltip() {
    m_onStart.Invoke(*this);
    if (!m_tooltip || m_tooltipText.empty())
        return;
    Tooltip_Object& tooltip = *m_tooltip;
    tooltip.SetCurrentTooltipLocation(*this);
    engine::RectTransform::Of(tooltip.GetObject()).SetPivot(m_tooltipPivot);
    tooltip.SetText(m_tooltipText);
    tooltip.SetOffset({m_tooltipOffset.x, m_tooltipOffset.y, 0});
    tooltip.SetOverrideTime(m_bUseOverrideTimer, m_OverrideTooltipHoldTime);
}

void Tooltip_Location::StopTooltip() {
    // Another element's box stays: one that goes away elsewhere, such as a copy of this one, must not take it down.
    if (m_tooltip && !m_tooltipText.empty() && m_tooltip->GetCurrentLocation() == this)
        m_tooltip->ReleaseTooltip();
}

} // namespace kestrovan
