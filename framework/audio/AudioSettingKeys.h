#pragma once

#include <string_view>

namespace kestrovan {

// The stored audio settings. The four volumes run from 0 to 1 and are 0.5 until the player moves a slider.
inline constexpr std::string_view k_musicVolumeKey = "MusicVolume";
inline constexpr std::string_view k_effectsVolumeKey = "EffectsVolume";
inline constexpr std::string_view k_ambianceVolumeKey = "Settings_AmbianceVolume";
inline constexpr std::string_view k_ambianceMusicVolumeKey = "Settings_AmbianceMusicVolume";
inline constexpr float k_defaultVolume = 0.5f;
/// 0 lets the layered music cycle through its blocks; n pins block n - 1.
inline constexpr std::string_view k_audioBlocksKey = "Option_AudioBlocks";

} // namespace kestrovan
