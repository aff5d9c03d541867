#pragma once

#include "engine/core/Result.h"

#include <sys/types.h>

#include <vector>

namespace engine {

/// Hands an address to the desktop's launcher, as its one argument and without a shell. It does not wait for it.
class DesktopBrowser {
public:
    Result<> operator()(std::string address);

private:
    /// Those that have ended are collected when the next one starts.
    std::vector<pid_t> m_launchers;
};

} // namespace engine
