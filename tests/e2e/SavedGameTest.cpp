#include "app/Application.h"
#include "board/KestrovanGame.h"
#include "engine/core/SceneManager.h"
#include "library/GameEventBuffer.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "library/saves/SaveWriter.h"
#include "shell/SaveSlots.h"
#include "shell/ScreenManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Plays the local side by taking the first option that moves the game on, until a move has been committed.
class OneMovePlayer final : public engine::Component {
public:
    // Polled by PlayOneMove to end its loop. Once set, it also stops FrameStep from choosing
    // further options.
    bool bCommitted = false;

private:
    KestrovanLib& GetLibrary() const { return GetEngine().GetServices().Get<KestrovanLib>(); }
    GameOptions& GetOptions() const { return GetEngine().GetServices().Get<GameOptions>(); }

    // The event buffer gets its engine, its update delegate and its handler before FrameStep first
    // pumps it. The options are sent again because the game has already started when PlayOneMove
    // adds this component, so an earlier list may have gone by unseen.
    void OnCreate() override {
        m_events.Init(GetEngine());
        m_events.SetUpdateDelegate(std::bind_front(&KestrovanLib::UpdateGame, &GetLibrary()));
        // The event's arguments are not needed: whatever the request holds, the answer is to
        // commit the move built up so far.
        m_events.RegisterEventHandler(GameEventID::CommitRequest, *this, [this](auto, auto&) { Commit(); });
        GetOptions().Initialize();
        GetOptions().ResendGameOptionsList();
    }

    void FrameStep() override {
        // Events come first, since a CommitRequest handled in this call sets bCommitted, and the
        // check below then keeps a further option from being selected in the same frame.
        m_events.Update();
        const auto options = GetOptions().GetOptions();
        // Putting a card back would undo a step instead of moving on, and taking it whenever it
        // came first could go back and forth until the frames run out.
        const auto choice = std::ranges::find_if(
            options, [](const GameOption& option) { return option.selectionHint != SelectionHint::PutBackCard; });
        if (bCommitted || choice == options.end())
            return;
        // Copied out before the selection, so that the test after it does not depend on the list
        // that `choice` points into.
        const SelectionHint hint = choice->selectionHint;
        GetOptions().SelectOptionByHint(hint);
        // Ending the turn is committed at once; after any other choice the commit waits for the
        // library's CommitRequest, which may take several selections and frames.
        if (hint == SelectionHint::EndTurn)
            Commit();
    }

    void Commit() {
        GetLibrary().CommitTemporaryMoveBuffer();
        bCommitted = true;
    }

    GameEventBuffer m_events;
};

/// One run of the client, which has opened the default game and then left it for a scene of the test's own.
class ClientRun {
public:
    /// Each builder of a scene takes a frame of its own, and the game scene waits for its sounds, a few a frame, so the
    /// run must outlast all of them.
    static constexpr int k_frames = 40;

    // The checks here are EXPECTs because a fatal assertion returns from its function, which a
    // constructor does not allow. A failed run therefore goes on into the lines below.
    explicit ClientRun(const std::filesystem::path& home)
        : m_application({.bHeadless = true, .frameLimit = k_frames}, GetFolders(home), m_log.MakeLog()) {
        EXPECT_TRUE(m_application.Run());
        engine::SceneManager& scenes = GetEngine().GetScenes();
        // Shows that the frame limit was long enough to reach the game scene before it is left
        // again.
        EXPECT_TRUE(scenes.IsLoaded(ToSceneName(ScreenId::InGameAlt)));
        // An empty scene takes the place of the game, so that the client's own game objects do not
        // answer the library while OneMovePlayer plays. The frame after the load lets the change
        // of scene happen before a test asks for the active scene.
        scenes.Register("Test", [](engine::Scene&) {});
        scenes.Load("Test");
        GetEngine().RunFrame(engine::ToMicroseconds(0.02));
    }
    // A destructor's body runs before the members are destroyed, so the log is read while the
    // application still stands.
    ~ClientRun() { EXPECT_THAT(m_log.GetErrors(), IsEmpty()); }

