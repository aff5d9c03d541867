#pragma once

#include "shell/ScreenView.h"

#include <cstdint>

namespace kestrovan {

/// The online profile of one user, which the pause screen shows for the opponent of an online game. Online play
/// provides it; offline games have none.
class ProfilePopupView : public ScreenViewOf<ScreenId::PlayerProfile> {
public:
    /// Shows the user's profile once the service has sent it; while the client is not connected the popup hides.
    virtual void DisplayPlayerProfile(std::uint32_t userID) = 0;

protected:
    ~ProfilePopupView() = default;
};

} // namespace kestrovan
