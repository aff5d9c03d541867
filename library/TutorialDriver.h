#pragma once

#include "library/records/SelectionHint.h"

#include <optional>

namespace kestrovan {

/// What the option list tells the tutorial and asks of it. The game controller implements it and registers itself in
/// the engine's instances; while none is registered, no tutorial runs.
class TutorialDriver {
public:
    /// The player has chosen an option other than putting a card back.
    virtual void HandleTutorialGameOptionSelection() = 0;
    /// While a tutorial runs, the options that it hides are not the player's to choose.
    virtual bool IsTutorialRunning() const = 0;
    /// The hint of the option that the current step waits for the player to choose, when it waits for one.
    virtual std::optional<SelectionHint> GetTutorialUserActionHint() const = 0;

protected:
    ~TutorialDriver() = default;
};

} // namespace kestrovan
