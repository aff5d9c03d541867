#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace standin {

/// What a game has to tell the client.
struct Journal {
    std::vector<std::byte> events; ///< Framed, and not yet handed on.
    std::vector<std::string> log;  ///< The whole text log.
};

} // namespace standin
