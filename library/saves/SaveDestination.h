#pragma once

#include "library/saves/SaveFiles.h"

namespace kestrovan {

/// Tells the save writer where the current game is saved. The front end registers it among the engine's instances.
class SaveDestination {
public:
    /// While either name is empty, the game is not saved.
    virtual SaveFiles GetSaveFiles() const = 0;

protected:
    ~SaveDestination() = default;
};

} // namespace kestrovan
