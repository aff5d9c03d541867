#include "engine/resources/PackagedAssets.h"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

bool PackagedAssets::IsValidPath(std::string_view path) {
    const fs::path parts(path);
    return !path.empty() && path.find('\0') == std::string_view::npos && parts.is_relative() &&
           std::find(parts.begin(), parts.end(), "..") == parts.end();
}

std::optional<fs::path> PackagedAssets::Find(std::string_view path,
                                             std::initializer_list<std::string_view> extensions) const {
    if (!IsValidPath(path))
        return std::nullopt;
    for (const std::string_view extension : extensions) {
        if (fs::path file = (m_folder / path).concat(extension); FileExists(file) && IsInside(file))
            return file;
    }
    return std::nullopt;
}

bool PackagedAssets::IsInside(const fs::path& file) const {
    std::error_code error;
    const fs::path folder = fs::canonical(m_folder, error);
    const fs::path real = error ? fs::path() : fs::canonical(file, error);
    if (error)
        return false;
    const auto [inFolder, inFile] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
    return inFolder == folder.end() && inFile != real.end();
}

Result<Bytes> PackagedAssets::ReadAddress(std::string_view address) const {
    const std::string prefix = GetLocation() + '/';
    if (!address.starts_with(prefix) || !IsValidPath(address.substr(prefix.size())) ||
        (FileExists(address) && !IsInside(address)))
        return Error{"The address is not that of a packaged file."};
    return ReadFile(address);
}

} // namespace engine
