#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {
class Image;
class RichLabel;
} // namespace engine

namespace kestrovan {

class Tooltip_Location;
class UILocalizedText;

/// The one tooltip box of a scene. It follows the pointer, and shows once the pointer has rested on the current
/// location for the hold time.
class Tooltip_Object final : public engine::Component {
public:
    /// The location becomes the current one, and the box starts hidden again.
    void SetCurrentTooltipLocation(Tooltip_Location& location);
    /// Forgets the location and hides the box.
    void ReleaseTooltip();
    /// Shows the text of a key, or of markup, on the box's label.
    void SetText(std::string_view keyText);
    void SetOffset(engine::Vector3 offset) { m_tooltipOffset = offset; }
    void SetOverrideTime(bool bUseOverrideTime, float seconds);
    bool IsDisplaying() const { return m_bDisplaying; }
    const Tooltip_Location* GetCurrentLocation() const { return m_currentLocation.Get(); }

    /// Seconds that the pointer must rest before the box shows.
    float m_delayTimer = 0.5f;
    engine::Handle<engine::RichLabel> m_displayText;
    engine::Handle<UILocalizedText> m_displayLocalizedText;
    engine::Handle<engine::Image> m_displayBase;
    engine::Handle<engine::Image> m_displayBorder;

private:
    void OnCreate() override { Reset(); }
    void FrameStep() override;

    void Reset();
    void SetShown(bool bShown);
    void FollowPointer(engine::Vector2 pointer);

    engine::Handle<Tooltip_Location> m_currentLocation;
    float m_timer = 0;
    bool m_bDisplaying = false;
    float m_lastMouseX = 0;
    float m_lastMouseY = 0;
    bool m_bUseOverrideTime = false;
    float m_OverrideTime = 0;
    engine::Vector3 m_tooltipOffset;
};

} // namespace kestrovan
