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
        if (fs::path file = (m_folder / path).concat(extension); FileExists(file))
            return file;
    }
    return std::nullopt;
}

Result<Bytes> PackagedAssets::ReadAddress(std::string_view address) const {
    const std::string prefix = GetLocation() + '/';
    if (!address.starts_with(prefix) || !IsValidPath(address.substr(prefix.size())))
        return Error{"The address is not that of a packaged file."};
    return ReadFile(address);
}

} // namespace engine
