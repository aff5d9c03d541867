/*
 * Draws three texts in a window twice, with SDL's software renderer and then with its OpenGL one,
 * and compares the screenshots. Since the two rasterise differently, it does not compare pixels:
 * for the part of the picture where each text lies, it measures the box around the lit pixels and
 * their summed brightness. The software picture is the reference. The test is skipped where SDL
 * offers no accelerated renderer.
 */
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/render/Blitter.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/draw/DrawList.h"
#include "tests/engine/backend/BackendTest.h"
#include "tests/support/OnVirtualDisplay.h"
#include "tests/support/ScopedEnvironment.h"

namespace engine {
namespace {

/// Windows on a virtual X display, whose OpenGL (Mesa's software rasteriser) gives SDL an accelerated renderer to
/// compare with its software one.
using AcceleratedTextTest = test::OnVirtualDisplay<BackendTest>;

TEST_F(AcceleratedTextTest, SdlsAcceleratedRendererDrawsTheTextThatTheSoftwareRendererDraws) {
    // Upright, turned and stretched, as the software renderer blends, maps from a glyph's own texture, and SDL maps
    // from a page.
    const auto draw = [&](const std::optional<std::string>& driver, bool& bSoftware) {
        // Each call builds its own engine and window, because the renderer is chosen when the
        // window opens. The calls share one folder, so the second overwrites the first's
        // screenshot, which has been read into memory by then.
        test::TestEngine engine;
        engine.GetServices().Emplace<Folders>(Folders{.assets = m_folder / "assets"});
        engine.GetServices().Emplace<SettingsStore>(m_folder / "settings.txt", engine.GetLog());
        engine.GetServices().Get<SettingsStore>().SetInt("Screen_Width", 400);
        engine.GetServices().Get<SettingsStore>().SetInt("Screen_Height", 300);
        InstallUi(engine);
        {
            // These settings matter only while the window opens, so they are confined to this
            // block.
            const test::ScopedEnvironment video("SDL_VIDEODRIVER", std::nullopt);
            const test::ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
            const test::ScopedEnvironment renderer("SDL_RENDER_DRIVER", driver);
            Check(static_cast<bool>(InstallWindowBackend(engine, {})), "The window must open.");
        }
        // The driver's name is only a request, so the renderer that SDL really made is asked what
        // it is.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(SDL_GetRenderer(FindWindow()), &info);
        bSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        DrawList& list = engine.GetServices().Get<DrawList>();
        const auto addText = [&](const Matrix& pose) {
            const TextLayout layout(MeasuredText(ParseRichText("Kestrovan <b>1942</b>", 24),
                                                 FontLibrary::Of(engine).GetFont(LabelKind::Rich)),
                                    {}, {}, TextWrapping::None);
            list.AddText(pose, std::make_shared<GlyphRun>(layout.GetGlyphs()), Color::White());
        };
        // The texts are added within the draw phase, so each of the two steps below draws them
        // anew.
        engine.GetPhase(FramePhase::Draw).Add([&] {
            // Points count from the bottom, so in a picture 300 high this text starts 20 rows from
            // the top. The turned one starts at row 50 and the stretched one at row 220, and the
            // bands compared below are laid out to match.
            addText(Matrix::FromPose({20, 280, 0}, Quaternion::FromEuler({}), Vector3::One()));
            addText(Matrix::FromPose({300, 250, 0}, Quaternion::FromEuler({0, 0, 90}), Vector3::One() * 2));
            addText(Matrix::FromPose({20, 80, 0}, Quaternion::FromEuler({}), Vector3{1.5f, 1, 1}));
        });
        engine.Step(2);
        Check(static_cast<bool>(engine.GetServices().Get<Backend>().SaveScreenshot(m_folder / "screen.png")),
              "The screenshot must be taken.");
        return *ReadPng(m_folder / "screen.png");
    };
    bool bSoftware = false;
    const Bitmap inSoftware = draw(std::nullopt, bSoftware);
    // Checked before the second call, which overwrites the flag.
    ASSERT_TRUE(bSoftware);
    const Bitmap accelerated = draw("opengl", bSoftware);
    // If SDL fell back to software, the test would compare that renderer with itself.
    if (bSoftware)
        GTEST_SKIP() << "SDL has no accelerated renderer here.";

    // The two rasterise and filter differently, but each text has its place and its ink.
    ASSERT_EQ(accelerated.pixels.size(), inSoftware.pixels.size());
    struct Ink {
        PixelRect box;
        double amount = 0;
    };
    const auto findInk = [](const Bitmap& picture, const PixelRect& band) {
        // The box starts inside out, so that the first lit pixel sets all four sides. A band
        // without ink keeps a negative size, such as 290 - 400 = -110, and an amount of 0.
        int left = band.x + band.width, top = band.y + band.height, right = band.x, bottom = band.y;
        double amount = 0;
        for (int y = band.y; y < band.y + band.height; ++y) {
            for (int x = band.x; x < band.x + band.width; ++x) {
                // The text is white, so one channel tells its brightness, and a red of 0 counts as
                // background.
                const std::uint8_t red =
                    picture.pixels[static_cast<std::size_t>((y * picture.width + x) * k_bytesPerPixel)];
                if (red == 0)
                    continue;
                amount += red;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
        return Ink{{left, top, right - left, bottom - top}, amount};
    };
    // From the top, as the picture's rows run.
    for (const PixelRect& band : {PixelRect{0, 0, 290, 60}, PixelRect{290, 0, 110, 120}, PixelRect{0, 180, 400, 80}}) {
        const Ink expected = findInk(inSoftware, band);
        const Ink drawn = findInk(accelerated, band);
        // Requires more ink than 200 fully white pixels have, 51,000, so that two empty bands
        // cannot pass as equal.
        ASSERT_GT(expected.amount, 255 * 200) << band.x << ", " << band.y;
        EXPECT_NEAR(drawn.box.x, expected.box.x, 1) << band.x << ", " << band.y;
        EXPECT_NEAR(drawn.box.y, expected.box.y, 1) << band.x << ", " << band.y;
        EXPECT_NEAR(drawn.box.width, expected.box.width, 1) << band.x << ", " << band.y;
        EXPECT_NEAR(drawn.box.height, expected.box.height, 1) << band.x << ", " << band.y;
        EXPECT_NEAR(drawn.amount, expected.amount, expected.amount * 0.05) << band.x << ", " << band.y;
    }
}

} // namespace
} // namespace engine
