#include "engine/device/Device.h"
#include "engine/storage/Folders.h"
#include "library/startup/DebugStart.h"
#include "library/startup/InitializeKestrovanLib.h"
#include "library/startup/LibraryLifetime.h"
#include "tests/library/LibraryFixture.h"

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Calls the library as late as a component can.
struct LastCaller : engine::Component {
    // Makes a library call during teardown, which is valid only as long as the library has not
    // been shut down yet.
    void OnTeardown() override { GetEngine().GetServices().Get<KestrovanLib>().ExitCurrentGame(); }
};

class LibraryStartup : public testing::Test {
protected:
    /// Shows which key each name came from.
    static std::string Localize(std::string_view markup) {
        // Drops the first two characters and the last one, so a markup of 16 characters leaves a
        // key of 13. The markup must have at least three characters.
        return "[" + std::string(markup.substr(2, markup.size() - 3)) + "]";
    }

    LibraryStartup() {
        // The two folders differ so that the path in the Initialize call tells which of them the
        // scripts came from.
        m_engine->GetServices().Emplace<engine::Folders>(engine::Folders{.data = "/data", .assets = "/assets"});
        InstallLibraryServices(*m_engine, test::StandIn::GetFile());
    }

    void Start() { InitializeKestrovanLib::Build(m_engine->GetScenes().GetActiveScene()); }

    // The count depends on the machine, so the expected calls and log lines are put together at
    // run time.
    const std::string m_processors = std::to_string(engine::Device::GetProcessorCount());
    // Declared before the engine and so destroyed after it, which lets it record what the engine
    // calls on its way out.
    test::StandIn m_standIn;
    // Optional, so that a test can destroy the engine in its body and then check the calls this
    // made.
    std::optional<test::TestEngine> m_engine{std::in_place};
};

TEST_F(LibraryStartup, PointsTheLibraryAtTheInstalledScriptsAndLogsEachStep) {
    Start();

    EXPECT_THAT(m_standIn.TakeCalls(), ElementsAre("Initialize(\"/data/Lua\", " + m_processors + ")",
                                                   "SetSaveDataFunc(callback)", "SetGameOptionsListener(null)"));
    EXPECT_THAT(m_engine->GetLines(), ElementsAre("Initializing KestrovanLib...", "        dataPath = /data/Lua",
                                                  "        processorCount = " + m_processors,
                                                  "    KestrovanLib.Initialize:", "    KestrovanLib.SetSaveDataFunc:",
                                                  "    KestrovanLib.SetGameOptionsListener:", "Initialized"));
}

TEST_F(LibraryStartup, TheDebugStartBeginsADefaultGameOnThePackagedScripts) {
    DebugStart::InitializeKestrovanLib(*m_engine);
    DebugStart::StartGame(*m_engine, Localize);
    // The engine has to go before the calls are taken, or the closing Shutdown() would be missing
    // from them.
    m_engine.reset();

    // This test sets no seed, so the last argument of StartGame is left open by comparing only the
    // beginning.
    EXPECT_THAT(
        m_standIn.TakeCalls(),
        ElementsAre("Initialize(\"/assets/Lua\", " + m_processors + ")", "SetGameOptionsListener(null)",
                    "SetDebugFunction(callback)",
                    StartsWith("StartGame({1, 0, 0, 0, 0, 0}, [{123, 1, 1, 0, 0, 0, 0, 0, 0, \"[Key_PlayerYou]\"}, "
                               "{456, 2, 2, 0, 0, 2, 1, 0, 0, \"[Key_PlayerAI]\"}], "),
                    "Shutdown()"));
}

