#pragma once

#include "library/records/Callbacks.h"

#include <string>

namespace standin {

/// Where the stand-in says what went wrong, since no entry point reports a status.
class Diagnostics {
public:
    void SetCallback(kestrovan::DebugTextDelegate callback) { m_callback = callback; }

    /// Writes one line to standard error and to the client's debug-text callback.
    void Report(const std::string& line) const;

private:
    kestrovan::DebugTextDelegate m_callback = nullptr;
};

} // namespace standin
