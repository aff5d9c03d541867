#pragma once

#include <string_view>

namespace kestrovan {

/// Told how each save of the current game went, so that the player learns that play goes on unsaved. The in-game scene
/// registers it among the engine's instances; without one, a failure is only logged.
class SaveReport {
public:
    virtual void OnSaveWritten() = 0;
    /// `reason` names the file and what the system said, as the log has it.
    virtual void OnSaveFailed(std::string_view reason) = 0;

protected:
    ~SaveReport() = default;
};

} // namespace kestrovan
