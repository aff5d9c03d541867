/*
 * Checks how the platform manager classifies the device and tidies the scene for it. A small
 * engine class installs settings, a virtual screen and a device for a chosen platform, then builds
 * the manager the way a scene would. The manager does its work while its object is activated, so
 * the tests read its answers, the log and the remaining objects without stepping the engine. Each
 * case gets a new engine and folder, so nothing carries over from the one before.
 */
#include "framework/platform/PlatformManager.h"

#include "engine/device/Device.h"
#include "engine/device/VirtualScreen.h"
#include "engine/storage/SettingsStore.h"
#include "framework/platform/TallScreenScenes.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace kestrovan {
namespace {

using Type = PlatformManager::DeviceType;
using Aspect = PlatformManager::AspectRatioType;
using testing::Contains;

/// An engine on a device of the test's choice.
class DeviceEngine : public test::UiTestEngine {
public:
    // The settings file lies in the given folder, so the tests declare the folder before the
    // engine and it is removed after the engine is gone.
    DeviceEngine(const test::TemporaryFolder& folder, engine::Platform platform, engine::Screen::Mode mode, float dpi) {
        engine::Services& services = GetServices();
        services.Emplace<engine::SettingsStore>(folder / "settings.txt", GetLog());
        services.Add<engine::Screen>(std::make_unique<engine::VirtualScreen>(*this, dpi)).SetMode(mode);
        // The callback reports success without doing anything, so nothing leaves the test.
        services.Emplace<engine::Device>(
            *this, "1.2.3", [](const std::string&) { return engine::Result<>(); }, platform);
    }

    /// Builds it as a scene would, with the scene's objects for each platform, hidden.
    PlatformManager& CreateManager() {
        // The object stays inactive until the platform objects and the flag are set, because
        // activating it is what makes the manager read them.
        engine::SceneObject& object = CreateObject("PlatformManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<PlatformManager>();
        for (auto* platform : {&manager.m_Platform_Android, &manager.m_Platform_iOS, &manager.m_Platform_Steam}) {
            engine::SceneObject& child = CreateObject("platform");
            child.SetActive(false);
            *platform = child;
        }
        // Set so that the answer about half cards depends on the type of device alone.
        manager.m_LoadHalfCardsPhone = true;
        object.SetActive(true);
        return manager;
    }
};

// The limit between phone and tablet is tested from both sides: 3000 pixels at 500 dots per inch
// are exactly 6 inches and still a phone, while 6.1 inches are a tablet. A desktop stays a desktop
// even at 5.9 inches. Without a density, 1920 by 1080 has a diagonal of about 2203 pixels, and
// 2203 / 96 gives 22.95 inches.
TEST(PlatformManager, TellsADesktopByItsPlatformAndAMobileDeviceByItsDiagonal) {
    struct Case {
        engine::Platform platform;
        int width;
        int height;
        float dpi;
        Type type;
        float diagonal;
    };
    // 1800 by 2400 pixels are 3000 along the diagonal.
    for (const auto [platform, width, height, dpi, type, diagonal] : {
             Case{engine::Platform::Android, 1800, 2400, 3000 / 5.9f, Type::PHONE, 5.9f},
             Case{engine::Platform::Ios, 1800, 2400, 500, Type::PHONE, 6},
             Case{engine::Platform::Android, 1800, 2400, 3000 / 6.1f, Type::TABLET, 6.1f},
             // An unknown density stands for the screen's fallback of 96 dots per inch.
             Case{engine::Platform::Android, 1800, 2400, 0, Type::TABLET, 3000 / 96.0f},
             Case{engine::Platform::Desktop, 1920, 1080, 0, Type::DESKTOP, 22.95f},
             Case{engine::Platform::Desktop, 1800, 2400, 3000 / 5.9f, Type::DESKTOP, 5.9f},
         }) {
        SCOPED_TRACE(fmt::format("{} by {} at {} dpi", width, height, dpi));
        const test::TemporaryFolder folder;
        DeviceEngine engine(folder, platform, {width, height}, dpi);
        const PlatformManager& manager = engine.CreateManager();
        EXPECT_EQ(manager.GetDeviceType(), type);
        EXPECT_NEAR(manager.GetScreenDiagonal(), diagonal, 0.01);
        // The flag for phones is set in each case, and other devices must ignore it.
        EXPECT_EQ(manager.LoadHalfCards(), type == Type::PHONE);
        EXPECT_THAT(engine.GetLines(), Contains(fmt::format("Device Type is {}", PlatformManager::GetName(type))));
        EXPECT_FALSE(manager.IsDeviceIPhoneX());
    }
}

// The ratio is width by height, so 2400 by 1080 is 2.22, beyond the widest known ratio, and still
// counts as 16:9. A square screen has 1.0 and goes to 4:3, the nearest at 0.33 away. Upright, 1080
// by 2400 has 0.45, which is 0.88 from 4:3 and matches nothing.
TEST(PlatformManager, TakesTheNearestAspectRatio) {
    struct Case {
        int width;
        int height;
        Aspect aspect;
    };
    for (const auto [width, height, aspect] : {Case{2400, 1080, Aspect::ASPECT_16_9},
                                               {1920, 1080, Aspect::ASPECT_16_9},
                                               {1024, 768, Aspect::ASPECT_4_3},
                                               {1440, 900, Aspect::ASPECT_16_10},
                                               {1500, 1000, Aspect::ASPECT_3_2},
                                               {1080, 2400, Aspect::ASPECT_UNKNOWN},
                                               {1000, 1000, Aspect::ASPECT_4_3}}) {
        SCOPED_TRACE(fmt::format("{} by {}", width, height));
        const test::TemporaryFolder folder;
        DeviceEngine engine(folder, engine::Platform::Desktop, {width, height}, 0);
        EXPECT_EQ(engine.CreateManager().GetAspectRatioType(), aspect);
        EXPECT_THAT(engine.GetLines(),
                    Contains(fmt::format("Aspect Ratio Type is {}", PlatformManager::GetName(aspect))));
    }
}

/// Stands in for the front end's navigator.
class Navigator final : public engine::Component, public TallScreenScenes {
public:
    // Keeps each answer in order, so a test sees repeated calls as well as the value.
    void SetUseIPhoneXScenes(bool bUse) override { m_answers.push_back(bUse); }

