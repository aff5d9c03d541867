#pragma once

#include "standin/game/world/World.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace standin {

/// Says in one line which script is missing or broken, and how.
class WorldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Gives the text of the script with that file name, or none if it cannot be read.
using ScriptSource = std::function<std::optional<std::string>(const std::string& fileName)>;

/// Builds the world from its four scripts, or throws a `WorldError`.
World LoadWorld(const ScriptSource& source);

/// The scripts that lie in a folder.
ScriptSource GetScriptsIn(std::string folder);

} // namespace standin
