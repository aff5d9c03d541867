/*
 * Names the audio resources as compile-time constants, so that the code building the audio objects
 * takes its paths from one place. AudioSettingsHandler::Build copies the two playlists, the win
 * and lose tracks and the interface sounds into its handler. The entries view string literals,
 * which live as long as the program, so they can be kept without copying. The ambient table also
 * carries an AmbientType for each clip, which is why the controller's header is needed here.
 */
#pragma once

#include "framework/audio/AmbianceController.h"

#include <array>
#include <string_view>

// The resource paths of the client's music and of the sounds that the audio components play. The files are made by
// tools/audio/generate.py, which lists the same names.

namespace kestrovan {

// The handler shuffles this list at creation, so the order here does not decide which track comes
// last and loops.
inline constexpr std::array<std::string_view, 3> k_frontEndPlaylist{"Audio/Music/Menu_1", "Audio/Music/Menu_2",
                                                                    "Audio/Music/Menu_3"};
// Played in this order, without a shuffle: the third track is the one that loops.
inline constexpr std::array<std::string_view, 3> k_tutorialPlaylist{"Audio/Music/Tutorial_1", "Audio/Music/Tutorial_2",
                                                                    "Audio/Music/Tutorial_3"};
// PlayEndGameMusic loops one of these two, chosen by its bWinner argument.
inline constexpr std::string_view k_winMusic = "Audio/Music/Win";
inline constexpr std::string_view k_loseMusic = "Audio/Music/Lose";
inline constexpr std::string_view k_jihadistVictoryMusic = "Audio/Music/Victory_Jihadist";
inline constexpr std::string_view k_usVictoryMusic = "Audio/Music/Victory_US";

/// Each block's four stems, for stem sources 2 to 5: the quietest layer is heard at every level.
inline constexpr std::array<std::array<std::string_view, 4>, 2> k_musicBlocks{{
    {"Audio/Music/Block1_Defcon2", "Audio/Music/Block1_Defcon3", "Audio/Music/Block1_Defcon4",
     "Audio/Music/Block1_Defcon5"},
    {"Audio/Music/Block2_Defcon2", "Audio/Music/Block2_Defcon3", "Audio/Music/Block2_Defcon4",
     "Audio/Music/Block2_Defcon5"},
}};

/// One for each turn of the longest game: three decks last at most 16 turns.
inline constexpr std::array<std::string_view, 16> k_turnTracks{
    "Audio/Music/Turn_01", "Audio/Music/Turn_02", "Audio/Music/Turn_03", "Audio/Music/Turn_04",
    "Audio/Music/Turn_05", "Audio/Music/Turn_06", "Audio/Music/Turn_07", "Audio/Music/Turn_08",
    "Audio/Music/Turn_09", "Audio/Music/Turn_10", "Audio/Music/Turn_11", "Audio/Music/Turn_12",
    "Audio/Music/Turn_13", "Audio/Music/Turn_14", "Audio/Music/Turn_15", "Audio/Music/Turn_16"};

struct CooldownClip {
    std::string_view path;
    float cooldown;
};
inline constexpr std::array<CooldownClip, 2> k_layeredMusicEffects{
    {{"Audio/Music/Sting_1", 8}, {"Audio/Music/Sting_2", 8}}};

// An entry starts unlocked unless it says otherwise; in the table below only Alarm_2 starts
// locked.
struct AmbientClip {
    std::string_view path;
    AmbianceController::AmbientType type;
    bool bLocked = false;
};
inline constexpr std::array<AmbientClip, 10> k_ambientClips{{
    {"Audio/Ambience/Music_1", AmbianceController::AmbientType::Music},
    {"Audio/Ambience/Battle_1", AmbianceController::AmbientType::Battle},
    {"Audio/Ambience/Battle_2", AmbianceController::AmbientType::Battle},
    {"Audio/Ambience/Quote_1", AmbianceController::AmbientType::Quote},
    {"Audio/Ambience/Quote_2", AmbianceController::AmbientType::Quote},
    {"Audio/Ambience/Alarm_1", AmbianceController::AmbientType::Alarm},
    {"Audio/Ambience/Alarm_2", AmbianceController::AmbientType::Alarm, true},
    {"Audio/Ambience/Electronics_1", AmbianceController::AmbientType::Electronics},
    {"Audio/Ambience/Electronics_2", AmbianceController::AmbientType::Electronics},
    {"Audio/Ambience/Loop_1", AmbianceController::AmbientType::Loop},
}};

// Build puts this sound in the effects list together with the toggle and effects slider sounds.
inline constexpr std::string_view k_startGameSound = "Audio/UI/StartGame";
inline constexpr std::string_view k_toggleSound = "Audio/UI/Toggle";
inline constexpr std::string_view k_effectsSliderSound = "Audio/UI/SliderEffects";
// The sources of this and the next sound ignore the listener volume and play at their own stored
// volumes.
inline constexpr std::string_view k_ambianceSliderSound = "Audio/UI/SliderAmbiance";
inline constexpr std::string_view k_ambianceMusicSliderSound = "Audio/UI/SliderAmbianceMusic";

} // namespace kestrovan
