#pragma once

#include "engine/core/Result.h"

#include <stdexcept>

namespace engine::nrbf {

/// Abandons a read or a write from any depth. It never leaves this folder: every public function returns a Result.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Work>
auto CatchFormatError(Work work) -> Result<decltype(work())> {
    try {
        return work();
    } catch (const FormatError& error) {
        return Error{error.what()};
    }
}

} // namespace engine::nrbf
