/*
 * Builds widgets through the kit and checks where they land, how their text is set and which
 * components they carry. PlacedWidgets runs its tests once for each window size: it places widgets
 * in an offset frame, lets the engine run a frame and compares window pixels with rectangles given
 * on the 1920x1080 reference screen. Widgets needs no such scaling and inspects the objects that
 * KeyText and Button make. Sizes and gaps are compared with a tolerance only where scaling or a
 * font is involved.
 */
#include "framework/build/WidgetKit.h"

#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/build/Theme.h"
#include "framework/localization/UILocalizedText.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kestrovan::test {
namespace {

using build::Place;
using build::TextAlign;
using engine::Rect;
using engine::SceneObject;
using engine::Vector2;
namespace anchor = engine::anchor;

constexpr Vector2 k_reference{1920, 1080};

struct WindowCase {
    Vector2 window;
    const char* name;
};

// All three are 16:9, so width and height scale by one factor, 2/3, 1 or 4/3. Scaled relies on
// this, as it takes its factor from the width alone.
constexpr WindowCase k_windows[] = {
    {{1280, 720}, "1280x720"}, {{1920, 1080}, "1920x1080"}, {{2560, 1440}, "2560x1440"}};

/// A window of one size with a canvas scaled from the reference screen, as the board's canvases are, and a frame on it
/// to place widgets in, whose corner is not the screen's.
class PlacedWidgets : public testing::TestWithParam<WindowCase> {
protected:
    PlacedWidgets() {
        const Vector2 window = GetParam().window;
        m_engine.GetServices().Get<engine::Input>().SetScreenSize(window);
        SceneObject& canvas = m_engine.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>(engine::CanvasSettings{.referenceResolution = k_reference});
        m_frame = &canvas.CreateChild("Frame");
        Place::FromTopLeft(k_frame).ApplyTo(*m_frame);
    }

    /// From the top-left corner of the window, y downward, in window pixels.
    Rect OnWindow(SceneObject& object) {
        m_engine.Step();
        const Rect bounds = engine::RectTransform::Of(object).GetScreenBounds();
        // Screen bounds count y from the bottom. In the 1920x1080 window the frame's bounds start
        // at y 280 and are 600 high, which gives 1080 - 280 - 600 = 200 from the top.
        return {bounds.x, GetParam().window.y - bounds.y - bounds.height, bounds.width, bounds.height};
    }

    /// A rectangle given on the reference screen from its top-left corner, as the window shows it.
    static Rect Scaled(const Rect& reference) {
        const float scale = GetParam().window.x / k_reference.x;
        return {reference.x * scale, reference.y * scale, reference.width * scale, reference.height * scale};
    }

    // It runs from 400 to 1400 across and from 200 to 800 down, with its centre at (900, 500). The
    // expected rectangles below are worked out from these edges.
    static constexpr Rect k_frame{400, 200, 1000, 600};

    ::test::UiTestEngine m_engine;
    SceneObject* m_frame = nullptr;
};

void ExpectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    // Half a pixel leaves room for fractions from scaling, such as 416 * 2/3 = 277.33.
    EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.5f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.5f) << what;
}

