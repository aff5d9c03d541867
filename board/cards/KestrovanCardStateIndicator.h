#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace kestrovan {

/// The badge on an announced card: one element per state, such as an event or the reserves.
class KestrovanCardStateIndicator final : public engine::Component {
public:
    /// Shows element n - 1 and hides the others; 0, or a number beyond the elements, hides them all.
    void SetCardState(int state);

    // Scene data.
    std::vector<engine::Handle<engine::SceneObject>> m_CardStateIndicators;
};

} // namespace kestrovan
