/*
 * Checks that VersionManager makes itself on first request, shows the application's version with a
 * leading "v", and remains the one instance across a scene change.
 */
#include "framework/platform/VersionManager.h"

#include "engine/device/Device.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace kestrovan {
namespace {

TEST(VersionManager, ComesIntoBeingOnFirstUseWithTheApplicationsVersionAndStays) {
    test::TestEngine engine;
    // The version text is taken from this service, so it must exist before the first request.
    engine.GetServices().Emplace<engine::Device>(engine, "2.4.1",
                                                 [](const std::string&) { return engine::Result<>(); });
    engine.GetScenes().Register("FrontEnd", [](engine::Scene&) {});

    VersionManager& version = VersionManager::instance(engine);
    EXPECT_EQ(version.GetObject().GetName(), "VersionManager");
    EXPECT_EQ(version.GetVersionTextString(), "v2.4.1");
    EXPECT_FALSE(version.UsePlaytestVersion());

    engine.GetScenes().Load("FrontEnd");
    engine.Step();
    EXPECT_EQ(&VersionManager::instance(engine), &version);
    engine.CreateObject("Another").AddComponent<VersionManager>();
    engine.Step();
    // Counts neither "Another", which went with its surplus component, nor the lasting manager.
    EXPECT_EQ(engine.GetScenes().GetActiveScene().GetRootCount(), 0);
}

} // namespace
} // namespace kestrovan
