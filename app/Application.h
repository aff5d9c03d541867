#pragma once

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/storage/Folders.h"

namespace engine {
class Backend;
}

namespace kestrovan {

/// The client as a whole: an engine with the client's services and scenes, and the loop that runs its frames.
class Application {
public:
    Application(CommandLine commandLine, engine::Folders folders, engine::Log log);

    engine::Engine& GetEngine() { return m_engine; }

    /// With --resume, reads the game that an earlier run left in the command line's slot, which the run's first game
    /// then resumes. Fails, saying why, when the slot holds none. Run calls it when nobody has.
    engine::Result<> LoadGameToResume();

    /// Starts the backend and the first scene, runs frames until a quit is requested or the frame limit is reached, and
    /// writes the screenshot. Call it once.
    engine::Result<> Run();

    /// How many frames of a window have ended waiting for input, as an idle one does and a busy one must not.
    std::uint64_t GetInputWaitCount() const { return m_inputWaits; }

private:
    void InstallStorage(engine::Folders folders);
    engine::Result<> InstallBackend();
    void InstallRulesLibrary();
    void RunFrames(engine::Backend& backend);
    /// A frame that shows nothing new is not idle while a load is under way.
    bool IsWorkInProgress();
    bool IsFinished() const;

    CommandLine m_commandLine;
    engine::Engine m_engine;
    bool m_bGameToResumeLoaded = false;
    std::uint64_t m_inputWaits = 0;
};

} // namespace kestrovan
