#include "tests/e2e/LayerOrder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <regex>
#include <string_view>

namespace kestrovan::test {
namespace {

namespace fs = std::filesystem;

/// Each folder may include the folders before it and itself. A folder that names a later one is what the small
/// interfaces of the earlier folder are for.
constexpr std::array<std::string_view, 10> k_layers = {"engine",    "library",   "framework", "shell",  "board",
                                                       "decisions", "tutorials", "screens",   "online", "app"};

/// The stand-in is a library of its own and sees the client only through the contract, which depends on nothing.
constexpr std::array<std::string_view, 3> k_standInMayInclude = {"library/records/", "library/events/", "standin/"};

/// The folders that no shipped code includes at all; an include of one of them is as wrong as one against the order.
constexpr std::array<std::string_view, 3> k_checksOnly = {"tests", "bench", "fuzz"};

bool IsProjectFolder(std::string_view folder) {
    return std::ranges::find(k_layers, folder) != k_layers.end() ||
           std::ranges::find(k_checksOnly, folder) != k_checksOnly.end() || folder == "standin";
}

std::string ListAllowed(std::string_view folder) {
    std::string allowed;
    if (folder == "standin") {
        for (const std::string_view prefix : k_standInMayInclude)
            allowed += fmt::format("{}{}", allowed.empty() ? "" : ", ", prefix);
        return allowed;
    }
    for (const std::string_view layer : k_layers) {
        allowed += fmt::format("{}{}/", allowed.empty() ? "" : ", ", layer);
        if (layer == folder)
            break;
    }
    return allowed;
}

/// Why `folder` may not include `included`, or nothing when it may.
std::optional<std::string> CheckInclude(std::string_view folder, std::string_view included) {
    const std::string_view target = included.substr(0, included.find('/'));
    if (!IsProjectFolder(target))
        return std::nullopt;
    bool bAllowed = false;
    if (folder == "standin") {
        bAllowed = std::ranges::any_of(k_standInMayInclude,
                                       [&](std::string_view prefix) { return included.starts_with(prefix); });
    } else {
        const auto self = std::ranges::find(k_layers, folder);
        const auto other = std::ranges::find(k_layers, target);
        bAllowed = other != k_layers.end() && other <= self;
    }
    if (bAllowed)
        return std::nullopt;
    return fmt::format("{}/ may include only {}; a call toward a later folder goes through a small interface that {}/ "
                       "declares and the later folder implements",
                       folder, ListAllowed(folder), folder);
}

} // namespace

std::vector<LayerViolation> FindLayerViolations(const fs::path& root) {
    static const std::regex k_include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<LayerViolation> violations;
    std::vector<std::string_view> folders(k_layers.begin(), k_layers.end());
    folders.push_back("standin");
    for (const std::string_view folder : folders) {
        const fs::path top = root / folder;
        if (!fs::is_directory(top))
            continue;
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
            const fs::path& path = entry.path();
            if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp"))
                files.push_back(path);
        }
        // A stable order, so that a failure reads the same on every machine.
        std::ranges::sort(files);
        for (const fs::path& path : files) {
            std::ifstream in(path);
            std::string text;
            for (std::size_t line = 1; std::getline(in, text); ++line) {
                std::smatch match;
                if (!std::regex_search(text, match, k_include))
                    continue;
                if (std::optional<std::string> rule = CheckInclude(folder, match[1].str()))
                    violations.push_back({fs::relative(path, root), line, match[1].str(), std::move(*rule)});
            }
        }
    }
    return violations;
}

std::string Describe(const LayerViolation& violation) {
    return fmt::format("{}:{}: includes \"{}\", but {}", violation.file.generic_string(), violation.line,
                       violation.included, violation.rule);
}

} // namespace kestrovan::test
