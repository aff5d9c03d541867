/*
 * Maps a whole file for reading, or returns null, so an object that exists has a mapping for its
 * destructor to release.
 */
#include "engine/backend/sdl/fonts/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    // Stays so when fstat fails or the file is empty, as mmap refuses a length of zero, and both
    // end in null.
    void* address = MAP_FAILED;
    if (fstat(descriptor, &status) == 0 && status.st_size > 0)
        address = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping keeps the file's pages without the descriptor.
    close(descriptor);
    if (address == MAP_FAILED)
        return nullptr;
    return std::unique_ptr<MappedFile>(new MappedFile(address, static_cast<std::size_t>(status.st_size)));
}

MappedFile::~MappedFile() {
    munmap(m_address, m_size);
}

} // namespace engine
