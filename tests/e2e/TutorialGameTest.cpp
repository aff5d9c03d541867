#include "app/Application.h"
#include "board/KestrovanGame.h"
#include "board/TutorialRunner.h"
#include "engine/core/SceneManager.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "library/saves/SaveWriter.h"
#include "shell/SaveSlots.h"
#include "shell/ScreenManager.h"
#include "tests/player/WholeGame.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::IsEmpty;

/// A runner that waits on nothing and hides nothing.
class IdleRunner final : public TutorialRunner {
public:
    bool IsCompleted() const override { return false; }
    void SetupStep() override {}
    void Advance() override {}
    bool PauseSimulation() const override { return false; }
    void Update(float) override {}
    void OnOptionSelected() override {}
    void OnConfirmPressed() override {}
    void HandleTutorialEvent(GameEventID, std::span<const std::byte>, GameEventFeedback&) override {}
};

/// Counts the runners that the controller asks for.
class CountingRunnerSource final : public engine::Component, public TutorialRunnerSource {
public:
    std::unique_ptr<TutorialRunner> CreateTutorialRunner(KestrovanGame&) override {
        ++m_asked;
        return std::make_unique<IdleRunner>();
    }

    /// Registers one that lasts across the scenes of the run, in place of the client's own.
    static CountingRunnerSource& Register(engine::Engine& engine) {
        if (auto* registered = dynamic_cast<engine::Component*>(engine.GetInstances().Find<TutorialRunnerSource>()))
            registered->GetObject().DestroyNow();
        engine::SceneObject& object = engine.GetScenes().GetActiveScene().CreateObject("Runner Source");
        engine.GetScenes().KeepAcrossLoads(object);
        auto& source = object.AddComponent<CountingRunnerSource>();
        engine.GetInstances().Register<TutorialRunnerSource>(source);
        return source;
    }

    int m_asked = 0;
};

bool HasHiddenOption(engine::Engine& engine) {
    return std::ranges::any_of(engine.GetServices().Get<GameOptions>().GetOptions(),
                               [](const GameOption& option) { return option.isHidden; });
}

std::vector<std::string> StartsOf(const std::vector<std::string>& calls) {
    std::vector<std::string> starts;
    for (const std::string& call : calls) {
        for (const std::string_view start : {"StartGame(", "StartTutorial(", "ResumeGame("}) {
            if (call.starts_with(start))
                starts.emplace_back(start.substr(0, start.size() - 1));
        }
    }
    return starts;
}

/// A headless run of the client with `--tutorial`, which lasts until the library has saved the tutorial's game.
class TutorialRun {
public:
    static constexpr std::uint64_t k_frameLimit = 1000;

    TutorialRun(const std::filesystem::path& home, std::int32_t tutorial)
        : m_application({.bHeadless = true, .frameLimit = 1, .tutorial = tutorial}, GetFolders(home), m_log.MakeLog()),
          m_slot(SaveFiles::ForSlot(home, SaveSlots::GetTutorialSlot())) {
        EXPECT_TRUE(m_application.Run());
        m_source = &CountingRunnerSource::Register(GetEngine());
    }
    ~TutorialRun() { EXPECT_THAT(m_log.GetErrors(), IsEmpty()); }

    engine::Engine& GetEngine() { return m_application.GetEngine(); }
    KestrovanLib& GetLibrary() { return GetEngine().GetServices().Get<KestrovanLib>(); }
    int GetRunnersAskedFor() const { return m_source->m_asked; }

    /// Runs frames until the condition holds, and says whether an option was hidden on the way.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, bool& bHidden) {
        for (std::uint64_t frame = 0; frame < k_frameLimit; ++frame) {
            GetEngine().RunFrame(engine::ToMicroseconds(0.02));
            bHidden = bHidden || HasHiddenOption(GetEngine());
            if (condition())
                return true;
        }
        return false;
    }
    [[nodiscard]] bool RunUntilSaved() {
        bool bHidden = false;
        // The saves are written by a worker: waiting for them each frame makes the frame of the first save on disk
        // the frame it was made, however busy the machine.
        return RunUntil(
            [&] {
                SaveWriter::Drain(GetEngine());
                return std::filesystem::exists(m_slot.shortFile) && std::filesystem::exists(m_slot.fullFile);
            },
            bHidden);
    }

    const SaveFiles& GetSlot() const { return m_slot; }

private:
    static engine::Folders GetFolders(const std::filesystem::path& home) {
        const std::filesystem::path program = test::StandIn::GetFile().parent_path();
        return {home, home / "config", program, program / "assets"};
    }

    test::CapturedLog m_log;
    Application m_application;
    SaveFiles m_slot;
    CountingRunnerSource* m_source = nullptr;
};

