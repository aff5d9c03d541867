#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace kestrovan::test {

/// An include of the shipped code that reaches a folder which its own folder may not depend on.
struct LayerViolation {
    std::filesystem::path file; ///< Relative to the root that was scanned.
    std::size_t line = 0;
    std::string included;
    std::string rule;
};

/// Scans every .h and .cpp file of each top folder under `root` for `#include "folder/..."` lines and gives those
/// against the order of the layers: a folder includes only itself and the folders before it, and the stand-in only
/// the contract headers. Includes of anything but a folder of the project are not its concern.
std::vector<LayerViolation> FindLayerViolations(const std::filesystem::path& root);

/// "file:line: rule", the way a compiler would point at it.
std::string Describe(const LayerViolation& violation);

} // namespace kestrovan::test
