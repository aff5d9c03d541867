/*
 * Checks how marked-up text becomes lines, glyph positions, sprites and links, and how a font is
 * chosen for a label. Measure parses markup at size 20 and pairs it with a font; the result is
 * either broken into lines directly or handed to a TextLayout with an area, an alignment and a
 * wrapping mode. Fonts with fixed advances keep each expected position simple arithmetic, with y
 * growing upwards.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "tests/support/MathMatchers.h"

namespace engine {
namespace {

using testing::Pointee;

const BuiltInFont k_font;

/// At this size a Latin character is 10 wide, and a line is 20 high with its baseline 15 below its top.
MeasuredText Measure(std::string_view markup, const Font& font = k_font) {
    return {ParseRichText(markup, 20), font};
}

/// Like the built-in font, but with a gap between lines and a "V" that moves up to an "A".
class KernedFont final : public Font {
public:
    // Metrics are fractions of the font size: at size 20 the gap is 10, so baselines lie 30 apart,
    // and the kerning of "AV" is -5.
    LineMetrics GetLineMetrics() const override { return {.ascent = 0.75f, .descent = 0.25f, .lineGap = 0.5f}; }
    float GetAdvance(char32_t, FontStyle) const override { return 0.5f; }
    float GetKerning(char32_t left, char32_t right, FontStyle) const override {
        return left == U'A' && right == U'V' ? -0.25f : 0;
    }
};

TEST(TextLayout, BreaksLinesWhereTheLanguageAllows) {
    // Each "|" in the expected text ends a line. Spaces at a line's end take no room: "one two "
    // fits in 70 although its 8 characters would need 80, and 69 is too narrow. A word wider than
    // the line is cut, yet a line takes at least one character, even at width 0. A final line feed
    // opens an empty last line. Chinese and Japanese characters are 20 wide and break nearly
    // anywhere, but "。" may not begin a line and "「" may not end one.
    const struct {
        float width;
        const char* text;
        const char* lines;
    } cases[] = {
        {70, "one two three", "one two |three|"},
        {69, "one two three", "one |two |three|"},
        {30, "one    two", "one    |two|"},
        {40, "a unbreakable", "a |unbr|eaka|ble|"},
        {0, "ab", "a|b|"},
        {70, "well-known", "well-|known|"},
        {50, "add -12", "add |-12|"},
        {50, "a 10\u00A0km", "a |10\u00A0km|"},
        {99, "a\n\nb\n", "a\n|\n|b\n||"},
        {60, "中文没有空格", "中文没|有空格|"},
        {60, "日本語。です", "日本|語。で|す|"},
        {60, "これ「日本」", "これ|「日|本」|"},
        {60, "あのチェス", "あの|チェス|"},
        {60, "日本GWOT語", "日本|GWOT語|"},
        {99, "", ""},
    };
    for (const auto& [width, markup, expected] : cases) {
        const MeasuredText text = Measure(markup);
        std::string lines;
        // Line offsets count code points, not bytes, so the text is decoded before it is cut.
        for (const TextLine& line : text.BreakLines(width))
            lines += EncodeUtf8(DecodeUtf8(markup).substr(line.begin, line.end - line.begin)) + "|";
        EXPECT_EQ(lines, expected);
    }
}

TEST(TextLayout, MeasuresWithKerningAndLineGapsButNotAcrossABreak) {
    const KernedFont font;
    // 10 - 5 + 10 = 15: the pair is kerned, the trailing spaces are left out, and a single line
    // adds no gap to the height.
    EXPECT_EQ(Measure("AV  ", font).GetSize(), (Vector2{15, 20}));
    // The change of style between the letters stops kerning, so the width stays 20.
    EXPECT_EQ(Measure("A<b>V", font).GetSize(), (Vector2{20, 20}));

    // "AV" needs 15 and gets 10, so "V" wraps. The first baseline is at 50 - 15 = 35 and the
    // second 30 lower, at 5. Its x is 0 and not -5, because kerning ends at the break.
    const TextLayout layout(Measure("AV", font), {0, 0, 10, 50}, {}, TextWrapping::Wrap);
    EXPECT_EQ(layout.GetGlyphs().glyphs.at(1).position, (Vector2{0, 5}));
}

TEST(TextLayout, AlignsEachLineAndTheWholeText) {
    // The lines are 40 and 20 wide and together 40 high. Centred in an area from -50 to 50 and 0
    // to 100, the block spans 30 to 70 in height, so the baselines are 70 - 15 = 55 and 35, and
    // the lines start at -20 and -10.
    const struct {
        TextAlignment alignment;
        Vector2 firstLine;
        Vector2 secondLine;
        Vector2 corner;
    } cases[] = {
        {{}, {-50, 85}, {-50, 65}, {-50, 60}},
        {TextAlignment::Centered(), {-20, 55}, {-10, 35}, {-20, 30}},
        {{HorizontalAlignment::Right, VerticalAlignment::Bottom}, {10, 25}, {30, 5}, {10, 0}},
    };
    for (const auto& [alignment, firstLine, secondLine, corner] : cases) {
        const TextLayout layout(Measure("abcd \r\nef"), {-50, 0, 100, 100}, alignment, TextWrapping::None);
        const GlyphRun& run = layout.GetGlyphs();
        // The space and the line break yield no glyphs, which makes "e" the glyph at index 4.
        ASSERT_EQ(run.glyphs.size(), 6u);
        EXPECT_EQ(run.glyphs[0].position, firstLine);
        EXPECT_EQ(run.glyphs[4].position, secondLine);
        EXPECT_EQ(run.bounds, (Rect{corner.x, corner.y, 40, 40}));
    }
}

TEST(TextLayout, LargerTextAndSpritesShareTheBaselineOfTheirLine) {
    // The size 40 letter sets the line height, with its baseline 30 below the top at 40 - 30 = 10.
    // The sprite keeps size 20 and reaches 5 below that baseline, so its rectangle starts at y =
    // 5.
    const TextLayout layout(Measure(R"(a<sprite="die"><size=40>b)"), {0, 0, 100, 40}, {}, TextWrapping::Wrap);
    ASSERT_EQ(layout.GetGlyphs().glyphs.size(), 2u);
    EXPECT_EQ(layout.GetGlyphs().glyphs[0].position, (Vector2{0, 10}));
    EXPECT_EQ(layout.GetGlyphs().glyphs[1].position, (Vector2{30, 10}));
    EXPECT_EQ(layout.GetSprites().at(0).name, "die");
    EXPECT_EQ(layout.GetSprites().at(0).rect, (Rect{10, 5, 20, 20}));
}

TEST(TextLayout, FindsTheLinkUnderAPointOnEveryLineThatItCovers) {
    // The lines are "to a Gulf" and "States, Iraq".
    const TextLayout layout(Measure(R"(to <link="c7">a Gulf <b>States</b></link>, <link="c9">Iraq</link>)"),
                            {0, 0, 120, 40}, {}, TextWrapping::Wrap);
    // The link covers x from 30 to 90 on the upper line, including the space at 45, and from 0 to
    // 60 on the lower one. Both parts give the same link with its whole text.
    for (const Vector2 point : {Vector2{31, 39}, {45, 30}, {1, 1}, {59, 19}})
        EXPECT_THAT(layout.FindLink(point), Pointee(TextLink{"c7", "a Gulf States"}));
    EXPECT_THAT(layout.FindLink({85, 10}), Pointee(TextLink{"c9", "Iraq"}));
    // These lie just before the link, right of the upper line's end, on the comma, and above the
    // text.
    for (const Vector2 point : {Vector2{29, 30}, {110, 30}, {65, 10}, {35, 41}})
        EXPECT_EQ(layout.FindLink(point), nullptr);
}

TEST(TextLayout, BuiltInFontGivesCharactersThatOnlySteerLayoutNoRoom) {
    for (const char32_t zeroWidth : {U'\u200B', U'\u2060', U'\uFEFF'})
        EXPECT_EQ(k_font.GetAdvance(zeroWidth, {}), 0);
    EXPECT_EQ(k_font.GetAdvance(U'\u2236', {}), 0.5f);
    EXPECT_EQ(k_font.GetAdvance(U'\u65E5', {}), 1);
}

TEST(FontLibrary, FallsBackFromALanguageToTheGeneralFontOfTheSameKind) {
    FontLibrary library;
    const Font* builtIn = &library.GetFont(LabelKind::Plain);
    const auto general = std::make_shared<KernedFont>();
    const auto japanese = std::make_shared<KernedFont>();
    // The lookup tries the exact language, then the general font of that kind, then the built-in
    // one. Kinds stay apart, so plain Japanese text does not get the rich font.
    library.SetFont(LabelKind::Rich, FontLibrary::k_anyLanguage, general);
    library.SetFont(LabelKind::Rich, "JP", japanese);

    EXPECT_EQ(&library.GetFont(LabelKind::Rich, "JP"), japanese.get());
    EXPECT_EQ(&library.GetFont(LabelKind::Rich, "DE"), general.get());
    EXPECT_EQ(&library.GetFont(LabelKind::Plain, "JP"), builtIn);
}

} // namespace
} // namespace engine
