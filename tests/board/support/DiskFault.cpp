/*
 * Replaces three file functions of the C library for the whole test program and lets them fail on
 * demand. The scoped object sets one shared fault, which each replacement consults before it
 * passes the call on to the system.
 */
#include "tests/board/support/DiskFault.h"

#include "engine/core/Check.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

test::DiskFault s_fault = test::DiskFault::None;

bool IsRegularFile(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

extern "C" ssize_t write(int descriptor, const void* data, size_t size) {
    // Pipes and terminals are let through, so output to them still works while the disk counts as
    // full.
    if (s_fault == test::DiskFault::Full && IsRegularFile(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    // A raw system call, because calling write by name here would come straight back to this
    // function.
    return syscall(SYS_write, descriptor, data, size);
}

extern "C" int open(const char* path, int flags, ...) {
    if (s_fault == test::DiskFault::ReadOnly && (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0) {
        errno = EROFS;
        return -1;
    }
    std::va_list arguments;
    va_start(arguments, flags);
    // The variadic mode may be read only if the caller passed one.
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

extern "C" int mkostemp(char* pattern, int flags) {
    if (s_fault == test::DiskFault::ReadOnly) {
        errno = EROFS;
        return -1;
    }
    using Function = int (*)(char*, int);
    // RTLD_NEXT skips this definition and finds the library's own; the static keeps the result.
    static const auto s_system = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "mkostemp"));
    return s_system(pattern, flags);
}

test::ScopedDiskFault::ScopedDiskFault(DiskFault fault) {
    engine::Check(s_fault == DiskFault::None, "One disk fault at a time.");
    s_fault = fault;
}

test::ScopedDiskFault::~ScopedDiskFault() {
    // Resetting to None restores the earlier state, since the constructor accepts no other.
    s_fault = DiskFault::None;
}
