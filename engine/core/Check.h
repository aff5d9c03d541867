#pragma once

#include <source_location>
#include <string_view>

namespace engine {

[[noreturn]] void FailCheck(std::string_view message, std::source_location where);

/// Ends the program when an invariant is broken, in every build. Bad input is never a reason to call it.
inline void Check(bool bHolds, std::string_view message, std::source_location where = std::source_location::current()) {
    if (!bHolds) [[unlikely]]
        FailCheck(message, where);
}

} // namespace engine
