#include "engine/resources/Resources.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using test::IsNear;

/// At this size a character of the built-in font is 10 wide and a line 20 high.
constexpr LabelStyle k_style{.fontSize = 20};

/// Twice as wide as the built-in font.
class WideFont final : public Font {
public:
    LineMetrics GetLineMetrics() const override { return BuiltInFont::k_lineMetrics; }
    float GetAdvance(char32_t, FontStyle) const override { return 1; }
    float GetKerning(char32_t, char32_t, FontStyle) const override { return 0; }
};

class LabelTest : public testing::Test {
protected:
    // The label's command has to come first in the draw list and hold a TextRun, as std::get
    // throws on another shape.
    TextRun DrawText() {
        m_engine.Step();
        return std::get<TextRun>(m_engine.GetDrawList().GetCommands().front().shape);
    }

    test::UiTestEngine m_engine;
    SceneObject& m_canvas = m_engine.CreateCanvas();
    SceneObject& m_object = m_engine.CreateRect(m_canvas, "Label", {100, 100, 100, 40});
    RectTransform& m_rect = RectTransform::Of(m_object);
};

TEST_F(LabelTest, IsLaidOutAgainOnlyWhenItsTextOrItsSizeChanges) {
    Label& label = m_object.AddComponent<PlainLabel>("one two", k_style);
    const TextRun first = DrawText();

    label.SetText("one two");
    label.SetColor(Color::Black());
    m_rect.SetAnchoredPosition({5, 5});
    // The same glyphs pointer means the old layout was used again: an equal text, a new colour and
    // a move do not build another.
    EXPECT_EQ(DrawText().glyphs, first.glyphs);
    EXPECT_EQ(DrawText().color, Color::Black());

    m_rect.SetSize({50, 40});
    // "one two" needs 70, so at 50 it breaks into two lines of 30 by 20.
    EXPECT_EQ(DrawText().glyphs->bounds.Size(), (Vector2{30, 40}));
    label.SetText("<b>");
    EXPECT_EQ(DrawText().glyphs->glyphs.size(), 3u);
    EXPECT_EQ(first.glyphs->glyphs.size(), 6u) << "A run that has been handed out never changes.";
}

TEST_F(LabelTest, AFitterFollowsTheTextTheWidthAndTheFont) {
    Label& label = m_object.AddComponent<RichLabel>("<b>one</b> two", k_style);
    m_object.AddComponent<ContentSizeFitter>(Fit::None, Fit::Preferred);
    const auto getHeight = [this] {
        m_engine.Step();
        return m_rect.GetSize().y;
    };
    EXPECT_EQ(getHeight(), 20);
    EXPECT_EQ(label.GetPreferredSize(Axis::Horizontal), 70);

    label.SetText("one two three");
    EXPECT_EQ(getHeight(), 40);
    m_rect.SetSize(Axis::Horizontal, 130);
    EXPECT_EQ(getHeight(), 20);

    FontLibrary& fonts = FontLibrary::Of(m_engine);
    fonts.SetFont(LabelKind::Rich, "JP", std::make_shared<WideFont>());
    label.SetFont(&fonts.GetFont(LabelKind::Rich, "JP"));
    // At 20 a character "one two" needs 140 of the 130, so the three words take a line each: 3 *
    // 20.
    EXPECT_EQ(getHeight(), 60);
    label.SetFontSize(10);
    EXPECT_EQ(getHeight(), 10);
}

TEST_F(LabelTest, FindsTheLinkAtAScreenPointWhenItIsTurnedAndScaled) {
    RichLabel& label = m_object.AddComponent<RichLabel>(R"(in <link="c7">Iraq</link>)", k_style);
    EXPECT_EQ(label.FindLink({165, 130}), (TextLink{"c7", "Iraq"}));

    m_object.GetTransform().Rotate({0, 0, 90});
    m_object.GetTransform().SetLocalScale({2, 2, 1});
    // Undoing the turn and the scale about the centre (150, 120) takes this point to (155, 112.5),
    // below the line, which spans y from 120 to 140.
    EXPECT_EQ(label.FindLink({165, 130}), std::nullopt);
    EXPECT_EQ(label.FindLink({130, 155}), (TextLink{"c7", "Iraq"}));
}

TEST_F(LabelTest, DrawsInlineSpritesUntintedAndReportsABrokenOneOnce) {
    m_engine.GetServices()
        .Emplace<Resources>(m_engine, "")
        .SetLoader<Bitmap>([](const std::string& path) -> Result<std::shared_ptr<const Bitmap>> {
            if (path != "Die")
                return Error{"damaged"};
            return std::make_shared<const Bitmap>();
        });
    m_object.AddComponent<RichLabel>(R"(a<sprite="Broken"><sprite="Die">)", k_style).SetColor({1, 0, 0, 0.5f});
    m_engine.Step(3);

    const std::vector<test::DrawnQuad> quads = m_engine.GetDrawnQuads();
    ASSERT_EQ(quads.size(), 1u);
    // "a" ends at 110 and the broken sprite still takes up 20, so the good one starts at 130.
    EXPECT_THAT(quads[0].corners[0], IsNear(Vector2{130, 120}));
    EXPECT_EQ(quads[0].color, Color::White().WithAlpha(0.5f));
    EXPECT_EQ(m_engine.GetLines().size(), 1u);
}

} // namespace
} // namespace engine
