/*
 * Checks two components that adapt a layout to mobile screens. The first sizes and shows border
 * objects beside or above a canvas that is longer than its set ratio, and its tests vary screen,
 * canvas and direction, then step the engine and read each border's minimum size. The second
 * removes listed images, masks and objects and then itself, and is tested on one small panel.
 */
#include "framework/platform/MobileHideImageAndMask.h"
#include "framework/platform/MobileUltrawideSideBorders.h"

#include "engine/device/VirtualScreen.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace kestrovan {
namespace {

class SideBorders : public testing::Test {
protected:
    SideBorders() {
        m_engine.GetServices().Emplace<engine::SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
    }

    // Adds the screen once and afterwards just changes its mode, so a test can go through several
    // screens with one engine.
    void UseScreen(engine::Screen::Mode mode) {
        if (!m_engine.GetServices().Find<engine::Screen>())
            m_engine.GetServices().Add<engine::Screen>(std::make_unique<engine::VirtualScreen>(m_engine));
        m_engine.GetServices().Get<engine::Screen>().SetMode(mode);
    }

    // The component sits on the very rectangle it measures, and the borders are that rectangle's
    // children. Its parent is a new canvas, which a test can destroy to remove everything made
    // here.
    MobileUltrawideSideBorders& CreateBorders(engine::Vector2 canvasSize, int count, bool bVertical) {
        engine::SceneObject& canvas =
            test::UiTestEngine::CreateRect(m_engine.CreateCanvas(), "Main", {0, 0, canvasSize.x, canvasSize.y});
        auto& borders = canvas.AddComponent<MobileUltrawideSideBorders>();
        borders.m_mainCanvasObj = canvas;
        borders.m_bUseVertical = bVertical;
        for (int i = 0; i < count; ++i)
            borders.m_sideBorderObjs.emplace_back(&canvas.CreateChild(fmt::format("Border {}", i)));
        return borders;
    }

    // The border must already have a layout element, as the pointer is not checked.
    static engine::LayoutElement::Size GetMin(const engine::Handle<engine::SceneObject>& border, bool bVertical) {
        const auto* element = border->GetComponent<engine::LayoutElement>();
        return bVertical ? element->GetMinHeight() : element->GetMinWidth();
    }

    const test::TemporaryFolder m_folder;
    test::UiTestEngine m_engine;
};

TEST_F(SideBorders, ShowBordersThatTakeUpTheWidthBeyondTheSetRatio) {
    struct Case {
        engine::Screen::Mode screen;
        bool bVertical;
        bool bShown;
        float size;
    };
    for (const auto [screen, bVertical, bShown, size] :
         {Case{{2400, 1080}, false, true, 240}, Case{{2160, 1080}, false, true, 120},
          Case{{2000, 1080}, false, false, 40}, Case{{1080, 2400}, true, true, 240},
          Case{{2400, 1080}, true, false, -1593.33f}}) {
        SCOPED_TRACE(fmt::format("{} by {}, vertical {}", screen.width, screen.height, bVertical));
        UseScreen(screen);
        const engine::Vector2 canvas{static_cast<float>(screen.width), static_cast<float>(screen.height)};
        MobileUltrawideSideBorders& borders = CreateBorders(canvas, 2, bVertical);
        m_engine.Step();
        for (const auto& border : borders.m_sideBorderObjs) {
            EXPECT_EQ(border->IsActiveSelf(), bShown);
            // No case expects zero, so a minimum that was never set fails here.
            EXPECT_NEAR(GetMin(border, bVertical).value_or(0), size, 0.01);
        }
        // It has run once, and a later size changes nothing.
        borders.m_sideBorderObjs[0]->SetActive(!bShown);
        m_engine.Step();
        EXPECT_EQ(borders.m_sideBorderObjs[0]->IsActiveSelf(), !bShown);
        // Takes the whole canvas away, so that the borders of this case are not there in the next
        // one.
        borders.GetObject().GetParent()->DestroyNow();
    }
}

// A canvas may not have been laid out in the first frame. With a width of zero the component must
// neither size the borders nor count this as its single run, or the step after the resize would do
// nothing.
TEST_F(SideBorders, WaitForTheCanvasToHaveAWidthAndSkipMissingBorders) {
    UseScreen({2400, 1080});
    MobileUltrawideSideBorders& borders = CreateBorders({0, 1080}, 2, false);
    // The list keeps its entry for the destroyed border, and the remaining border must still be
    // handled.
    borders.m_sideBorderObjs[1]->DestroyNow();
    m_engine.Step();
    EXPECT_EQ(borders.m_sideBorderObjs[0]->GetComponent<engine::LayoutElement>(), nullptr);

    engine::RectTransform::Of(*borders.m_mainCanvasObj).SetSize({2400, 1080});
    m_engine.Step();
    EXPECT_NEAR(GetMin(borders.m_sideBorderObjs[0], false).value_or(0), 240, 0.01);

    // An empty list must be harmless too, and must not lead to a layout element on the canvas
    // itself.
    MobileUltrawideSideBorders& none = CreateBorders({2400, 1080}, 0, false);
    m_engine.Step();
    EXPECT_EQ(none.GetObject().GetComponent<engine::LayoutElement>(), nullptr);
}

// The list of images has an empty entry, which must be skipped. Images and masks lose just the
// component, while a listed object disappears entirely. The panel's own image is not listed and
// therefore stays.
TEST(MobileHideImageAndMask, RemovesTheListedDecorationsAndThenItself) {
    test::UiTestEngine engine;
    engine::SceneObject& panel = test::UiTestEngine::CreatePanel(engine.CreateCanvas(), "Panel", {0, 0, 100, 100});
    engine::SceneObject& frame = test::UiTestEngine::CreatePanel(panel, "Frame", {0, 0, 50, 50});
    engine::SceneObject& ornament = panel.CreateChild("Ornament");
    // Kept inactive while the lists are filled, so the component does not start with empty ones.
    panel.SetActive(false);
    auto& hide = panel.AddComponent<MobileHideImageAndMask>();
    hide.m_ImageObjects = {frame.GetComponent<engine::Image>(), nullptr};
    hide.m_MaskObjects = {panel.AddComponent<engine::Mask>()};
    hide.m_Objects = {ornament};
    panel.SetActive(true);
    engine.Step();

    EXPECT_EQ(frame.GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(panel.GetComponent<engine::Mask>(), nullptr);
    EXPECT_EQ(panel.FindChild("Ornament"), nullptr);
    EXPECT_EQ(panel.GetComponent<MobileHideImageAndMask>(), nullptr);
    EXPECT_NE(panel.GetComponent<engine::Image>(), nullptr);
}

} // namespace
} // namespace kestrovan