TEST_P(PlacedWidgets, LandWhereTheirPlaceSaysOnEveryWindow) {
    // FromTopLeft counts y downward, while the offsets of Centered and At count it upward.
    // "Centred and moved up" has x = 900 - 100 + 40 = 840 and y = 500 - 50 - 70 = 380. At sets the
    // widget's own matching corner or edge on the anchor: at the top-right, x = 1400 - 24 - 220 =
    // 1156 and y = 200 + 24 = 224.
    const struct {
        const char* name;
        Place place;
        /// On the reference screen, from its top-left corner.
        Rect expected;
    } k_cases[] = {
        {"from the top-left", Place::FromTopLeft({16, 64}, {688, 80}), {416, 264, 688, 80}},
        {"from the top-left by a rect", Place::FromTopLeft(Rect{0, -30, 720, 30}), {400, 170, 720, 30}},
        {"centred", Place::Centered({520, 300}), {640, 350, 520, 300}},
        {"centred and moved up", Place::Centered({200, 100}, {40, 70}), {840, 380, 200, 100}},
        {"at the top, moved down", Place::At(anchor::k_top, {0, -80}, {900, 56}), {450, 280, 900, 56}},
        {"at the bottom, moved up", Place::At(anchor::k_bottom, {0, 40}, {220, 64}), {790, 696, 220, 64}},
        {"at the top-right, moved in", Place::At(anchor::k_topRight, {-24, -24}, {220, 64}), {1156, 224, 220, 64}},
        {"at the right, moved in", Place::At(anchor::k_right, {-20, 0}, {220, 64}), {1160, 468, 220, 64}},
        {"at the bottom-left", Place::At(anchor::k_bottomLeft, {20, 0}, {300, 36}), {420, 764, 300, 36}},
        {"filling", Place::Fill(), {400, 200, 1000, 600}},
        {"filling less a margin", Place::Fill(8), {408, 208, 984, 584}},
        {"filling less a margin across", Place::Fill({2, 0}), {402, 200, 996, 600}},
    };
    for (const auto& [name, place, expected] : k_cases) {
        SceneObject& widget = WidgetKit::Group(*m_frame, name, place);
        ExpectNear(OnWindow(widget), Scaled(expected), name);
    }
}

