#pragma once

// The tests run as root, where a folder without write permission can still be written, and a full disk cannot be made
// without mounting one. The test program supplies its own `write`, `open` and `mkostemp`, which meet the fault while a
// `ScopedDiskFault` lives and otherwise do what the system's do, so the code under test stays as it is shipped.

namespace test {

enum class DiskFault {
    None,
    Full,     ///< Every write into a file fails with ENOSPC.
    ReadOnly, ///< No file can be created or opened for writing: EROFS.
};

class ScopedDiskFault {
public:
    explicit ScopedDiskFault(DiskFault fault);
    ScopedDiskFault(const ScopedDiskFault&) = delete;
    ScopedDiskFault& operator=(const ScopedDiskFault&) = delete;
    ~ScopedDiskFault();
};

} // namespace test
