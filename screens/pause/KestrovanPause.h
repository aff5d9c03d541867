#pragma once

#include "board/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace kestrovan {

class ProfilePopupView;

/// The pause screen of a running game, on its curtain's object. The board's pause control opens it and its close
/// control closes it; the controller holds its library pump while the screen is open.
class KestrovanPause final : public engine::Component {
public:
    /// Holds the game and shows the screen.
    void OpenPauseScreen();
    /// Lets the game go on and hides the screen.
    void ClosePauseScreen();

    engine::Handle<KestrovanGame> m_game;
    /// The opponent's online profile, which an online game shows here; unset until online play provides one.
    engine::Handle<ProfilePopupView> m_onlineOppProfile;
};

} // namespace kestrovan
