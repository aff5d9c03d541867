#pragma once

#include <span>
#include <string_view>

namespace kestrovan {

/// A script as the build put it into the program, so that no tutorial depends on a file found at run time.
struct TutorialScriptFile {
    /// The file's path in the source tree, which the parser's messages and the steps' sources name.
    std::string_view name;
    std::string_view text;
};

/// Every script of tutorials/scripts, in the order of their names. Made by the build from the files themselves.
std::span<const TutorialScriptFile> GetTutorialScriptFiles();

} // namespace kestrovan
