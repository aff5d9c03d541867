#pragma once

#include "board/trays/TrayToggle.h"

namespace engine {
class Toggle;
}

namespace kestrovan {

/// A tray of the board whose switch shows whether it is open, also when another tray has closed it.
class BoardTray final : public TrayToggle {
public:
    engine::Handle<engine::Toggle> m_Switch;

protected:
    void UpdateTrayState(bool bPlayAudio) override;
};

} // namespace kestrovan
