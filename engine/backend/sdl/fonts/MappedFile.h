#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

/// A file's bytes mapped into memory, read-only. A font read through a stream seeks and reads the file for every glyph
/// that it loads; mapped, its glyphs are read from memory, and only the pages that are read take any.
class MappedFile {
public:
    /// Null when the file cannot be opened or mapped.
    static std::unique_ptr<MappedFile> Open(const std::filesystem::path& file);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::byte> GetBytes() const { return {static_cast<const std::byte*>(m_address), m_size}; }

private:
    MappedFile(void* address, std::size_t size) : m_address(address), m_size(size) {}

    void* m_address;
    std::size_t m_size;
};

} // namespace engine
