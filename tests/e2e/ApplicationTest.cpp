/*
 * Runs the whole application inside the test process, with SDL's dummy drivers and with its data
 * and settings in a temporary folder, and checks termination, frame timing, the first picture and
 * the waits for input. A frame limit bounds the runs, and two tests hook into a frame phase to act
 * in the middle of one. The environment has to be set before an application is made.
 */
#include "app/Application.h"

#include "engine/backend/sdl/images/Png.h"
#include "engine/storage/SettingsStore.h"
#include "shell/ScreenManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>

namespace kestrovan {
namespace {

class ApplicationTest : public testing::Test {
protected:
    Application MakeApplication(CommandLine commandLine) {
        engine::Folders folders = *engine::Folders::Locate("kestrovan");
        return {std::move(commandLine), std::move(folders), m_log.MakeLog()};
    }

    test::TemporaryFolder m_home;
    // m_home has to stay declared above, as its path goes into these variables. Members are
    // destroyed in reverse order, so the variables go before the folder they point to.
    test::ScopedEnvironment m_environment[4]{{"XDG_DATA_HOME", m_home / "data"},
                                             {"XDG_CONFIG_HOME", m_home / "config"},
                                             {"SDL_VIDEODRIVER", "dummy"},
                                             {"SDL_AUDIODRIVER", "dummy"}};
    test::CapturedLog m_log;
};

TEST_F(ApplicationTest, SettingsOutliveATermination) {
    {
        Application application = MakeApplication({.bHeadless = true, .frameLimit = 100});
        engine::Engine& engine = application.GetEngine();
        engine.GetPhase(engine::FramePhase::Layout).Add([&] {
            if (engine.GetClock().GetFrameCount() == 1) {
                engine.GetServices().Get<engine::SettingsStore>().SetInt("Kept", 7);
                // std::raise returns after the handler has run. Without a handler installed by the
                // application, SIGTERM would end the test process itself.
                std::raise(SIGTERM);
            }
        });
        ASSERT_TRUE(application.Run());
        // Two frames out of a hundred allowed show that the signal ended the run and not the
        // limit.
        EXPECT_EQ(engine.GetClock().GetFrameCount(), 2u);
    }
    // The block above has destroyed the first application by now. This one is never run, so the
    // value has to be there once it is constructed.
    EXPECT_EQ(MakeApplication({}).GetEngine().GetServices().Get<engine::SettingsStore>().GetInt("Kept"), 7);
}

TEST_F(ApplicationTest, HeadlessFramesHaveAFixedLength) {
    Application application = MakeApplication({.bHeadless = true, .frameLimit = 6});
    ASSERT_TRUE(application.Run());
    // Six frames of 1/60 s make 0.1 s, however long the machine took for them.
    EXPECT_NEAR(application.GetEngine().GetClock().GetTime(), 0.1, 1e-4);
}

TEST_F(ApplicationTest, AWindowWithoutVerticalSyncIsPacedAndFollowsRealTime) {
    // Taken before the application is made, so the real time includes the start and bounds the
    // clock from above.
    const auto start = std::chrono::steady_clock::now();
    Application application = MakeApplication({.frameLimit = 11});
    ASSERT_TRUE(application.Run());
    const std::chrono::duration<double> realTime = std::chrono::steady_clock::now() - start;
    // Eleven frames have ten gaps, which at 60 frames a second take 0.167 s. The bound lies a
    // little below that.
    EXPECT_GT(application.GetEngine().GetClock().GetTime(), 0.15);
    EXPECT_LT(application.GetEngine().GetClock().GetTime(), realTime.count());
}

TEST_F(ApplicationTest, TheFirstFrameOfAWindowShowsTheLoadingScreenAndNoBlackPixel) {
    const std::filesystem::path screenshot = m_home / "first.png";
    Application application = MakeApplication({.frameLimit = 1, .screenshotFile = screenshot.string()});
    ASSERT_TRUE(application.Run());

    const engine::Result<engine::Bitmap> picture = engine::ReadPng(screenshot);
    ASSERT_TRUE(picture);
    std::size_t blackPixels = 0;
    // A pixel counts as black when its first three bytes are zero, whatever the rest holds. The
    // loop condition keeps an incomplete last pixel from being read.
    for (std::size_t at = 0; at + engine::k_bytesPerPixel <= picture->pixels.size(); at += engine::k_bytesPerPixel)
        blackPixels += picture->pixels[at] == 0 && picture->pixels[at + 1] == 0 && picture->pixels[at + 2] == 0;
    EXPECT_EQ(blackPixels, 0u) << "of " << picture->width << " x " << picture->height;
}

TEST_F(ApplicationTest, AWindowDoesNotSleepForInputWhileTheStartLoadsTheGame) {
    // If the scene never loads, the run ends at this limit with waitsUntilLoaded still empty,
    // which the assertion after it reports.
    Application application = MakeApplication({.frameLimit = 2000});
    engine::Engine& engine = application.GetEngine();
    std::optional<std::uint64_t> waitsUntilLoaded;
    engine.GetPhase(engine::FramePhase::End).Add([&] {
        if (engine.GetScenes().IsLoaded(ToSceneName(ScreenId::InGameAlt))) {
            waitsUntilLoaded = application.GetInputWaitCount();
            engine.RequestQuit();
        }
    });
    ASSERT_TRUE(application.Run());
    // Nobody moves the mouse here, so each wait for input would have slept for a quarter of a second. Counted rather
    // than timed, as a busy machine may pause the process as long between any two frames.
    ASSERT_TRUE(waitsUntilLoaded);
    EXPECT_EQ(*waitsUntilLoaded, 0u);
}

} // namespace
} // namespace kestrovan
