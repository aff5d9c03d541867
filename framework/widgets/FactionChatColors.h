#pragma once

#include "engine/math/Color.h"

namespace kestrovan {

/// What the faction colouring asks of a chat. The chat of online play implements it beside its component, and the
/// colouring finds it on the component that its entry names.
class FactionChatColors {
public:
    /// The colour of the local player's lines and the two colours of the other players' lines.
    virtual void SetChatColors(engine::Color localColor, engine::Color otherColor1, engine::Color otherColor2) = 0;
    /// Builds the colour prefixes of the lines again from the colours.
    virtual void ResetColorStrings() = 0;

protected:
    ~FactionChatColors() = default;
};

} // namespace kestrovan
