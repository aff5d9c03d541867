/*
 * Wraps POSIX file calls so that failures come back as a Result with the system's message.
 * WriteFile fills a locked temporary file beside the target and hands it to RenameFile.
 * RemoveStaleTemporaryFiles relies on the same name pattern and the same lock to tell abandoned
 * files from those in use. Where a full flush is asked for, the order is content, rename, folder.
 */
#include "engine/storage/Files.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor; a negative number means that the open failed. Copying is forbidden because
// each copy would close the same number. Closing also gives up a lock taken with flock.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(m_descriptor);
    }

    bool IsOpen() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// The default code reads errno at the call, before formatting can change it, so call this straight
// after the system call that failed.
Error Failure(std::string_view action, const fs::path& path, int code = errno) {
    return {fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(code))};
}

// A bare file name has an empty parent, which cannot be opened or created, so it becomes the
// current folder.
fs::path GetFolder(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

bool WriteAll(const Descriptor& file, std::span<const std::byte> content) {
    while (!content.empty()) {
        // write may take only part of the content, so the rest is offered again, and an
        // interrupted call is repeated. On failure errno is left for the caller's Failure.
        const ssize_t written = write(file.Get(), content.data(), content.size());
        if (written >= 0)
            content = content.subspan(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

constexpr std::string_view k_temporaryMark = ".tmp-";
// mkostemp replaces six trailing X, and IsTemporaryName counts on that length: save.dat.tmp-a1B2c3
// has its mark at 8, and 8 + 5 + 6 is its size of 19.
constexpr std::size_t k_temporaryUniqueLength = 6;

bool IsTemporaryName(const std::string& name) {
    const std::size_t mark = name.rfind(k_temporaryMark);
    return mark != std::string::npos && mark > 0 &&
           name.size() == mark + k_temporaryMark.size() + k_temporaryUniqueLength;
}

} // namespace

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

Result<Bytes> ReadFile(const fs::path& path, std::size_t maxSize) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0)
        return Failure("read", path);
    if (S_ISDIR(status.st_mode))
        return Failure("read", path, EISDIR);
    // Checked before the allocation, so the limit also bounds the memory used.
    if (static_cast<std::size_t>(status.st_size) > maxSize)
        return Failure("read", path, EFBIG);

    Bytes content(static_cast<std::size_t>(status.st_size));
    // read may return less than was asked for. A count of 0 means that the file has shrunk since
    // fstat; cutting the buffer to the filled part also ends the loop.
    for (std::size_t filled = 0; filled < content.size();) {
        const ssize_t count = read(file.Get(), content.data() + filled, content.size() - filled);
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (count == 0)
            content.resize(filled);
        else if (errno != EINTR)
            return Failure("read", path);
    }
    return content;
}

Result<> WriteFile(const fs::path& path, std::span<const std::byte> content, Flush flush) {
    std::error_code error;
    fs::create_directories(GetFolder(path), error);
    if (error)
        return Failure("create the folder of", path, error.value());

    // The name is unique, so that two running clients cannot write into each other's temporary file. The lock tells a
    // clean-up that the writer is still at work; it ends with the writer, however that ends.
    std::string temporary = path.string() + std::string(k_temporaryMark) + std::string(k_temporaryUniqueLength, 'X');
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen())
        return Failure("write", path);
    flock(file.Get(), LOCK_EX | LOCK_NB);

    // The data must reach the disk before the rename, or a loss of power could leave the new name
    // on unfinished content.
    const bool bWritten = WriteAll(file, content) && (flush == Flush::No || fsync(file.Get()) == 0);
    // Failure takes errno here, before the unlink below can overwrite it.
    Result<> result = bWritten ? RenameFile(temporary, path, flush) : Failure("write", path);
    if (!result)
        unlink(temporary.c_str());
    return result;
}

Result<> WriteStagedFile(const fs::path& path, std::span<const std::byte> content, Flush flush) {
    std::error_code error;
    fs::create_directories(GetFolder(path), error);
    if (error)
        return Failure("create the folder of", path, error.value());
    // Private like the temporary files of WriteFile, which a staged file replaces.
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!file.IsOpen() || !WriteAll(file, content) || (flush != Flush::No && fsync(file.Get()) != 0))
        return Failure("write", path);
    return flush == Flush::ToDisk ? FlushFolder(GetFolder(path)) : Result<>();
}

Result<> RenameFile(const fs::path& from, const fs::path& to, Flush flush) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return Failure("move a file to", to);
    // The new name is a change of the folder. Until the folder is flushed, a loss of power may undo the move.
    return flush == Flush::ToDisk ? FlushFolder(GetFolder(to)) : Result<>();
}

Result<> FlushFolder(const fs::path& folder) {
    const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen() || fsync(descriptor.Get()) != 0)
        return Failure("flush the folder", folder);
    return {};
}

int RemoveStaleTemporaryFiles(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    // These forms report errors instead of throwing. A folder that cannot be read ends the walk,
    // and the number removed so far is returned.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (!IsTemporaryName(entry->path().filename().string()) || !entry->is_regular_file(ignored))
            continue;
        // is_regular_file follows links, so it is O_NOFOLLOW that keeps a link from being handled
        // as a temporary file.
        const Descriptor file(open(entry->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        // A writer at work holds the lock, and LOCK_NB then gives up at once instead of waiting
        // for it.
        if (file.IsOpen() && flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && unlink(entry->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

Result<> DeleteFile(const fs::path& path) {
    // The folder is not flushed here; a caller who needs the deletion to outlast a loss of power
    // calls FlushFolder.
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        return Failure("delete", path);
    return {};
}

} // namespace engine
