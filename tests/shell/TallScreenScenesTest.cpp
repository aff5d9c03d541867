/*
 * Loads the navigator, switches its m_bUseIPhoneXScenes flag on, then loads a scene built by
 * PlatformManager on a virtual screen and checks that the flag is off again.
 */
#include "engine/device/Device.h"
#include "engine/device/VirtualScreen.h"
#include "engine/storage/SettingsStore.h"
#include "framework/platform/PlatformManager.h"
#include "shell/ScreenManager.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gtest/gtest.h>

namespace kestrovan {
namespace {

TEST(TallScreenScenes, TheDeviceDetectionTellsTheNavigatorToUseTheOrdinaryScenes) {
    const test::TemporaryFolder folder;
    test::UiTestEngine engine;
    engine::Services& services = engine.GetServices();
    // The settings, screen and device are in place before "Devices" loads, so PlatformManager can
    // find them while it is built.
    services.Emplace<engine::SettingsStore>(folder / "settings.txt", engine.GetLog());
    services.Add<engine::Screen>(std::make_unique<engine::VirtualScreen>(engine));
    services.Emplace<engine::Device>(engine, "1.0", [](const std::string&) { return engine::Result<>(); });
    engine.GetScenes().Register("Startup", ScreenManager::Build);
    engine.GetScenes().Register("Devices", PlatformManager::Build);
    engine.GetScenes().Load("Startup");
    engine.Step();
    // Set by hand, so the last check passes just if the second scene cleared the flag. The
    // navigator must outlive that load for the value to mean anything.
    ScreenManager::instance(engine).m_bUseIPhoneXScenes = true;

    engine.GetScenes().Load("Devices");
    engine.Step();

    EXPECT_FALSE(ScreenManager::instance(engine).m_bUseIPhoneXScenes);
}

} // namespace
} // namespace kestrovan
