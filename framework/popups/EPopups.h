#pragma once

#include <cstdint>

namespace kestrovan {

/// The slots of the popup host. Reserved slots are kept so that the values stay those the game's data uses.
enum class EPopups : std::int32_t {
    NONE = 0,
    WAR_OF_IDEAS = 1,
    TRAVEL = 2,
    RECRUIT = 3,
    PLOT = 4,
    JIHAD = 5,
    COUNTRY_TEST = 6,
    PLOT_RESOLVE = 7,
    GAME_OVER = 8,
    PRESTIGE_ROLL = 9,
    END_TURN = 10,
    DISRUPT = 11,
    COVERT_ACTION = 12,
    LEAK = 13,
    POSTURE_SELECT = 14,
    ANNOUNCE_RESHUFFLE = 15,
    TOKEN_HELP = 16,
    ONLINE_RATING = 17,
    SETUP_MISSION_ACCOMPLISHED = 18,
    COUNT = 19,
};

} // namespace kestrovan
