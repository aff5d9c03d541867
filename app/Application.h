#pragma once

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/storage/Folders.h"

namespace kestrovan {

/// The client as a whole: an engine with the client's services and scenes, and the loop that runs its frames.
class Application {
public:
    Application(CommandLine commandLine, engine::Folders folders, engine::Log log);

    /// Runs frames until a quit is requested or the frame limit is reached.
    void Run();

private:
    void InstallStorage(engine::Folders folders);
    void InstallRulesLibrary();
    bool IsFinished() const;

    CommandLine m_commandLine;
    engine::Engine m_engine;
};

} // namespace kestrovan
