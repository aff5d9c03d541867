#pragma once

#include <cstdint>
#include <string>

namespace kestrovan {

/// The chat view of an online game, which the front end provides on the game's chat object. Offline games have none.
class Popup_Chat {
public:
    /// Switches the view to the channel of that online game and fetches its messages.
    virtual void UpdateDisplay(std::uint32_t channelID) = 0;
    /// The local player's display name, which marks the player's own lines.
    virtual void SetLocalUsername(std::string username) = 0;

protected:
    ~Popup_Chat() = default;
};

} // namespace kestrovan