    engine::Engine& GetEngine() { return m_application.GetEngine(); }
    KestrovanLib& GetLibrary() { return GetEngine().GetServices().Get<KestrovanLib>(); }

    // Names the pair of files that the client saves into. It has to come before the move whose
    // save is wanted, and again in each new run, since the names belong to that run's
    // ScreenManager.
    void SaveInto(const SaveFiles& files) {
        ScreenManager::instance(GetEngine()).s_shortFilename = files.shortFile;
        ScreenManager::instance(GetEngine()).s_fullFilename = files.fullFile;
    }

    // Adds a new player to the active scene and steps the engine until it commits. The limit of
    // 1000 frames at 0.02 seconds is 20 seconds of game time; a game that offers nothing to choose
    // ends there and gives false instead of hanging the test.
    [[nodiscard]] bool PlayOneMove() {
        constexpr int k_frameLimit = 1000;
        auto& player = GetEngine().GetScenes().GetActiveScene().CreateObject("Player").AddComponent<OneMovePlayer>();
        for (int frame = 0; frame < k_frameLimit && !player.bCommitted; ++frame)
            GetEngine().RunFrame(engine::ToMicroseconds(0.02));
        return player.bCommitted;
    }

    // Gives the instance ids of the local player's hand. The tests compare whole vectors, so the
    // order of the cards counts as well as their ids.
    std::vector<std::int32_t> GetHand() {
        return GetLibrary().GetInstanceList(IdList::Hand, GetLibrary().GetLocalPlayerInstanceID());
    }

private:
    static engine::Folders GetFolders(const std::filesystem::path& home) {
        const std::filesystem::path program = test::StandIn::GetFile().parent_path();
        return {home, home / "config", program, program / "assets"};
    }

    // Declared before the application, which is given a log made from it: members are constructed
    // in this order and destroyed in reverse, so the captured log outlives its user.
    test::CapturedLog m_log;
    Application m_application;
};

TEST(SavedGame, AHeadlessRunInitialisesTheLibraryOnceOpensTheDefaultGameAndShutsDownOnce) {
    const test::TemporaryFolder home;
    test::StandIn standIn(standin::TestMode::Game);
    { const ClientRun run(home.GetPath()); }

    const std::vector<std::string> calls = standIn.TakeCalls();
    // More than five calls are required so that copying the first four stays in range and the last
    // call is a separate one.
    ASSERT_THAT(calls, testing::SizeIs(testing::Gt(5)));
    EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 4),
                ElementsAre(StartsWith("Initialize(\"" + (home / "Lua").string()), "SetSaveDataFunc(callback)",
                            "SetGameOptionsListener(null)", StartsWith("StartGame({1, 0, 0, 0, 0, 0}")));
    // The block above has ended the run, so the list covers a whole life of the client, including
    // its shutdown.
    EXPECT_EQ(std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("Initialize("); }), 1);
    EXPECT_EQ(calls.back(), "Shutdown()");
}

/// The names of the save files in the folder, in order.
std::vector<std::string> GetSaveFileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("Save"))
            names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no specified order, and ElementsAre compares by
    // position.
    std::ranges::sort(names);
    return names;
}

/// A run of the client from the command line, long enough for the library to save the game it opens: the game waits
/// for the set-up's pieces to fly to their places before the library goes on and saves.
engine::Result<> RunUntilSaved(const std::filesystem::path& home, test::CapturedLog& log, CommandLine commandLine) {
    // The command line is taken by value: the two fields set below replace the caller's, and the
    // rest, such as the default game, is kept. The application is destroyed on return, so callers
    // read the files of a finished run.
    const std::filesystem::path program = test::StandIn::GetFile().parent_path();
    commandLine.bHeadless = true;
    commandLine.frameLimit = 300;
    Application application(commandLine, engine::Folders{home, home / "config", program, program / "assets"},
                            log.MakeLog());
    return application.Run();
}

