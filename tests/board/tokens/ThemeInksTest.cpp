#include "board/tokens/BoardPalette.h"
#include "framework/build/Theme.h"

#include <gtest/gtest.h>

namespace kestrovan::test {
namespace {

// The widget kit sits below the board and keeps its own copy of the board's paper, ink and blue; the popups and the
// overlays are drawn in them, so a change of the palette must reach the kit too.
TEST(ThemeInks, AreTheBoardsPalette) {
    EXPECT_EQ(build::ink::k_paper, palette::k_paper);
    EXPECT_EQ(build::ink::k_dark, palette::k_ink);
    EXPECT_EQ(build::ink::k_blue, palette::k_us);
}

} // namespace
} // namespace kestrovan::test
