#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string_view>

namespace kestrovan {

/// What the client makes of one selection hint: the drop zone it lights, its glow colour, the text of a magnified
/// card's action button and whether a dragged card still goes back after the choice.
struct DragSelectionHintDefinition {
    int m_SelectionHint = 0;
    /// The slot of the drag manager's zones that lights up; 0 lights none.
    int m_DragTargetZoneIndex = 0;
    int m_DragTargetZoneShortcut = 0;
    bool m_bUseTargetZoneInstanceID = false;
    /// A country that offers the hint shows its worker-space glow.
    bool m_bUseWorkerSpaceGlow = false;
    bool m_bDragReturnOnSelection = false;
    engine::Color m_HighlightColor;
    /// A localization key; a row without a text has none, which is not an empty text.
    std::optional<std::string_view> m_OptionTextDisplay;
};

} // namespace kestrovan
