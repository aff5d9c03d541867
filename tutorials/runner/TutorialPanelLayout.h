#pragma once

#include <array>

namespace kestrovan {

/// Where the tutorial's text panel stands: anchors as fractions of its parent (0,0 bottom left), a position in the
/// panel's reference units, and a size that is carried and not applied.
struct TutorialPanelLayout {
    struct Pair {
        float x = 0;
        float y = 0;
        bool operator==(const Pair&) const = default;
    };

    constexpr TutorialPanelLayout(float anchorMinX, float anchorMinY, float anchorMaxX, float anchorMaxY,
                                  float positionX, float positionY, float sizeX, float sizeY)
        : m_AnchorMin{anchorMinX, anchorMinY}, m_AnchorMax{anchorMaxX, anchorMaxY},
          m_AnchoredPosition{positionX, positionY}, m_SizeDelta{sizeX, sizeY} {}

    Pair m_AnchorMin;
    Pair m_AnchorMax;
    Pair m_AnchoredPosition;
    Pair m_SizeDelta;

    bool operator==(const TutorialPanelLayout&) const = default;
};

} // namespace kestrovan
