/*
 * Runs the window backend on SDL's own video and audio, from opening the window to the pixels that
 * a display ends up showing. Each fixture test calls Install itself, so it can store settings or
 * pick drivers beforehand, and then steps the engine to carry changes between SDL and the engine.
 * Some tests use SDL's dummy drivers, others a virtual X display, where the renderer and the shown
 * pixels can be inspected. The last test opens no window and only classifies renderer names.
 */
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/DisplayRasteriser.h"
#include "engine/ui/draw/DrawList.h"
#include "tests/engine/backend/BackendTest.h"
#include "tests/support/OnVirtualDisplay.h"
#include "tests/support/ScopedEnvironment.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fstream>
#include <thread>

namespace engine {
namespace {

/// The backend of a real window, on drivers that need no devices.
class WindowBackendTest : public BackendTest {
protected:
    void Install(const std::string& audioDriver = "dummy", const std::optional<std::string>& videoDriver = "dummy") {
        // SDL reads these variables when it starts video and audio, so both guards must outlive
        // the InstallWindowBackend call below.
        const test::ScopedEnvironment video("SDL_VIDEODRIVER", videoDriver);
        const test::ScopedEnvironment audio("SDL_AUDIODRIVER", audioDriver);
        Check(static_cast<bool>(InstallWindowBackend(m_engine, {})), "The window must open.");
    }

    bool PlaysAClipToItsEnd() {
        auto& source = m_engine.CreateObject("Source").AddComponent<AudioSource>();
        // 400 mono samples at 8000 a second last 50 ms, so the clip ends after a few of the 10 ms
        // waits below.
        source.PlayOneShot(std::make_shared<AudioClip>(AudioClip{"Short", 8000, 1, std::vector<std::int16_t>(400)}));
        // Asking IsPlaying first keeps a sound that never started from passing as one that ended.
        // The sleep gives the clip real time to play, as frames alone could rush past it.
        return source.IsPlaying() && m_engine.StepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return !source.IsPlaying();
        });
    }
};

TEST_F(WindowBackendTest, TheWindowTakesTheStoredModeAndTheScreenFollowsTheWindow) {
    // The size has to be stored before Install, because the window is opened with it.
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

    // This resize goes to SDL directly, so the engine can learn of it only from the window.
    SDL_SetWindowSize(window, 500, 400);
    EXPECT_EQ(getModeAfterAFrame(), (Screen::Mode{500, 400}));

    // The sequence enters full screen, changes the size while in it, and returns to a window of
    // yet another size.
    for (const Screen::Mode mode : {Screen::Mode{800, 450, true}, {640, 360, true}, {700, 500, false}}) {
        Get<Screen>().SetMode(mode);
        EXPECT_EQ(getModeAfterAFrame(), mode);
        // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit as well, so the test accepts either kind
        // of full screen.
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
    // SDL cannot start an unknown audio driver, yet Install must still succeed. ElementsAre then
    // demands exactly one warning, so the failure may not be reported every frame.
    Install("no-such-driver");
    EXPECT_TRUE(PlaysAClipToItsEnd());
    EXPECT_THAT(m_engine.GetWarnings(), testing::ElementsAre(testing::HasSubstr("no sound")));
}

/// The libraries of an OpenGL stack that the process has mapped, one line of /proc/self/maps each.
std::vector<std::string> FindMappedGlLibraries() {
    static constexpr std::string_view k_glLibraries[] = {"libGL",   "libEGL",     "libOpenGL",
                                                         "_dri.so", "libgallium", "libLLVM"};
    std::vector<std::string> found;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // A name may match anywhere in the line, so libGL also finds libGLX and libGLdispatch. A
        // library mapped in several pieces gives several lines.
        if (std::ranges::any_of(k_glLibraries,
                                [&](std::string_view name) { return line.find(name) != std::string::npos; }))
            found.push_back(line);
    }
    return found;
}

