#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class CanvasGroup;
}

namespace kestrovan {

class DragManager;

/// Moves the tutorial's panel out of the way of a dragged card. A step's placement may put the panel over the banners
/// that a held card shows, and the panel is drawn in front of them: while a card is held it fades so that the banners
/// show through it, and lets the pointer through, so that the banner under the card takes the drop.
class TutorialPanelDragFade final : public engine::Component {
public:
    /// Faint enough that a banner's caption reads through the panel's dark face.
    static constexpr float k_heldAlpha = 0.2f;

    /// Follows the drags of that manager for as long as this component lives.
    void Watch(DragManager& drag);

private:
    void OnCreate() override;
    void SetAside(bool bAside);

    engine::Handle<engine::CanvasGroup> m_Group;
};

} // namespace kestrovan
