#pragma once

#include "board/trays/TrayToggle.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace engine {
class SceneObject;
}

namespace kestrovan {

class UILocalizedText;

/// The tray that holds an operations overlay's frame. Closed, it hides the frame and leaves its switch, so that the
/// player sees the map under the frame; the overlay opens it again where a choice on the map shows in the frame.
class OperationsOverlayTray final : public TrayToggle {
public:
    static constexpr std::string_view k_switchName = "Overlay Tray Switch";

    /// What the tray shows and hides.
    engine::Handle<engine::SceneObject> m_Content;
    /// The switch's label, which names what a press does.
    engine::Handle<UILocalizedText> m_SwitchLabel;

protected:
    void UpdateTrayState(bool bPlayAudio) override;
};

} // namespace kestrovan
