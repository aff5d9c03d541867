#include "engine/audio/AudioSource.h"
#include "tests/engine/backend/BackendTest.h"
#include "tests/support/ScopedEnvironment.h"

#include <thread>

namespace engine {
namespace {

/// The backend of a real window, on drivers that need no devices.
class WindowBackendTest : public BackendTest {
protected:
    void Install(const std::string& audioDriver = "dummy") {
        const test::ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
        const test::ScopedEnvironment audio("SDL_AUDIODRIVER", audioDriver);
        Check(static_cast<bool>(InstallWindowBackend(m_engine, {})), "The window must open.");
    }

    bool PlaysAClipToItsEnd() {
        auto& source = m_engine.CreateObject("Source").AddComponent<AudioSource>();
        source.PlayOneShot(std::make_shared<AudioClip>(AudioClip{"Short", 8000, 1, std::vector<std::int16_t>(400)}));
        return source.IsPlaying() && m_engine.StepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return !source.IsPlaying();
        });
    }
};

TEST_F(WindowBackendTest, TheWindowTakesTheStoredModeAndTheScreenFollowsTheWindow) {
    Get<SettingsStore>().SetInt("Screen_Width", 640);
    Get<SettingsStore>().SetInt("Screen_Height", 480);
    Install();
    SDL_Window* window = FindWindow();
    ASSERT_TRUE(window);
    const auto getModeAfterAFrame = [&] {
        m_engine.Step();
        return Screen::Mode{Get<Screen>().GetWidth(), Get<Screen>().GetHeight(), Get<Screen>().IsFullScreen()};
    };
    EXPECT_EQ(getModeAfterAFrame(), (Screen::Mode{640, 480}));

    SDL_SetWindowSize(window, 500, 400);
    EXPECT_EQ(getModeAfterAFrame(), (Screen::Mode{500, 400}));

    for (const Screen::Mode mode : {Screen::Mode{800, 450, true}, {640, 360, true}, {700, 500, false}}) {
        Get<Screen>().SetMode(mode);
        EXPECT_EQ(getModeAfterAFrame(), mode);
        EXPECT_EQ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0, mode.bFullScreen);
    }
    EXPECT_FALSE(Get<Screen>().GetSupportedResolutions().empty());
}

TEST_F(WindowBackendTest, TheSoundDeviceRunsTheMixer) {
    Install();
    EXPECT_TRUE(PlaysAClipToItsEnd());
    EXPECT_THAT(m_engine.GetWarnings(), testing::IsEmpty());
}

TEST_F(WindowBackendTest, WithoutASoundDeviceSoundsStillEnd) {
    Install("no-such-driver");
    EXPECT_TRUE(PlaysAClipToItsEnd());
    EXPECT_THAT(m_engine.GetWarnings(), testing::ElementsAre(testing::HasSubstr("no sound")));
}

} // namespace
} // namespace engine
