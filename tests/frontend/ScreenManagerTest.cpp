/*
 * Loads the same scene twice and checks that the first screen manager survives with its file
 * names, which are read back through the SaveDestination found among the engine's instances.
 */
#include "frontend/ScreenManager.h"

#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace kestrovan {
namespace {

TEST(ScreenManager, TheFirstKeepsTheFileNamesAcrossLoadsAndASecondRemovesItself) {
    test::TestEngine engine;
    engine.GetScenes().Register("Startup", ScreenManager::Build);
    engine.GetScenes().Load("Startup");
    engine.Step();
    ScreenManager::instance(engine).s_shortFilename = "short";
    ScreenManager::instance(engine).s_fullFilename = "full";

    engine.GetScenes().Load("Startup");
    engine.Step();

    // Neither the surviving manager nor the second one is a root of the new scene.
    EXPECT_EQ(engine.GetScenes().GetActiveScene().GetRootCount(), 0);
    const SaveFiles files = engine.GetInstances().Find<SaveDestination>()->GetSaveFiles();
    EXPECT_EQ(files.shortFile, "short");
    EXPECT_EQ(files.fullFile, "full");
}

} // namespace
} // namespace kestrovan