TEST(SavedGame, TheCommandLineGameIsSavedInASlotOfItsOwnAsItIsPlayedAndLeavesAPlayersGameInSlotOne) {
    const test::TemporaryFolder home;
    const test::StandIn standIn(standin::TestMode::Game);
    test::CapturedLog log;
    const SaveFiles playersGame = SaveFiles::ForSlot(home.GetPath(), 1);
    // Scenario 3 here and scenario 2 on the command line differ, so a summary read from the wrong
    // slot would show.
    ASSERT_TRUE(playersGame.Write(engine::AsBytes("the player's world"), {.scenario = 3}, engine::Flush::No));
    const engine::Bytes playersSummary = *engine::ReadFile(playersGame.shortFile);

    CommandLine commandLine;
    commandLine.defaultGame = {.side = EChooseSidesMethod::CREATORUS, .opponent = PlayerType::Bot, .scenario = 2};
    ASSERT_TRUE(RunUntilSaved(home.GetPath(), log, commandLine));

    const SaveFiles files = SaveFiles::ForSlot(home.GetPath(), SaveSlots::k_commandLineSlot);
    engine::Log reader = log.MakeLog();
    const std::optional<ShortSaveStruct> summary = files.ReadSummary(reader);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->scenario, 2u);
    EXPECT_TRUE(files.ReadWorldData(summary->savedDataSize));
    // The saved-game list reads slots 0 to 31, and the command line's game is in none of them.
    EXPECT_THAT(GetSaveFileNames(home.GetPath()),
                ElementsAre("Save1Full.dat", "Save1Short.dat", files.fullFile.filename().string(),
                            files.shortFile.filename().string()));
    // Both files of slot 1 are compared by content, since their names alone would not reveal that
    // they had been overwritten.
    EXPECT_EQ(*engine::ReadFile(playersGame.shortFile), playersSummary);
    EXPECT_EQ(engine::AsText(*engine::ReadFile(playersGame.fullFile)), "the player's world");
    EXPECT_THAT(log.GetErrors(), IsEmpty());
}

TEST(SavedGame, ResumeGoesOnWithTheGameThatTheLastRunLeftAndLeavingItStartsANewOne) {
    const test::TemporaryFolder home;
    test::StandIn standIn(standin::TestMode::Game);
    test::CapturedLog log;
    ASSERT_TRUE(RunUntilSaved(home.GetPath(), log, {}));
    const SaveFiles files = SaveFiles::ForSlot(home.GetPath(), SaveSlots::k_commandLineSlot);
    // Read before the second run, because that run may save into the same slot and replace what it
    // resumed from.
    const engine::Result<SavedGame> saved = files.ReadGame();
    ASSERT_TRUE(saved);
    // Drops the first run's calls, among them its StartGame, which would otherwise count against
    // the resumed run.
    standIn.TakeCalls();

    const std::filesystem::path program = test::StandIn::GetFile().parent_path();
    Application application({.bHeadless = true, .frameLimit = ClientRun::k_frames, .bResume = true},
                            engine::Folders{home.GetPath(), home / "config", program, program / "assets"},
                            log.MakeLog());
    ASSERT_TRUE(application.Run());
    engine::Engine& engine = application.GetEngine();
    ASSERT_NE(KestrovanGame::Find(engine), nullptr);
    // Reduces the calls to the names of those that begin a game, in order: "ResumeGame(buffer, 10,
    // 2)" becomes "ResumeGame", and other calls are left out.
    const auto startsOf = [](const std::vector<std::string>& calls) {
        std::vector<std::string> starts;
        for (const std::string& call : calls) {
            if (call.starts_with("StartGame(") || call.starts_with("ResumeGame("))
                starts.push_back(call.substr(0, call.find('(')));
        }
        return starts;
    };
    std::vector<std::string> calls = standIn.TakeCalls();
    // The list must hold exactly this one entry, so a default game started before or after the
    // resumed one would fail here.
    EXPECT_THAT(startsOf(calls), ElementsAre("ResumeGame"));
    EXPECT_THAT(calls, testing::Contains(fmt::format("ResumeGame(buffer, {}, {})", saved->worldData.size(),
                                                     saved->worldDataVersion)));

    // Leaving the resumed game must lead to a new default game and not to a second resume. The 20
    // frames give the change of scene time to happen.
    ScreenManager::instance(engine).GoToFrontEndScreens(false, 0, false);
    for (int frame = 0; frame < 20; ++frame)
        engine.RunFrame(engine::ToMicroseconds(0.02));
    EXPECT_THAT(startsOf(standIn.TakeCalls()), ElementsAre("StartGame"));
    EXPECT_THAT(standIn->TakeBreaches(), IsEmpty());
    EXPECT_THAT(log.GetErrors(), IsEmpty());
}

