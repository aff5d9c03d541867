/*
 * Checks how a screen mode is stored, restored and limited. Choosing a mode writes it to the
 * settings and to the input's screen size; a newly built screen reads the settings back and fits
 * them to its limits without rewriting them. The tests therefore build several screens in turn
 * over one engine, which carries the state between them.
 */
#include "engine/device/VirtualScreen.h"

#include "engine/input/Input.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ScreenTest : public testing::Test {
protected:
    // Declared first so that the folder outlives the engine, whose settings store has its file
    // there.
    test::TemporaryFolder m_folder;
    test::TestEngine m_engine;
    Input& m_input = m_engine.GetServices().Emplace<Input>(m_engine);
    SettingsStore& m_settings = m_engine.GetServices().Emplace<SettingsStore>(m_folder / "settings", m_engine.GetLog());
};

TEST_F(ScreenTest, AChosenModeHoldsAtOnceAndAtTheNextStart) {
    VirtualScreen(m_engine).SetMode({1440, 900, true});
    EXPECT_EQ(m_input.GetScreenSize(), (Vector2{1440, 900}));

    // Overwrites the live size, so that the next screen can get 1440 by 900 only from the
    // settings.
    m_input.SetScreenSize({1, 1});
    const VirtualScreen next(m_engine);
    EXPECT_EQ(next.GetWidth(), 1440);
    EXPECT_EQ(next.GetHeight(), 900);
    EXPECT_TRUE(next.IsFullScreen());
}

// The width of -5 rises to the shortest side and the height falls to the longest, each on its own.
TEST_F(ScreenTest, AnAbsurdStoredSizeAndAnUnknownDpiGiveUsableValues) {
    m_settings.SetInt("Screen_Width", -5);
    m_settings.SetInt("Screen_Height", 2'000'000'000);
    VirtualScreen screen(m_engine);
    EXPECT_EQ(screen.GetWidth(), Screen::k_shortestSide);
    EXPECT_EQ(screen.GetHeight(), Screen::k_longestSide);
    EXPECT_EQ(m_settings.GetInt("Screen_Height"), 2'000'000'000) << "Only a mode that the user chooses is stored.";
    screen.SetMode({1024, 768});
    EXPECT_EQ(m_settings.GetInt("Screen_Height"), 768);
    EXPECT_EQ(screen.GetDpiOrFallback(), Screen::k_fallbackDpi);
    EXPECT_EQ(VirtualScreen(m_engine, 300).GetDpiOrFallback(), 300);
}

/// A display of 1280 by 720 pixels.
class SmallDisplay final : public Screen {
public:
    // Restoring happens in this constructor because virtual calls made while the base is being
    // constructed would not reach the overrides below.
    explicit SmallDisplay(Engine& engine) : Screen(engine) { RestoreMode({800, 600}); }

    std::vector<Resolution> GetSupportedResolutions() const override { return {{1280, 720, 60}}; }
    float GetDpi() const override { return 0; }

private:
    std::optional<Mode> GetLargestWindow() const override { return Mode{1280, 720}; }
    void ApplyMode(Mode) override {}
};

// Each side is limited separately: 2560 by 600 becomes 1280 by 600. In full screen, 2560 by 1440
// passes unchanged although the display is smaller.
TEST_F(ScreenTest, AStoredWindowLargerThanTheDisplayShrinksToItButAFullScreenKeepsItsSize) {
    m_settings.SetInt("Screen_Width", 2560);
    m_settings.SetInt("Screen_Height", 600);
    const SmallDisplay window(m_engine);
    EXPECT_EQ(m_input.GetScreenSize(), (Vector2{1280, 600}));
    EXPECT_EQ(m_settings.GetInt("Screen_Width"), 2560) << "Only a mode that the user chooses is stored.";

    m_settings.SetInt("Screen_Height", 1440);
    m_settings.SetInt("Screen_FullScreen", 1);
    const SmallDisplay fullScreen(m_engine);
    EXPECT_EQ(m_input.GetScreenSize(), (Vector2{2560, 1440}));
}

} // namespace
} // namespace engine
