#include "tests/player/WholeGame.h"

#include "app/Application.h"
#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "engine/backend/Backend.h"
#include "engine/storage/SettingsStore.h"
#include "library/GameOptions.h"
#include "tests/player/BoardCheck.h"
#include "tests/player/ScreenWidgets.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>

#include <chrono>
#include <sstream>

namespace player {
namespace {

using kestrovan::KestrovanGame;

/// The player has chosen the fastest animations.
constexpr int k_fastestAnimations = 2;

/// Takes a picture of the first frame that shows each stage of a game.
class Photographer {
public:
    Photographer(engine::Engine& engine, std::filesystem::path folder, std::string prefix, std::uint64_t seed)
        : m_engine(engine), m_folder(std::move(folder)), m_prefix(std::move(prefix)), m_seed(seed) {}

    // Called once a frame. A stage's flag is set only when its picture was saved, so a failed one
    // is tried again in the next frame that shows the stage.
    void OnFrame(const Player& player) {
        KestrovanGame* game = KestrovanGame::Find(m_engine);
        if (!game || !game->IsInitialized())
            return;
        const PlayerCounts& counts = player.GetCounts();
        // The count starts once the game is initialized and runs on past the limit, so equality
        // takes this picture exactly once, without a second try.
        if (++m_setupFrames == k_setupFrames)
            Take("setup");
        // The counts are frames for each overlay by name; a sum above zero means that some overlay
        // has been shown.
        const int overlayFrames = [&] {
            int sum = 0;
            for (const auto& [name, frames] : counts.overlays)
                sum += frames;
            return sum;
        }();
        if (overlayFrames > 0 && !m_bOverlay)
            m_bOverlay = Take("overlay");
        if (!counts.popups.empty() && !m_bPopup)
            m_bPopup = Take("popup");
        if (!m_bMagnify && IsMagnifiedCardAtRest(m_engine))
            m_bMagnify = Take("magnify");
        // A zoomed map alone is not enough: the player must also have panned.
        if (!m_bZoomed && counts.pans > 0 && IsMapZoomedIn(m_engine))
            m_bZoomed = Take("zoomed");
        if (player.IsGameOver() && !m_bGameOver)
            m_bGameOver = Take("game-over");
        // One picture for each stalled seed, since games of one kind share the others' names.
        if (!player.GetStall().empty())
            Take(fmt::format("stall-seed-{}", m_seed));
    }

private:
    /// The set-up's pieces have flown to their places by then.
    static constexpr int k_setupFrames = 240;

    // The folder is made on the first picture, and making it again does no harm, so a game without
    // pictures leaves none behind.
    bool Take(std::string_view stage) {
        std::filesystem::create_directories(m_folder);
        return static_cast<bool>(m_engine.GetServices().Get<engine::Backend>().SaveScreenshot(
            m_folder / fmt::format("{}-{}.png", m_prefix, stage)));
    }