TEST(TutorialGame, EachTutorialStartsItsGameInItsSlotWithARunnerAndNoDefaultGame) {
    for (const std::int32_t tutorial : {0, 1, 2, 3, 13}) {
        SCOPED_TRACE(tutorial);
        const test::TemporaryFolder home;
        test::StandIn standIn(standin::TestMode::Game);
        TutorialRun run(home.GetPath(), tutorial);
        ASSERT_TRUE(run.RunUntilSaved());
        EXPECT_TRUE(run.GetLibrary().GetIsTutorialGame());
        EXPECT_EQ(run.GetRunnersAskedFor(), 1);
        ASSERT_NE(KestrovanGame::Find(run.GetEngine()), nullptr);
        EXPECT_TRUE(KestrovanGame::Find(run.GetEngine())->IsTutorialRunning());
        EXPECT_THAT(StartsOf(standIn.TakeCalls()), testing::ElementsAre("StartTutorial"));
        EXPECT_THAT(standIn->TakeBreaches(), IsEmpty());
    }
}

/// The step reached is not saved, so a tutorial game that is resumed plays as an ordinary one, whichever run resumes
/// it.
TEST(TutorialGame, AResumedTutorialGamePlaysAsAnOrdinaryOneInTheSameRun) {
    const test::TemporaryFolder home;
    test::StandIn standIn(standin::TestMode::Game);
    TutorialRun run(home.GetPath(), 2);
    ASSERT_TRUE(run.RunUntilSaved());
    ASSERT_EQ(run.GetRunnersAskedFor(), 1);
    engine::Result<SavedGame> saved = run.GetSlot().ReadGame();
    ASSERT_TRUE(saved);
    standIn.TakeCalls();

    run.GetEngine().GetServices().Get<DefaultGame>().resumed = std::move(*saved);
    ScreenManager::instance(run.GetEngine()).GoToFrontEndScreens(false, 0, false);
    bool bHidden = false;
    ASSERT_TRUE(run.RunUntil([&] { return !StartsOf(standIn.TakeCalls()).empty(); }, bHidden));
    EXPECT_TRUE(run.GetLibrary().GetIsTutorialGame());
    // Long enough for the resumed game's set-up to end and the opponent to move.
    std::ignore = run.RunUntil([] { return false; }, bHidden);
    EXPECT_FALSE(bHidden);
    EXPECT_EQ(run.GetRunnersAskedFor(), 1);
    EXPECT_FALSE(KestrovanGame::Find(run.GetEngine())->IsTutorialRunning());
    EXPECT_THAT(standIn->TakeBreaches(), IsEmpty());
}

TEST(TutorialGame, AResumedTutorialGamePlaysAsAnOrdinaryOneInANewRunUntilTurnTwo) {
    const test::TemporaryFolder home;
    engine::Result<SavedGame> saved = engine::Error{"not saved"};
    {
        test::StandIn standIn(standin::TestMode::Game);
        TutorialRun run(home.GetPath(), 2);
        ASSERT_TRUE(run.RunUntilSaved());
        saved = run.GetSlot().ReadGame();
    }
    ASSERT_TRUE(saved);

    player::WholeGame game{.game = {.side = EChooseSidesMethod::CREATORUS, .resumed = std::move(*saved)}};
    engine::Engine* client = nullptr;
    // Read while the client runs: the source goes with the client's scenes when the game ends.
    int runnersAskedFor = -1;
    CountingRunnerSource* source = nullptr;
    bool bHidden = false;
    bool bTutorial = false;
    game.onStart = [&](engine::Engine& engine) {
        client = &engine;
        source = &CountingRunnerSource::Register(engine);
    };
    game.shouldStop = [&] {
        KestrovanLib& library = client->GetServices().Get<KestrovanLib>();
        bHidden = bHidden || HasHiddenOption(*client);
        bTutorial = bTutorial || library.GetIsTutorialGame();
        runnersAskedFor = source->m_asked;
        return library.GetInstanceData<GameData::WorldData>().turnNumber >= 2;
    };
    game.frameLimit = 60'000;
    const player::GameOutcome outcome = player::PlayWholeGame(game);
    EXPECT_TRUE(outcome.bStopped) << outcome.Describe(game);
    EXPECT_THAT(outcome.breaches, IsEmpty());
    EXPECT_THAT(outcome.errors, IsEmpty());
    EXPECT_TRUE(outcome.stall.empty()) << outcome.stall;
    EXPECT_EQ(runnersAskedFor, 0);
    EXPECT_FALSE(bHidden);
    EXPECT_TRUE(bTutorial);
}

} // namespace
} // namespace kestrovan