/// A window on a virtual X display, whose OpenGL is Mesa's software rasteriser.
using VirtualDisplayWindowTest = test::OnVirtualDisplay<WindowBackendTest>;

TEST_F(VirtualDisplayWindowTest, TheSoftwareRendererIsChosenAndMapsNoGlLibrary) {
    Install("dummy", std::nullopt);
    // Frames are drawn before the maps are read, so a library loaded only on first drawing is
    // caught too.
    m_engine.Step(3);

    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(FindWindow()), &info), 0);
    EXPECT_TRUE(info.flags & SDL_RENDERER_SOFTWARE) << info.name;
    EXPECT_THAT(FindMappedGlLibraries(), testing::IsEmpty());
    EXPECT_THAT(m_engine.GetLines(),
                testing::Contains(testing::HasSubstr("The window is drawn by SDL's software renderer, since")));
}

/// A pixel of the window as the X display shows it, as 0xRRGGBB, read through a connection of its own.
std::uint32_t ReadShownPixel(SDL_Window* window, int x, int y) {
    SDL_SysWMinfo info{};
    // SDL compares this version with its own before filling the structure, so it must be set
    // before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    XImage* image = XGetImage(display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    // The mask drops whatever lies above the 24 colour bits. Every failure here returns 0, which
    // is black, so callers should expect some other colour to tell the two apart.
    const std::uint32_t pixel = image ? static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF) : 0;
    if (image)
        XDestroyImage(image);
    XCloseDisplay(display);
    return pixel;
}

TEST_F(VirtualDisplayWindowTest, AFrameThatDrawsAgainOnlyAChangedRegionShowsItOnTheDisplay) {
    Install("dummy", std::nullopt);
    Color spot{1, 0, 0};
    // The callback runs each frame and holds spot by reference, so assigning to spot below
    // recolours the next frame.
    m_engine.GetPhase(FramePhase::Draw).Add([&] {
        // The blue background is larger than the window, so every pixel outside the spot has a
        // known colour.
        Get<DrawList>().AddRect({}, {0, 0, 4000, 4000}, {0, 0, 1});
        Get<DrawList>().AddRect({}, {100, 50, 20, 10}, spot);
    });
    m_engine.Step(2);
    SDL_Window* window = FindWindow();
    int height = 0;
    SDL_GetWindowSize(window, nullptr, &height);
    // The draw list counts from the bottom, the display from the top.
    const auto readSpot = [&](int x, int y) { return ReadShownPixel(window, x, height - 1 - y); };
    ASSERT_EQ(readSpot(105, 55), 0xFF0000u);

    // The spot changes alone, and only its box is drawn and sent again: the display shows it, and the rest as it was.
    for (const auto& [color, shown] : {std::pair{Color{0, 1, 0}, 0x00FF00u}, {Color{1, 1, 1}, 0xFFFFFFu}}) {
        spot = color;
        m_engine.Step();
        EXPECT_EQ(readSpot(105, 55), shown);
        // The spot covers x 100 to 119 and y 50 to 59, so this is its corner pixel, which a region
        // cut one pixel short would leave in the old colour.
        EXPECT_EQ(readSpot(119, 50), shown);
        EXPECT_EQ(readSpot(300, 20), 0x0000FFu);
    }
}

TEST(DisplayRasteriser, TheRenderersOfMesaThatRunOnTheCpuAreToldFromAGpusOwn) {
    struct Case {
        std::string_view glRenderer;
        bool bSoftware;
    };
    // Neither "Mesa" nor "LLVM" is enough to mean software: the Intel name has the first and the
    // AMD name the second, and both are GPUs. An empty name counts as no software renderer.
    for (const auto& [glRenderer, bSoftware] : {
             Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
             Case{"softpipe", true},
             Case{"Software Rasterizer", true},
             Case{"Mesa DRI swrast", true},
             Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             Case{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
             Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", false},
             Case{"", false},
         })
        EXPECT_EQ(IsSoftwareRasteriser(glRenderer), bSoftware) << glRenderer;
}

} // namespace
} // namespace engine