    engine::Engine& m_engine;
    std::filesystem::path m_folder;
    std::string m_prefix;
    std::uint64_t m_seed;
    int m_setupFrames = 0;
    bool m_bOverlay = false;
    bool m_bPopup = false;
    bool m_bMagnify = false;
    bool m_bZoomed = false;
    bool m_bGameOver = false;
};

/// Whether the board's pieces stand where they go: nothing flies or waits to fly, and the operations overlays, which
/// show the board's own counters in their rows, are closed.
bool IsBoardSettled(engine::Engine& engine) {
    const KestrovanGame* game = KestrovanGame::Find(engine);
    if (!game)
        return false;
    const auto& jihadist = game->GetOperationsOverlayJihadist();
    const auto& us = game->GetOperationsOverlayUS();
    const auto& animations = game->GetAnimationManager();
    return !(jihadist && jihadist->IsOverlayActive()) && !(us && us->IsOverlayActive()) &&
           !(animations && (animations->GetRunningCount() > 0 || animations->GetQueuedCount() > 0));
}

/// A window's size comes from the settings, which the client reads as it starts.
void SetWindowSize(const std::filesystem::path& settingsFile, WindowSize size) {
    // The game's own log does not exist yet, so this one drops its lines.
    engine::Log log([](engine::LogLevel, std::string_view) {});
    engine::SettingsStore settings(settingsFile, log);
    settings.SetInt("Screen_Width", size.width);
    settings.SetInt("Screen_Height", size.height);
    settings.Save();
}

} // namespace

// Reads the seed as digits of mixed base: side, then opponent, then scenario. Seed 9 gives 9 % 2 =
// 1, the jihadist side; 9 / 2 % 3 = 1, the AI; and 9 / 6 % 4 + 1 = 2, the second scenario. Any 24
// seeds in a row that start at a multiple of 24 cover each combination once.
kestrovan::DefaultGame ChooseGame(std::uint64_t seed) {
    using kestrovan::PlayerType;
    constexpr PlayerType k_opponents[] = {PlayerType::Bot, PlayerType::AI, PlayerType::Human};
    return {.side = seed % 2 == 0 ? kestrovan::EChooseSidesMethod::CREATORUS
                                  : kestrovan::EChooseSidesMethod::CREATORJIHADIST,
            .opponent = k_opponents[seed / 2 % 3],
            .scenario = static_cast<std::uint32_t>(seed / 6 % 4 + 1)};
}

// The seed is not part of the name, so seeds 1 and 25 both give "jihadist-bot-1".
std::string NameGame(const kestrovan::DefaultGame& game) {
    const char* side = game.side == kestrovan::EChooseSidesMethod::CREATORUS ? "us" : "jihadist";
    const char* opponent = [&] {
        switch (game.opponent) {
        case kestrovan::PlayerType::Bot: return "bot";
        case kestrovan::PlayerType::AI: return "ai";
        default: return "hot-seat";
        }
    }();
    return fmt::format("{}-{}-{}", side, opponent, game.scenario);
}

std::string GameOutcome::Describe(const WholeGame& game) const {
    std::ostringstream text;
    text << NameGame(game.game) << " seed " << game.seed << ": "
         << (bOver      ? "game over"
             : bStopped ? "stopped"
                        : "not over")
         << " after " << frames << " frames";
    // A stall has its own description, so the last screen is printed only for a game that neither
    // stalled, ended nor was stopped.
    if (!stall.empty())
        text << "\n  stall: " << stall;
    else if (!bOver && !bStopped)
        text << "\n  at the end: " << lastScreen;
    for (const auto& [prompt, count] : counts.deadEnds)
        text << "\n  nothing but Undo " << count << " times under \"" << prompt << '"';
    if (!deadEnd.empty())
        text << "\n  the first time: " << deadEnd;
    for (const auto& [country, count] : counts.tooltipMisses)
        text << "\n  no readable tooltip on " << country << ' ' << count << " times";
    for (const std::string& breach : breaches)
        text << "\n  breach: " << breach;
    for (const std::string& mismatch : mismatches)
        text << "\n  mismatch: " << mismatch;
    for (const std::string& error : errors)
        text << "\n  error: " << error;
    return text.str();
}

GameOutcome PlayWholeGame(const WholeGame& wholeGame) {
    // Declared before the application, so that the folder outlives it. The variables must be set
    // before Locate looks for the folders, and they belong to the whole process, so two games must
    // not overlap in one process.
    const test::TemporaryFolder home;
    const test::ScopedEnvironment environment[]{{"XDG_DATA_HOME", home / "data"}, {"XDG_CONFIG_HOME", home / "config"}};
    const engine::Result<engine::Folders> folders = engine::Folders::Locate("kestrovan");
    // Written before the application is built, because the client reads the size as it starts.
    if (folders)
        SetWindowSize(folders->config / "settings.txt", wholeGame.windowSize);
    test::StandIn standIn(standin::TestMode::Game);
    GameOutcome outcome;
    kestrovan::CommandLine commandLine{.bHeadless = !wholeGame.bWindow, .frameLimit = wholeGame.frameLimit};
    commandLine.defaultGame = wholeGame.game;
    commandLine.defaultGame.seed = static_cast<std::uint32_t>(wholeGame.seed);
    // The client's own chances too, such as which of a sound's clips plays, so that a seed replays its game frame for
    // frame.
    commandLine.randomSeed = wholeGame.seed;
    // The sink writes into outcome from inside the application, which is why outcome is declared
    // first. Only lines of level Error are kept, and a single one makes the game unclean.
    engine::Log log([&outcome](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            outcome.errors.emplace_back(line);
    });
    kestrovan::Application application(std::move(commandLine), *folders, std::move(log));
    engine::Engine& engine = application.GetEngine();

    PlayerSettings settings = wholeGame.settings;
    // These two replace whatever the caller put into the settings, so that the player's choices
    // follow the game's seed and its events take the path that suits the window.
    settings.seed = wholeGame.seed;
    settings.bThroughSdlQueue = wholeGame.bWindow;
    // The player and the checks below run at the end of each frame, after the client's own work.
    std::chrono::steady_clock::time_point harnessStart;
    // Added before the player and the checks, because the time that onHarnessTime gets is measured
    // from here.
    const engine::Subscription harness = engine.GetPhase(engine::FramePhase::End).Add([&harnessStart] {
        harnessStart = std::chrono::steady_clock::now();
    });
    Player player(engine, settings);
    std::optional<Photographer> photographer;
    if (wholeGame.screenshotFolder)
        photographer.emplace(engine, *wholeGame.screenshotFolder, NameGame(wholeGame.game), wholeGame.seed);
    // Nobody watches a headless game: only its screenshots are drawn, unless every frame is asked for.
    const engine::Subscription quiet = engine.GetPhase(engine::FramePhase::Begin).Add([&engine, &wholeGame] {
        // Both values are set again at the beginning of each frame, so a change made during a
        // frame does not last into the next.
        engine.GetServices().Get<engine::Backend>().SetPresenting(wholeGame.bWindow || wholeGame.bDrawEveryFrame);
        engine.GetServices().Get<engine::SettingsStore>().SetInt(kestrovan::KestrovanAnimationManager::k_speedSetting,
                                                                 k_fastestAnimations);
    });
    // Remembers a commit over the frames until the board can be compared. Several commits before
    // that moment lead to one comparison.
    bool bCommitted = false;
    const engine::Subscription watch = engine.GetPhase(engine::FramePhase::End).Add([&] {
        // The calls are taken in every frame, whether or not a commit is already waiting for its
        // comparison.
        for (const std::string& call : standIn.TakeCalls())
            bCommitted = bCommitted || call.starts_with("CommitTemporaryMoveBuffer");
        // After a commit the board has caught up once the next decision is offered and its pieces have settled.
        if (bCommitted && engine.GetServices().Get<kestrovan::GameOptions>().GetOptionCount() > 0 &&
            IsBoardSettled(engine)) {
            // Cleared first, so that one commit is compared once and not in every settled frame
            // after it.
            bCommitted = false;
            for (std::string& mismatch : CompareBoardWithLibrary(engine))
                outcome.mismatches.push_back(
                    fmt::format("frame {}: {}", engine.GetClock().GetFrameCount(), std::move(mismatch)));
        }
        for (std::string& breach : standIn->TakeBreaches())
            outcome.breaches.push_back(std::move(breach));
        if (photographer)
            photographer->OnFrame(player);
        // The end of the game and a stall go before shouldStop, so a game that ends in the frame
        // of a stop request is still reported as over.
        if (player.IsGameOver() || !player.GetStall().empty())
            engine.RequestQuit();
        else if (wholeGame.shouldStop && wholeGame.shouldStop()) {
            outcome.bStopped = true;
            engine.RequestQuit();
        }
        // Read last, so that the measured span takes in the comparison and the pictures but not
        // this callback itself.
        if (wholeGame.onHarnessTime)
            wholeGame.onHarnessTime(std::chrono::steady_clock::now() - harnessStart);
    });
    if (wholeGame.onStart)
        wholeGame.onStart(engine);
    // Returns only when the game has ended. A failed run becomes an error, so the outcome cannot
    // count as clean.
    if (engine::Result<> run = application.Run(); !run)
        outcome.errors.push_back(run.GetError().message);
    // The callbacks refer to locals that are destroyed before the application, so the engine must
    // not keep them.
    engine.GetPhase(engine::FramePhase::End).Remove(watch);
    engine.GetPhase(engine::FramePhase::Begin).Remove(quiet);
    engine.GetPhase(engine::FramePhase::End).Remove(harness);
    outcome.bOver = player.IsGameOver();
    outcome.frames = engine.GetClock().GetFrameCount();
    outcome.stall = player.GetStall();
    outcome.deadEnd = player.GetFirstDeadEnd();
    // Describes the live screen, so it has to be read while the application still exists.
    if (!outcome.bOver && !outcome.bStopped)
        outcome.lastScreen = player.DescribeScreen();
    outcome.counts = player.GetCounts();
    return outcome;
}

} // namespace player