TEST(SavedGame, ResumeWithoutALeftGameSaysSoAndStartsNothing) {
    const test::TemporaryFolder home;
    test::StandIn standIn(standin::TestMode::Game);
    test::CapturedLog log;
    const std::filesystem::path program = test::StandIn::GetFile().parent_path();
    const SaveFiles files = SaveFiles::ForSlot(home.GetPath(), SaveSlots::k_commandLineSlot);
    // A game in a player's slot is not the command line's to resume, and one file of a slot is no game.
    ASSERT_TRUE(SaveFiles::ForSlot(home.GetPath(), 1).Write(engine::AsBytes("world"), {}, engine::Flush::No));
    // Writes just the full file of the command line's slot and leaves its short file out.
    ASSERT_TRUE(engine::WriteFile(files.fullFile, engine::AsBytes("world"), engine::Flush::No));
    Application application({.bHeadless = true, .frameLimit = ClientRun::k_frames, .bResume = true},
                            engine::Folders{home.GetPath(), home / "config", program, program / "assets"},
                            log.MakeLog());
    // Asked directly first, to check the message, and then through Run, which must fail as well.
    const engine::Result<> resumable = application.LoadGameToResume();
    ASSERT_FALSE(resumable);
    EXPECT_THAT(resumable.GetError().message, testing::HasSubstr("no game to resume"));
    const engine::Result<> run = application.Run();
    ASSERT_FALSE(run);
    // The list is empty altogether, so the failure comes before the library is even initialised.
    EXPECT_THAT(standIn.TakeCalls(), IsEmpty());
    EXPECT_TRUE(engine::FileExists(files.fullFile));
}

TEST(SavedGame, LeavingTheDefaultGameStartsTheNextOne) {
    const test::TemporaryFolder home;
    test::StandIn standIn(standin::TestMode::Game);
    test::CapturedLog log;
    const std::filesystem::path program = test::StandIn::GetFile().parent_path();
    Application application({.bHeadless = true, .frameLimit = ClientRun::k_frames},
                            engine::Folders{home.GetPath(), home / "config", program, program / "assets"},
                            log.MakeLog());
    ASSERT_TRUE(application.Run());
    engine::Engine& engine = application.GetEngine();
    // The handle, unlike a plain pointer, can be tested after its object is destroyed, which is
    // how the check below sees that the first game has gone.
    const engine::Handle<KestrovanGame> first = KestrovanGame::Find(engine);
    ASSERT_TRUE(first);
    standIn.TakeCalls();

    ScreenManager::instance(engine).GoToFrontEndScreens(false, 0, false);
    for (int frame = 0; frame < 20; ++frame)
        engine.RunFrame(engine::ToMicroseconds(0.02));
    EXPECT_FALSE(first) << "The first game's scene has gone.";
    ASSERT_NE(KestrovanGame::Find(engine), nullptr);
    const std::vector<std::string> calls = standIn.TakeCalls();
    // One new start and no new Initialize: the next game runs on the library that is already
    // initialised.
    EXPECT_EQ(std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("StartGame("); }), 1);
    EXPECT_EQ(std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("Initialize("); }), 0);
    EXPECT_THAT(log.GetErrors(), IsEmpty());
}

