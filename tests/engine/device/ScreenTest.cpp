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
    test::TemporaryFolder m_folder;
    test::TestEngine m_engine;
    Input& m_input = m_engine.GetServices().Emplace<Input>(m_engine);
    SettingsStore& m_settings = m_engine.GetServices().Emplace<SettingsStore>(m_folder / "settings", m_engine.GetLog());
};

TEST_F(ScreenTest, AChosenModeHoldsAtOnceAndAtTheNextStart) {
    VirtualScreen(m_engine).SetMode({1440, 900, true});
    EXPECT_EQ(m_input.GetScreenSize(), (Vector2{1440, 900}));

    m_input.SetScreenSize({1, 1});
    const VirtualScreen next(m_engine);
    EXPECT_EQ(next.GetWidth(), 1440);
    EXPECT_EQ(next.GetHeight(), 900);
    EXPECT_TRUE(next.IsFullScreen());
}

TEST_F(ScreenTest, AnAbsurdStoredSizeAndAnUnknownDpiGiveUsableValues) {
    m_settings.SetInt("Screen_Width", -5);
    m_settings.SetInt("Screen_Height", 2'000'000'000);
    const VirtualScreen screen(m_engine);
    EXPECT_EQ(screen.GetWidth(), Screen::k_shortestSide);
    EXPECT_EQ(screen.GetHeight(), Screen::k_longestSide);
    EXPECT_EQ(screen.GetDpiOrFallback(), Screen::k_fallbackDpi);
    EXPECT_EQ(VirtualScreen(m_engine, 300).GetDpiOrFallback(), 300);
}

} // namespace
} // namespace engine
