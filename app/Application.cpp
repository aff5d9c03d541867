#include "app/Application.h"

#include "app/Scenes.h"
#include "engine/storage/SettingsStore.h"
#include "library/LibraryServices.h"

#include <chrono>
#include <random>
#include <thread>

namespace kestrovan {
namespace {

constexpr std::chrono::microseconds k_frameTime{16'667};
constexpr std::string_view k_assetsFolderSetting = "Paths_Assets";

} // namespace

Application::Application(CommandLine commandLine, engine::Folders folders, engine::Log log)
    : m_commandLine(commandLine), m_engine(std::move(log), std::random_device{}()) {
    InstallStorage(std::move(folders));
    InstallRulesLibrary();
    RegisterScenes(m_engine.GetScenes());
    LoadFirstScene(m_engine.GetScenes());
}

void Application::Run() {
    while (!IsFinished()) {
        m_engine.RunFrame(k_frameTime.count());
        if (!m_commandLine.frameLimit)
            std::this_thread::sleep_for(k_frameTime);
    }
}

void Application::InstallStorage(engine::Folders folders) {
    engine::Services& services = m_engine.GetServices();
    const auto& settings = services.Emplace<engine::SettingsStore>(folders.config / "settings.txt", m_engine.GetLog());
    if (const std::string assets = settings.GetString(k_assetsFolderSetting); !assets.empty())
        folders.assets = assets;
    services.Emplace<engine::Folders>(std::move(folders));
}

void Application::InstallRulesLibrary() {
    const engine::Services& services = m_engine.GetServices();
    InstallLibraryServices(
        m_engine, ChooseLibraryFile(services.Get<engine::Folders>().program, services.Get<engine::SettingsStore>()));
}

bool Application::IsFinished() const {
    const std::optional<std::uint64_t> limit = m_commandLine.frameLimit;
    return m_engine.IsQuitRequested() || (limit && m_engine.GetClock().GetFrameCount() >= *limit);
}

} // namespace kestrovan
