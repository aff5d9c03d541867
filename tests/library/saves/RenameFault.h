#pragma once

#include <functional>

// Every step of a save takes effect by one rename, so a fault at each rename in turn reaches every state of the files.
// The test program supplies its own `rename` and `fsync`, which lets the code under test stay as it is shipped.

namespace test {

enum class Fault {
    Crash,   ///< The process ends on the spot, and no clean-up runs.
    Refusal, ///< That rename and all later ones fail.
};

/// Runs `work` in a child process that meets the fault after so many renames. Returns whether `work` returned true.
bool RunWithRenameFault(Fault fault, int renamesBefore, const std::function<bool()>& work);

/// Runs `work` in a child process in which every flush of a folder fails. Returns whether `work` returned true.
bool RunWithFailingFolderFlush(const std::function<bool()>& work);

} // namespace test