    std::vector<bool> m_answers;

private:
    // Registers under the interface, which is how the manager can reach it without knowing this
    // class.
    void OnCreate() override { GetEngine().GetInstances().Register<TallScreenScenes>(*this); }
};

TEST(PlatformManager, KeepsOnlyTheObjectsOfItsOwnPlatformAndTellsTheNavigatorToUseTheOrdinaryScenes) {
    for (const engine::Platform platform : {engine::Platform::Desktop, engine::Platform::Android}) {
        SCOPED_TRACE(static_cast<int>(platform));
        const test::TemporaryFolder folder;
        DeviceEngine engine(folder, platform, {1920, 1080}, 0);
        // Made before the manager, which gives its answer while it is being created.
        auto& navigator = engine.CreateObject("ScreenManager").AddComponent<Navigator>();
        PlatformManager& manager = engine.CreateManager();
        // Both choices are members of the same type, so this refers to the member itself and not
        // to a copy. The comparison of addresses below depends on that.
        const auto& kept =
            platform == engine::Platform::Desktop ? manager.m_Platform_Steam : manager.m_Platform_Android;
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->IsActiveInHierarchy());
        for (const auto* other : {&manager.m_Platform_Android, &manager.m_Platform_iOS, &manager.m_Platform_Steam}) {
            if (other != &kept) {
                // The handle is empty because the object was destroyed, not merely hidden.
                EXPECT_FALSE(*other);
            }
        }
        // Five objects were created at the root, and two platform objects are gone, which leaves
        // the navigator, the manager and the kept one.
        EXPECT_EQ(engine.GetScenes().GetActiveScene().GetRootCount(), 3);
        EXPECT_THAT(navigator.m_answers, testing::ElementsAre(false));
        EXPECT_EQ(PlatformManager::Find(engine), &manager);
    }
}

} // namespace
} // namespace kestrovan
