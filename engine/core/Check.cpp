/*
 * Prints the caller's file and line with the message to stderr, then aborts without returning.
 */
#include "engine/core/Check.h"

#include <fmt/core.h>

#include <cstdlib>

namespace engine {

void FailCheck(std::string_view message, std::source_location where) {
    fmt::print(stderr, "{}:{}: check failed: {}\n", where.file_name(), where.line(), message);
    std::abort();
}

} // namespace engine
