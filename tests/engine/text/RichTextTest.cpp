/*
 * Tests the rich text parser by printing its characters back as text, with the style in braces
 * where it changes. Well-formed tags turn into styles, while malformed or unknown ones have to
 * come out unchanged as visible text. The last tests cover the two helpers that build markup: one
 * escapes foreign text so that it cannot act as a tag, the other makes a colour tag.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

namespace engine {
namespace {

// The size for text outside a size tag; DescribeStyle leaves it out, so plain text has an empty
// style.
constexpr float k_size = 10;

std::string DescribeStyle(const StyledText& text, const StyledCharacter& character) {
    std::string style = fmt::format("{}{}", character.style.bBold ? "b" : "", character.style.bItalic ? "i" : "");
    if (const auto& color = character.color) {
        style += '#';
        // Rounds instead of truncating, so that a float just below a whole number still gives back
        // the value in the tag.
        for (const float channel : {color->r, color->g, color->b, color->a})
            style += fmt::format("{:02x}", std::lround(channel * 255));
    }
    if (character.size != k_size)
        style += fmt::format("*{}", character.size);
    // A character holds only an index into the links of the text, which has to be passed along to
    // find the id.
    if (character.link)
        style += "@" + text.links[*character.link].id;
    return style;
}

/// The parsed text, with the style in braces wherever it changes and each sprite's name in square brackets.
std::string Describe(std::string_view markup) {
    const StyledText text = ParseRichText(markup, k_size);
    std::string description;
    std::string lastStyle;
    for (const StyledCharacter& character : text.characters) {
        // The exchange stores the new style and returns the one before, so the comparison is with
        // the previous character. Plain text at the start prints no braces, while a return to
        // plain text prints {}.
        if (const std::string style = DescribeStyle(text, character); style != std::exchange(lastStyle, style))
            description += "{" + style + "}";
        if (character.sprite)
            description += "[" + text.sprites[*character.sprite] + "]";
        else
            AppendCodePoint(description, character.codePoint);
    }
    return description;
}

TEST(RichText, ReadsWellFormedMarkup) {
    // Tags may overlap: closing bold inside italic leaves italic on. Colours and sizes nest, and
    // closing the inner one brings back the outer. A percentage refers to the base size: 150%
    // inside size 24 gives 15, not 36. A colour without alpha is opaque.
    const std::pair<const char*, const char*> cases[] = {
        {"a<b>b<i>c</b>d</i>e", "a{b}b{bi}c{i}d{}e"},
        {"<b><b>a</b>b</b>c", "{b}ab{}c"},
        {"<color=#FF7F00>a<color=#0000ff80>b</color>c</color>d", "{#ff7f00ff}a{#0000ff80}b{#ff7f00ff}c{}d"},
        {"<size=24>a<size=150%>b</size>c</size>d", "{*24}a{*15}b{*24}c{}d"},
        {R"(<color=#FF0000ff><link="c7">日本</link></color>!)", "{#ff0000ff@c7}日本{}!"},
        {R"(a<sprite="Icons/Cell">b)", "a[Icons/Cell]b"},
        {"a<br>b", "a\nb"},
        {"<i>left open", "{i}left open"},
        {"1 < 2 <b>is</b> > 0", "1 < 2 {b}is{} > 0"},
        {"<<b>>", "<{b}>"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(Describe(markup), expected);
}

TEST(RichText, ShowsMalformedAndUnknownMarkupAsItStands) {
    // Output equal to the input also shows that no style was applied, since a style would add
    // braces. Closing tags with nothing open count as text too.
    for (const char* markup : {"<",
                               "<>",
                               "</>",
                               "<b",
                               "a</b>",
                               "</color></size></link>",
                               "<u>a</u>",
                               "<b=1>",
                               "<color>",
                               "<color=>",
                               "<color=red>",
                               "<color=#FFF>",
                               "<color=#GG0000>",
                               "<color=#-10000>",
                               "<color=#FF00000>",
                               "<size=>",
                               "<size=%>",
                               "<size=0>",
                               "<size=-5>",
                               "<size=1001>",
                               "<size=99999999999999999999>",
                               "<link=>",
                               "<link=7>",
                               R"(<link=">)",
                               R"(<link="7>)",
                               R"(<link="a"b">)",
                               "<sprite=a>",
                               R"(<Card id="">)"})
        EXPECT_EQ(Describe(markup), markup);
}

TEST(RichText, EscapedTextCannotOpenCloseOrFinishATag) {
    // The name stands between a bare "<" and "i>", so it could break out in either direction: an
    // unescaped "<" would form the tag <i> with what follows, and "</b>" would end the bold text
    // early.
    for (const std::string name : {"</b><size=999>Eve", "<lt>", R"(<link="1">x)", "<", "i>"})
        EXPECT_EQ(Describe("<b><" + EscapeRichText(name) + "i></b>: hi"), "{b}<" + name + "i>{}: hi");
}

TEST(RichText, ColourTagsTruncateAndAreOpaque) {
    // Half of 255 is 127.5, which becomes 7F and not 80. The alpha of 0.25 is ignored and written
    // as ff.
    EXPECT_EQ(MakeColorTag({1, 0.5f, 0, 0.25f}), "<color=#FF7F00ff>");
}

} // namespace
} // namespace engine
