#pragma once

#include "library/KestrovanLib.h"

namespace kestrovan {

/// Receives the library's diagnostics after a debug start.
class KestrovanDebug {
public:
    static void Initialize(KestrovanLib& library) { library.SetDebugFunction(DebugCallBackFunction); }

private:
    /// The text is dropped. This is the place for a breakpoint.
    static void DebugCallBackFunction(std::string_view) {}
};

} // namespace kestrovan
