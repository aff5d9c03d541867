#pragma once

#include "board/tokens/CounterGraphic.h"

namespace kestrovan {

/// The faces of every counter of the board, by the token types of the library and of the display tokens.
namespace token_art {

inline constexpr int k_cell = 1;
inline constexpr int k_troop = 2;
inline constexpr int k_plot = 3;
inline constexpr int k_cadre = 4;
inline constexpr int k_biometrics = 20;
inline constexpr int k_patriotAct = 32;

/// The face-up side of a token from the library, or of a display token made by type.
CounterLook FaceOf(int type, int subtype);
/// The side that a face-down token shows: plain, with a question mark, so that it tells nothing.
CounterLook BackOf(int type);
CounterLook Track(int marker);
CounterLook Governance(int governance);
CounterLook Alignment(int alignment);
CounterLook Posture(int posture);
/// Side 1 the Jihadist, 2 the US.
CounterLook Die(int side, int value);

} // namespace token_art
} // namespace kestrovan