TEST_P(PlacedWidgets, SetTheirTextAsTheAlignmentSays) {
    // The gaps between the text and the edges of its box, on the window.
    struct Gaps {
        float left, right, top, bottom;
    };
    // Puts one word into a box of 600 by 200 units, roomy enough for each alignment to leave a
    // different pattern of gaps, and returns those gaps in window pixels.
    const auto measure = [&](TextAlign align) {
        engine::RichLabel& label = WidgetKit::Label(*m_frame, "Label", Place::FromTopLeft({100, 100}, {600, 200}),
                                                    build::Theme::k_overlays.body.WithAlign(align));
        label.SetText("Middle");
        // OnWindow runs a frame, so it has to come after SetText and before the layout is read.
        const Rect box = OnWindow(label.GetObject());
        const float scale = GetParam().window.x / k_reference.x;
        const Rect text = label.GetLayout().GetGlyphs().bounds;
        const Rect own = engine::RectTransform::Of(label.GetObject()).GetRect();
        // The layout is in the label's own units, y upward.
        const Gaps gaps{(text.x - own.x) * scale, (own.Max().x - text.Max().x) * scale,
                        (own.Max().y - text.Max().y) * scale, (text.y - own.y) * scale};
        // Confirms that one unit of the label is scale window pixels, on which the conversion of
        // the gaps rests.
        EXPECT_NEAR(box.width, 600 * scale, 0.5f);
        return gaps;
    };
    // A few pixels of the font's own side bearing and line spacing stay between the text and an edge it is set on.
    constexpr float k_edge = 8;
    // For text centred across, the side gaps may differ by this much. Middle is held only to the
    // wider k_edge, since the space a font leaves above and below its letters need not be equal.
    constexpr float k_even = 1.5f;
    enum class Across { Left, Centre, Right };
    enum class Down { Top, Middle };
    // Left, Center and Right name no height, and their text is expected in the vertical middle.
    // TopLeft and Top move it to the upper edge.
    const struct {
        TextAlign align;
        const char* name;
        Across across;
        Down down;
    } k_cases[] = {
        {TextAlign::Left, "left", Across::Left, Down::Middle},
        {TextAlign::Center, "centre", Across::Centre, Down::Middle},
        {TextAlign::Right, "right", Across::Right, Down::Middle},
        {TextAlign::TopLeft, "top-left", Across::Left, Down::Top},
        {TextAlign::Top, "top", Across::Centre, Down::Top},
    };
    for (const auto& [align, name, across, down] : k_cases) {
        const float scale = GetParam().window.x / k_reference.x;
        const Gaps gaps = measure(align);
        switch (across) {
        case Across::Left: EXPECT_LT(gaps.left, k_edge * scale) << name; break;
        case Across::Centre: EXPECT_NEAR(gaps.left, gaps.right, k_even * scale) << name; break;
        case Across::Right: EXPECT_LT(gaps.right, k_edge * scale) << name; break;
        }
        switch (down) {
        case Down::Top: EXPECT_LT(gaps.top, k_edge * scale) << name; break;
        case Down::Middle: EXPECT_NEAR(gaps.top, gaps.bottom, k_edge * scale) << name; break;
        }
        // Whatever the alignment, the text is in its box.
        EXPECT_GE(std::min({gaps.left, gaps.right, gaps.top, gaps.bottom}), -0.5f) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PlacedWidgets, testing::ValuesIn(k_windows),
                         [](const testing::TestParamInfo<WindowCase>& window) {
                             // Becomes the last part of the test's name, as in "/1280x720", so it
                             // may hold only letters, digits and underscores and must differ
                             // between cases.
                             return std::string(window.param.name);
                         });

class Widgets : public testing::Test {
protected:
    ::test::UiTestEngine m_engine;
    // Members are initialised in the order of their declaration, so m_engine must stay above this
    // reference, which is made from it.
    SceneObject& m_canvas = m_engine.CreateCanvas();
};

TEST_F(Widgets, KeyTextsAreOnTheLabelOfTheirLooksKind) {
    // Both texts share key and place and differ only in their look, so it is the look that decides
    // the kind of label.
    UILocalizedText& plain =
        WidgetKit::KeyText(m_canvas, "Plain", "${Key_OK}", Place::Fill(), build::Theme::k_overlays.body);
    UILocalizedText& rich =
        WidgetKit::KeyText(m_canvas, "Rich", "${Key_OK}", Place::Fill(), build::Theme::k_popups.body);
    EXPECT_NE(plain.GetObject().GetComponent<engine::PlainLabel>(), nullptr);
    // The checks for absence matter too: an object must not end up with both kinds of label.
    EXPECT_EQ(plain.GetObject().GetComponent<engine::RichLabel>(), nullptr);
    EXPECT_NE(rich.GetObject().GetComponent<engine::RichLabel>(), nullptr);
    EXPECT_EQ(rich.GetObject().GetComponent<engine::PlainLabel>(), nullptr);
    // The key comes back as it was given, with its markers and not as the localized text.
    EXPECT_EQ(plain.GetKeyText(), "${Key_OK}");
}

TEST_F(Widgets, AButtonTakesItsLooksSizeUnlessItsPlaceGivesOneAndHoldsItsTextInsideTheInset) {
    // The inset is taken off on both sides: a button of 200 by 60 leaves 188 by 52 for its text,
    // one of 96 by 40 leaves 84 by 32. The text's object is looked up below by textName.
    const build::ButtonLook look{.color = engine::Color::White(),
                                 .size = {200, 60},
                                 .text = {.fontSize = 20, .bTakesRays = false},
                                 .textInset = {6, 4},
                                 .textName = "Label"};
    const struct {
        const char* name;
        Place place;
        Vector2 size;
    } k_cases[] = {
        {"the look's size", Place::At(anchor::k_center, {0, 0}), {200, 60}},
        {"its own size", Place::At(anchor::k_center, {0, 0}, {96, 40}), {96, 40}},
    };
    for (const auto& [name, place, size] : k_cases) {
        engine::Button& button = WidgetKit::Button(m_canvas, name, "${Key_OK}", place, look);
        EXPECT_EQ(engine::RectTransform::Of(button.GetObject()).GetSize(), size) << name;
        SceneObject* text = button.GetObject().FindChild("Label");
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(engine::RectTransform::Of(*text).GetSize(), (size - Vector2{12, 8})) << name;
        EXPECT_FALSE(text->GetComponent<engine::Label>()->TakesRays()) << name;
        // Addresses are compared, so GetButtonText must return the very component that sits on the
        // button's child.
        EXPECT_EQ(&WidgetKit::GetButtonText(button), text->GetComponent<UILocalizedText>()) << name;
    }
}

} // namespace
} // namespace kestrovan::test
