#pragma once

#include <cstdint>

namespace kestrovan {

/// The ratings popup that follows an online game's end, in the popup host's slot ONLINE_RATING. Online play implements
/// it on the popup's object; its buttons leave the game.
class OnlinePlayerRatingPopupView {
public:
    virtual void UpdateDisplay(std::int32_t winner, std::int32_t loser, bool bIsWinnerUSA) = 0;

protected:
    ~OnlinePlayerRatingPopupView() = default;
};

} // namespace kestrovan