TEST(SavedGame, TheSameSeedDealsTheSameDefaultGame) {
    const test::TemporaryFolder home;
    const std::filesystem::path program = test::StandIn::GetFile().parent_path();
    const auto startOf = [&](std::uint64_t seed) {
        test::StandIn standIn(standin::TestMode::Game);
        test::CapturedLog log;
        Application application({.bHeadless = true, .frameLimit = ClientRun::k_frames, .randomSeed = seed},
                                engine::Folders{home.GetPath(), home / "config", program, program / "assets"},
                                log.MakeLog());
        EXPECT_TRUE(application.Run());
        const std::vector<std::string> calls = standIn.TakeCalls();
        const auto start =
            std::ranges::find_if(calls, [](const std::string& call) { return call.starts_with("StartGame("); });
        return start != calls.end() ? *start : std::string();
    };
    const std::string first = startOf(5);
    // Guards the comparison below: two runs that started no game would both give an empty string
    // and count as equal.
    EXPECT_THAT(first, testing::StartsWith("StartGame("));
    EXPECT_EQ(startOf(5), first);
    EXPECT_NE(startOf(6), first);
}

TEST(SavedGame, AGameSavedInOneRunResumesInTheNextAndSavesIntoItsSlotAgain) {
    const test::TemporaryFolder home;
    const SaveFiles files = SaveFiles::ForSlot(home.GetPath(), 1);
    std::vector<std::int32_t> savedHand;
    {
        const test::StandIn standIn(standin::TestMode::Game);
        ClientRun run(home.GetPath());
        // Set before the game starts, so that its saves go to slot 1 from the beginning.
        run.SaveInto(files);
        const AppPlayerData players[] = {{.id = k_firstOfflinePlayerID, .name = "Ann"},
                                         {.id = k_secondOfflinePlayerID, .playerType = PlayerType::Bot, .name = "Bot"}};
        run.GetLibrary().StartGame({.scenario = 1, .deckCount = 1}, players, 1);
        ASSERT_TRUE(run.PlayOneMove());
        savedHand = run.GetHand();
        // Nine cards less one or two played leave 8 or 7. A full hand of nine would mean that the
        // move had played nothing.
        ASSERT_THAT(savedHand, testing::SizeIs(testing::AnyOf(7, 8))) << "One or two of the nine cards are played.";
        EXPECT_THAT(standIn->TakeBreaches(), IsEmpty());
    }

    const test::StandIn standIn(standin::TestMode::Game);
    ClientRun run(home.GetPath());
    // Comes before either file is read, so that a save cut short cannot leave the summary and the
    // world data out of step.
    ASSERT_TRUE(files.CompleteInterruptedSave());
    const ShortSaveStruct summary = files.ReadSummary(run.GetEngine().GetLog()).value();
    EXPECT_EQ(summary.player1Name.GetText(), "Ann");
    // The short file holds the size and the version of the world data, so it is read first: the
    // size goes into this read and the version into ResumeGame.
    const engine::Bytes worldData = *files.ReadWorldData(summary.savedDataSize);
    run.GetLibrary().ResumeGame(worldData, summary.worldDataVersion);
    EXPECT_EQ(run.GetHand(), savedHand);

    run.SaveInto(files);
    ASSERT_TRUE(run.PlayOneMove());
    // The writer may still be at work when the move is committed, so it is drained before the file
    // is read and compared.
    SaveWriter::Drain(run.GetEngine());
    // The file must differ from the data that was resumed, which shows that the second move was
    // saved into the same slot.
    EXPECT_NE(*engine::ReadFile(files.fullFile), worldData);
    EXPECT_THAT(standIn->TakeBreaches(), IsEmpty());
}

} // namespace
} // namespace kestrovan
