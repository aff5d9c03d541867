#pragma once

namespace engine {

class Engine;

/// Installs the Input, the DrawList and the toolkit's other services. Call it once, before a backend is installed and
/// before the first scene is built.
void InstallUi(Engine& engine);

} // namespace engine
