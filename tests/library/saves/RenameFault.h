#pragma once

#include <functional>

// A save stages its files by writes and puts them into effect by renames, so a fault at each write and at each rename
// in turn reaches every state of the files. The test program supplies its own `write`, `rename` and `fsync`, which lets
// the code under test stay as it is shipped.

namespace test {

enum class Fault {
    Crash,   ///< The process ends on the spot, and no clean-up runs.
    Refusal, ///< That step and all later ones of its kind fail.
};

/// Runs `work` in a child process that meets the fault after so many renames. Returns whether `work` returned true.
bool RunWithRenameFault(Fault fault, int renamesBefore, const std::function<bool()>& work);

/// Runs `work` in a child process that meets the fault in the middle of a write to a file, after so many such writes.
/// A crash leaves that file with the first half of the write's bytes.
bool RunWithWriteFault(Fault fault, int writesBefore, const std::function<bool()>& work);

/// Runs `work` in a child process in which every flush of a folder fails. Returns whether `work` returned true.
bool RunWithFailingFolderFlush(const std::function<bool()>& work);

} // namespace test