TEST_F(LibraryStartup, TheDebugStartPlaysTheChosenDefaultGame) {
    struct Case {
        DefaultGame game;
        std::string expected;
    };
    // The chosen seed is the last argument of StartGame. The opponent shows in the sixth number of
    // the second player: 2 for AI, 3 for Bot and 0 for Human. Choosing CREATORUS turns the third
    // number of the options from 0 to 1 and, in a hot-seat game, swaps the two names.
    const Case cases[] = {
        {{.side = EChooseSidesMethod::CREATORUS, .opponent = PlayerType::Bot, .scenario = 2, .seed = 9},
         "StartGame({2, 0, 1, 0, 2, 0}, [{123, 1, 1, 0, 0, 0, 0, 0, 0, \"[Key_PlayerYou]\"}, "
         "{456, 2, 2, 0, 0, 3, 1, 0, 0, \"[Key_PlayerBot]\"}], 9)"},
        {{.opponent = PlayerType::Bot, .seed = 1},
         "StartGame({1, 0, 0, 0, 0, 2}, [{123, 1, 1, 0, 0, 0, 0, 0, 0, \"[Key_PlayerYou]\"}, "
         "{456, 2, 2, 0, 0, 3, 1, 0, 0, \"[Key_PlayerBot]\"}], 1)"},
        {{.opponent = PlayerType::Human, .seed = 1},
         "StartGame({1, 0, 0, 0, 0, 0}, [{123, 1, 1, 0, 0, 1, 0, 0, 0, \"[Key_PlayerJihadist]\"}, "
         "{456, 2, 2, 0, 0, 0, 1, 0, 0, \"[Key_PlayerUS]\"}], 1)"},
        // In a hot-seat game both play here, each named by its side.
        {{.side = EChooseSidesMethod::CREATORUS, .opponent = PlayerType::Human, .seed = 1},
         "StartGame({1, 0, 1, 0, 0, 0}, [{123, 1, 1, 0, 0, 1, 0, 0, 0, \"[Key_PlayerUS]\"}, "
         "{456, 2, 2, 0, 0, 0, 1, 0, 0, \"[Key_PlayerJihadist]\"}], 1)"},
        {{.opponent = PlayerType::AI, .seed = 1},
         "StartGame({1, 0, 0, 0, 0, 0}, [{123, 1, 1, 0, 0, 0, 0, 0, 0, \"[Key_PlayerYou]\"}, "
         "{456, 2, 2, 0, 0, 2, 1, 0, 0, \"[Key_PlayerAI]\"}], 1)"},
    };
    Start();
    // The service is emplaced once and then overwritten through this reference for each case.
    auto& chosen = m_engine->GetServices().Emplace<DefaultGame>();
    for (const Case& each : cases) {
        chosen = each.game;
        // Discards what the start or the previous case has left, so the check below sees this case
        // alone.
        m_standIn.TakeCalls();
        DebugStart::InitializeKestrovanLib(*m_engine);
        DebugStart::StartGame(*m_engine, Localize);
        // The start-up scene has brought the library up already.
        EXPECT_THAT(m_standIn.TakeCalls(), ElementsAre(each.expected));
    }
}

TEST_F(LibraryStartup, TheOneShutdownIsTheLastCallOfTheRun) {
    Start();
    // A second request to initialise must not lead to a second Shutdown() at the end.
    DebugStart::InitializeKestrovanLib(*m_engine);
    // Kept across scene loads so that the object lasts until the engine itself goes, which puts
    // its call as close to the shutdown as possible.
    m_engine->GetScenes().KeepAcrossLoads(m_engine->CreateObject("Last").AddComponent<LastCaller>().GetObject());
    m_standIn.TakeCalls();

    m_engine.reset();
    EXPECT_THAT(m_standIn.TakeCalls(), ElementsAre("ExitCurrentGame()", "Shutdown()"));
}

TEST(LibraryStartupFault, ALibraryThatCannotRunAGameFailsTheStartAndIsNeverInitialised) {
    struct Case {
        std::string file;
        std::string reason;
    };
    const std::string faulty = test::StandIn::GetFile().replace_filename("libFaultyLibrary.so").string();
    // In the second case 10 of the 111 entry points exist, so 101 are missing: three are named and
    // the other 98 only counted.
    const Case cases[] = {
        {"/nowhere/libRules.so",
         "The rules library cannot be loaded - /nowhere/libRules.so: cannot open shared object file: No such file or "
         "directory"},
        // The faulty library lacks all but ten; the message names the first three in the contract's order.
        {faulty, "The rules library " + faulty +
                     " lacks 101 of its 111 entry points: SelectGameOptionWithData, ResendGameOptionsList, "
                     "GetOutputMessageLogCount and 98 more."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        std::optional<test::TestEngine> engine{std::in_place};
        engine->GetServices().Emplace<engine::Folders>(engine::Folders{.data = "/data"});
        InstallLibraryServices(*engine, each.file);
        // Installing the services may log lines of its own. Their number is kept so that the lines
        // of the start can be compared alone.
        const auto loadingLines = static_cast<std::ptrdiff_t>(engine->GetLines().size());
        InitializeKestrovanLib::Build(engine->GetScenes().GetActiveScene());

        const std::vector<std::string> startLines(engine->GetLines().begin() + loadingLines, engine->GetLines().end());
        EXPECT_THAT(startLines, ElementsAre("Initializing KestrovanLib...", "KestrovanLib: " + each.reason));
        EXPECT_EQ(engine->GetErrors().back(), "KestrovanLib: " + each.reason);
        // The failure kept by the engine is the bare reason, while the log puts the library's name
        // before it.
        EXPECT_EQ(engine->GetFailure(), each.reason);
        EXPECT_FALSE(engine->GetServices().Get<LibraryLifetime>().IsInitialized());
        // Destroyed within the loop, so that teardown after a failed start runs for each library
        // while the trace still names its file.
        engine.reset();
    }
}

TEST_F(LibraryStartup, ALibraryThatWasNeverInitialisedIsNotShutDown) {
    // The services are installed but nothing has started the library, so the engine has nothing to
    // shut down.
    m_engine.reset();
    EXPECT_THAT(m_standIn.TakeCalls(), IsEmpty());
}

} // namespace
} // namespace kestrovan
