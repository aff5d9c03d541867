#pragma once

#include "board/trays/TrayToggle.h"

namespace engine {
class Toggle;
}

namespace kestrovan {

/// A tray of the board whose switch shows whether it is open, also when another tray has closed it. What it shows and
/// hides is a place of the board's pieces, which stays where the board put it.
class BoardTray final : public TrayToggle {
public:
    engine::Handle<engine::Toggle> m_Switch;
    engine::Handle<engine::SceneObject> m_Content;

protected:
    void UpdateTrayState(bool bPlayAudio) override;
};

} // namespace kestrovan
