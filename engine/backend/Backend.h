#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Result.h"

#include <filesystem>
#include <string>

namespace engine {

class Engine;

/// What a backend tells the system and the client about the application.
struct ApplicationInfo {
    std::string title;
    std::string version;
};

/// The service that connects an engine to the machine: it feeds Input before each frame and shows the DrawList after
/// it.
class Backend {
public:
    virtual ~Backend() = default;

    /// The shortest time from one frame to the next that is worth running at present.
    virtual Microseconds GetFrameInterval() const = 0;

    /// True when the last frame had nothing new to show: its picture was the one on the screen already, so it was
    /// neither drawn nor presented.
    virtual bool IsIdle() const = 0;

    /// False when the last frame's picture left out what is still being prepared, such as the tiles of a map shown for
    /// the first time, which the next frames add. True while frames are not shown.
    virtual bool IsPictureWhole() const = 0;

    /// Sleeps until input arrives or `timeout` has passed, whichever is first. The input stays for the next frame.
    virtual void WaitForInput(Microseconds timeout) = 0;

    /// Writes the picture of the last frame as a PNG file.
    virtual Result<> SaveScreenshot(const std::filesystem::path& file) = 0;

    /// Whether each frame is shown. A run that nobody watches, such as a long headless game, can skip drawing its
    /// frames and still take screenshots.
    virtual void SetPresenting(bool bPresenting) = 0;
};

// Both functions need the Folders, the SettingsStore and InstallUi. They add Backend, Screen, Device,
// AudioSystem and Resources, and fill the FontLibrary. After a failure the engine is only good for being destroyed.

/// A window, the sound device and the desktop's browser.
Result<> InstallWindowBackend(Engine& engine, const ApplicationInfo& application);

/// The same fonts and drawing in memory, and sounds that follow game time. It needs no display and no sound device.
Result<> InstallHeadlessBackend(Engine& engine, const ApplicationInfo& application);

} // namespace engine
