#pragma once

#include "engine/core/SceneObject.h"

#include <array>
#include <vector>

namespace kestrovan {

/// The templates of every counter, in the arrays of the token manager: an entry's index is the token type, subtype,
/// track marker, governance, alignment, posture or die value it stands for, and an empty entry has no template.
///
/// A token's tree: "Face" (shown face-up), "Back" (shown face-down), "Faces" with one child per plot value, "Glow" and
/// "Backlash", each a counter graphic, so that every face is drawn from vector shapes.
struct TokenTemplates {
    static constexpr float k_tokenSize = 24;
    static constexpr float k_dieSize = 30;
    /// The highest plot value; 4 is a WMD.
    static constexpr int k_maxPlotValue = 4;

    std::vector<engine::ObjectTemplate> instanceTokens;
    std::vector<engine::ObjectTemplate> cells;
    std::vector<engine::ObjectTemplate> troops;
    std::vector<engine::ObjectTemplate> tracks;
    std::vector<engine::ObjectTemplate> governance;
    std::vector<engine::ObjectTemplate> alignment;
    std::vector<engine::ObjectTemplate> posture;
    /// By side (1 the Jihadist, 2 the US), then by die value from 1 to 6.
    std::array<std::vector<engine::ObjectTemplate>, 3> dice;

    /// The templates of the board: the types that the library's tokens take (cells, troops, plots, cadres, relief and
    /// the event markers), the display tokens that the overlays and popups make by type (5, 6 and 37 to 40), the track
    /// markers 1 to 13, governance 1 to 4, alignment 1 to 3, posture 1 and 2, and both sides' dice.
    static TokenTemplates Build();
};

} // namespace kestrovan
