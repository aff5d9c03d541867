/*
 * Replaces `write`, `rename` and `fsync` for the test program and makes them fail on demand. Each
 * runner forks, sets the fault in the child and does the work there, so the parent's own calls go
 * on working. The replacements count down the calls still allowed, then crash the child or return
 * an error, and the child's exit status carries the result back.
 */
#include "tests/library/saves/RenameFault.h"

#include "engine/core/Check.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// These are set only in the child process.
test::Fault s_fault;
// A negative count means no fault. `rename` fails at exactly 0, and counting down from -1 leads
// away from it.
int s_renamesLeft = -1;
int s_writesLeft = -1;
bool s_bFolderFlushFails = false;

bool Succeeds(pid_t child) {
    int status = 0;
    // A child ended by a signal has not exited, so it stops the test here instead of passing for
    // work that returned false.
    engine::Check(child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status),
                  "The child must run and exit.");
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

extern "C" int fsync(int descriptor) {
    struct stat status {};
    if (s_bFolderFlushFails && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    // Goes to the kernel directly, since calling `fsync` here would call this function again.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" ssize_t write(int descriptor, const void* data, size_t size) {
    struct stat status {};
    // Pipes and terminals are neither counted nor failed, so output printed by the work does not
    // shift the fault.
    if (s_writesLeft < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return syscall(SYS_write, descriptor, data, size);
    if (s_writesLeft > 0) {
        --s_writesLeft;
        return syscall(SYS_write, descriptor, data, size);
    }
    if (s_fault == test::Fault::Crash) {
        syscall(SYS_write, descriptor, data, size / 2);
        _exit(EXIT_FAILURE);
    }
    // The count stays at 0, so later writes to files are refused as well.
    errno = ENOSPC;
    return -1;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (s_renamesLeft != 0) {
        --s_renamesLeft;
        // `renameat` is not replaced, so it does the real work without coming back here.
        return renameat(AT_FDCWD, from, AT_FDCWD, to);
    }
    if (s_fault == test::Fault::Crash)
        _exit(EXIT_FAILURE);
    errno = EIO;
    return -1;
}

bool test::RunWithRenameFault(Fault fault, int renamesBefore, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        s_fault = fault;
        s_renamesLeft = renamesBefore;
        // `_exit` skips exit handlers and the flushing of buffers copied from the parent, whose
        // pending output would otherwise appear twice.
        _exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return Succeeds(child);
}

bool test::RunWithWriteFault(Fault fault, int writesBefore, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        s_fault = fault;
        s_writesLeft = writesBefore;
        _exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return Succeeds(child);
}

bool test::RunWithFailingFolderFlush(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        s_bFolderFlushFails = true;
        _exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return Succeeds(child);
}
