#pragma once

#include "engine/core/Component.h"

namespace kestrovan {

/// Keeps a callout template's copy over the whole of the element it is put on. The tutorial moves the copy to its
/// anchor's position, which is the anchor's pivot: a country box or a card pivots on a corner, so a copy that pivots on
/// its centre would ring a box half a box away. Once shown, the copy fills its anchor again, whatever its pivot.
class TutorialCalloutFill final : public engine::Component {
private:
    void OnActivate() override;
};

} // namespace kestrovan
