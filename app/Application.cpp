#include "app/Application.h"

#include "app/FramePacer.h"
#include "app/Scenes.h"
#include "engine/backend/Backend.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/InstallUi.h"
#include "library/LibraryServices.h"
#include "library/saves/SaveFiles.h"
#include "library/saves/SaveQueue.h"
#include "library/saves/SaveWriter.h"
#include "shell/SaveSlots.h"
#include "shell/ScreenManager.h"
#include "tutorials/start/TutorialStart.h"

#include <algorithm>
#include <random>

namespace kestrovan {
namespace {

constexpr engine::Microseconds k_headlessFrameTime = 16'667;
/// An idle window still runs a frame this often, for what no task and no input announces, such as a move that the
/// library has made meanwhile. Its game time is that of the longest frame, so none is lost.
constexpr engine::Microseconds k_longestIdleWait = engine::Clock::k_longestFrame;
constexpr std::string_view k_assetsFolderSetting = "Paths_Assets";

} // namespace

Application::Application(CommandLine commandLine, engine::Folders folders, engine::Log log)
    : m_commandLine(std::move(commandLine)),
      m_engine(std::move(log), m_commandLine.randomSeed.value_or(std::random_device{}())) {
    InstallStorage(std::move(folders));
    engine::InstallUi(m_engine);
    m_engine.GetServices().Emplace<DefaultGame>(m_commandLine.defaultGame);
    if (const std::optional<std::int32_t> tutorial = m_commandLine.tutorial)
        m_engine.GetServices().Emplace<StartUpGame>(
            [number = *tutorial](engine::Engine& engine) { TutorialStart::StartTutorial(engine, number); });
}

engine::Result<> Application::LoadGameToResume() {
    if (!m_commandLine.bResume || m_bGameToResumeLoaded)
        return {};
    SaveWriter::Drain(m_engine);
    const SaveFiles files =
        SaveFiles::ForSlot(m_engine.GetServices().Get<engine::Folders>().data, SaveSlots::k_commandLineSlot);
    engine::Result<SavedGame> saved = files.ReadGame();
    if (!saved)
        return engine::Error{fmt::format("There is no game to resume ({}). A run without --resume starts one.",
                                         saved.GetError().message)};
    m_engine.GetServices().Get<DefaultGame>().resumed = std::move(*saved);
    m_bGameToResumeLoaded = true;
    return {};
}

engine::Result<> Application::Run() {
    // A game that cannot be resumed starts nothing, not even a window.
    if (engine::Result<> loaded = LoadGameToResume(); !loaded)
        return loaded;
    if (engine::Result<> installed = InstallBackend(); !installed)
        return installed;
    const std::uint64_t seed = m_engine.GetRandom().GetSeed();
    m_engine.GetLog().Info("The random seed is {}; --seed {} repeats the run.", seed, seed);
    InstallRulesLibrary();
    RegisterScenes(m_engine.GetScenes());
    LoadFirstScene(m_engine.GetScenes());

    auto& backend = m_engine.GetServices().Get<engine::Backend>();
    RunFrames(backend);
    engine::Result<> outcome =
        m_commandLine.screenshotFile ? backend.SaveScreenshot(*m_commandLine.screenshotFile) : engine::Result<>();
    // A script that runs the client must see a start that went no further, although the user saw its message.
    if (const std::optional<std::string>& failure = m_engine.GetFailure(); failure && outcome)
        outcome = engine::Error{*failure};
    return outcome;
}

void Application::InstallStorage(engine::Folders folders) {
    // A crash in the middle of a write leaves its temporary file, which nothing else would ever remove.
    for (const std::filesystem::path& writable : {folders.data, folders.config})
        engine::RemoveStaleTemporaryFiles(writable);
    engine::Services& services = m_engine.GetServices();
    const auto& settings = services.Emplace<engine::SettingsStore>(folders.config / "settings.txt", m_engine.GetLog());
    if (const std::string assets = settings.GetString(k_assetsFolderSetting); !assets.empty())
        folders.assets = assets;
    services.Emplace<engine::Folders>(std::move(folders));
}

engine::Result<> Application::InstallBackend() {
    const engine::ApplicationInfo info{.title = "Kestrovan", .version = KESTROVAN_VERSION};
    return m_commandLine.bHeadless ? engine::InstallHeadlessBackend(m_engine, info)
                                   : engine::InstallWindowBackend(m_engine, info);
}

void Application::InstallRulesLibrary() {
    const engine::Services& services = m_engine.GetServices();
    InstallLibraryServices(
        m_engine, ChooseLibraryFile(services.Get<engine::Folders>().program, services.Get<engine::SettingsStore>()));
}

void Application::RunFrames(engine::Backend& backend) {
    // A headless run is the same every time with the same seed, and one with a frame limit has nobody to wait for.
    const bool bPaced = !m_commandLine.bHeadless || !m_commandLine.frameLimit;
    FramePacer pacer;
    while (!IsFinished()) {
        const engine::Microseconds elapsed = pacer.WaitForNextFrame(bPaced ? backend.GetFrameInterval() : 0);
        m_engine.RunFrame(m_commandLine.bHeadless ? k_headlessFrameTime : elapsed);
        // A headless run keeps its fixed frame time, and so does not wait in idle frames either.
        if (!m_commandLine.bHeadless && backend.IsIdle() && !IsWorkInProgress()) {
            ++m_inputWaits;
            backend.WaitForInput(std::min(k_longestIdleWait, m_engine.GetTimeToNextTask().value_or(k_longestIdleWait)));
        }
    }
}

bool Application::IsWorkInProgress() {
    // What waits for a load checks once a frame, and would otherwise sleep for up to a quarter of a second after each
    // step of it, as the first scene's script copy did after each file.
    const auto* resources = m_engine.GetServices().Find<engine::Resources>();
    // A save's outcome is told in a frame, and a failed one must not wait for the player to move the mouse.
    auto* saves = m_engine.GetServices().Find<SaveQueue>();
    return (resources && resources->HasPendingRequests()) || m_engine.GetScenes().HasLoadsUnderWay() ||
           (saves && saves->HasPendingSaves());
}

bool Application::IsFinished() const {
    const std::optional<std::uint64_t> limit = m_commandLine.frameLimit;
    return m_engine.IsQuitRequested() || (limit && m_engine.GetClock().GetFrameCount() >= *limit);
}

} // namespace kestrovan
