/*
 * Checks the loader that copies the packaged Lua scripts to the data folder before the Startup
 * scene may load. The fixture uses one temporary folder as the package and another as the data
 * folder, registers a Startup scene that notes which scripts it finds, and builds the loader in
 * the active scene. The tests then spoil one of the folders, step the engine and look at the
 * files, the log and the text drawn on the screen.
 */
#include "framework/platform/AndroidSplitBinaryLoader.h"

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/draw/DrawList.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// The order matters: the tests pick scripts by index and expect those before a failing one to be
// installed already.
const std::vector<std::string> k_scripts{"Lua/load_database.lua", "Lua/kestrovan_cards.lua", "Lua/kestrovan_map.lua",
                                         "Lua/kestrovan_load.lua"};

/// Each packaged script holds its own path.
class ScriptInstallation : public testing::Test {
protected:
    static constexpr int k_frameLimit = 200;

    ScriptInstallation() {
        for (const std::string& script : k_scripts)
            EXPECT_TRUE(engine::WriteFile(m_assets / script, engine::AsBytes(script), engine::Flush::No));
        engine::InstallUi(m_engine);
        engine::Services& services = m_engine.GetServices();
        services.Get<engine::Input>().SetScreenSize({800, 600});
        services.Emplace<engine::Folders>(engine::Folders{.data = m_data.GetPath()});
        services.Emplace<engine::Resources>(m_engine, m_assets.GetPath());
        // Reads the folder at the moment the scene loads, so a script that was installed later
        // would be missing from the record.
        m_engine.GetScenes().Register("Startup", [this](engine::Scene&) { m_foundByStartup = ReadInstalled(); });
        AndroidSplitBinaryLoader::Build(m_engine.GetScenes().GetActiveScene());
    }

    // Scripts that cannot be read are skipped, so the list is shorter when some are missing. As
    // the contents are the paths, a complete installation equals k_scripts.
    std::vector<std::string> ReadInstalled() const {
        std::vector<std::string> contents;
        for (const std::string& script : k_scripts) {
            if (const auto content = engine::ReadFile(m_data / script))
                contents.emplace_back(engine::AsText(*content));
        }
        return contents;
    }

    /// The visible characters of the last frame.
    std::string GetTextOnScreen() {
        std::string text;
        for (const auto& command : m_engine.GetServices().Get<engine::DrawList>().GetCommands()) {
            // std::get throws for a shape that is not text, so this expects text and nothing else
            // on the screen. The cast suits messages in plain ASCII.
            for (const auto& glyph : std::get<engine::TextRun>(command.shape).glyphs->glyphs)
                text += static_cast<char>(glyph.codePoint);
        }
        return text;
    }

    void ExpectAStopAt(const std::string& script) {
        // Runs through the whole limit, so that a Startup that loads late would be noticed too.
        m_engine.Step(k_frameLimit);
        EXPECT_FALSE(m_engine.GetScenes().IsLoaded("Startup"));
        EXPECT_EQ(GetTextOnScreen(), "Thereisaninstallationerrorwiththisapplication,Pleasere-install!");
        // Just one error is allowed, and it names the packaged file even when it was the writing
        // that failed.
        EXPECT_THAT(m_engine.GetErrors(), ElementsAre(AllOf(StartsWith("Error unpacking:"),
                                                            EndsWith(" path: " + (m_assets / script).string()))));
    }

    const test::TemporaryFolder m_assets;
    const test::TemporaryFolder m_data;
    test::TestEngine m_engine;
    std::vector<std::string> m_foundByStartup;
};

TEST_F(ScriptInstallation, ReplacesEveryScriptBeforeStartupLoadsAndShowsNoMessage) {
    // The old content is longer than the new, so a copy that did not shorten the file would leave
    // a tail behind and fail the comparison.
    ASSERT_TRUE(engine::WriteFile(m_data / k_scripts[2], engine::AsBytes("A longer script of an older version.")));

    // The condition runs between frames, so a message that flashed up briefly before Startup
    // loaded would be caught as well.
    ASSERT_TRUE(m_engine.StepUntil(
        [&] {
            EXPECT_EQ(GetTextOnScreen(), "");
            return m_engine.GetScenes().IsLoaded("Startup");
        },
        k_frameLimit));

    EXPECT_EQ(m_foundByStartup, k_scripts);
    EXPECT_THAT(m_engine.GetLines(), testing::Contains("Extracting Lua/kestrovan_map.lua to Persistant Data"));
}

// The second of four scripts is gone: the first is already installed, and the two after it are not
// attempted.
TEST_F(ScriptInstallation, StopsWithTheMessageWhenAPackagedScriptIsMissing) {
    fs::remove(m_assets / k_scripts[1]);
    ExpectAStopAt(k_scripts[1]);
    EXPECT_THAT(ReadInstalled(), ElementsAre(k_scripts[0]));
}

TEST_F(ScriptInstallation, StopsWithTheMessageWhenAScriptCannotBeWritten) {
    // A folder in the place of the file makes the write fail while the packaged script stays
    // readable.
    fs::create_directories(m_data / k_scripts[3]);
    ExpectAStopAt(k_scripts[3]);
}

} // namespace
} // namespace kestrovan
