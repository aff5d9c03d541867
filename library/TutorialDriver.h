#pragma once

namespace kestrovan {

/// What the option list tells the tutorial. The game controller implements it and registers itself in the engine's
/// instances; while none is registered, no tutorial runs.
class TutorialDriver {
public:
    /// The player has chosen an option other than putting a card back.
    virtual void HandleTutorialGameOptionSelection() = 0;

protected:
    ~TutorialDriver() = default;
};

} // namespace kestrovan
