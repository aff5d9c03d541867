#pragma once

#include "engine/core/Result.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Engine;

enum class Platform { Desktop, Android, Ios };

/// The service that tells what the application runs on, and asks the system around it for things.
class Device {
public:
    /// Shows an address that has been checked.
    using Browser = std::function<Result<>(const std::string& address)>;

    /// Only a test names a platform other than the desktop.
    Device(Engine& engine, std::string applicationVersion, Browser browser, Platform platform = Platform::Desktop)
        : m_engine(engine), m_applicationVersion(std::move(applicationVersion)), m_browser(std::move(browser)),
          m_platform(platform) {}

    Platform GetPlatform() const { return m_platform; }
    const std::string& GetApplicationVersion() const { return m_applicationVersion; }
    /// At least 1.
    static int GetProcessorCount();

    /// The application ends after this frame.
    void Quit();

    /// Opens only "https://" addresses. A refusal or a failure is logged, and gives false.
    bool OpenWebPage(const std::string& address);

private:
    Engine& m_engine;
    std::string m_applicationVersion;
    Browser m_browser;
    Platform m_platform;
};

} // namespace engine
