/*
 * Checks rich text in two ways. Read as markup, the input must break into lines that cover it
 * without gaps and get a layout of finite size. Once escaped, it must show exactly its own code
 * points.
 */
#include "engine/core/Check.h"
#include "engine/text/BuiltInFont.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace engine;

constexpr float k_fontSize = 10;
constexpr Rect k_box{0, 0, 60, 40};

void CheckLayout(std::string_view markup) {
    const BuiltInFont font;
    const MeasuredText text(ParseRichText(markup, k_fontSize), font);
    std::size_t next = 0;
    for (const TextLine& line : text.BreakLines(k_box.width)) {
        // Lines are half-open ranges: after one from 0 to 4, the next must begin at 4.
        Check(line.begin == next, "The lines must follow each other.");
        next = line.end;
    }
    Check(next == text.GetText().characters.size(), "The lines must hold the whole text.");

    const TextLayout layout(text, k_box, TextAlignment::Centered(), TextWrapping::Wrap);
    Check(std::isfinite(layout.GetGlyphs().bounds.Size().Length()), "The text must have a finite size.");
    // The result does not matter; the call makes the link search run on whatever layout came out.
    layout.FindLink(k_box.Center());
}

void CheckEscaping(std::string_view text) {
    const StyledText shown = ParseRichText(EscapeRichText(text), k_fontSize);
    Check(std::ranges::equal(shown.characters, DecodeUtf8(text), {}, &StyledCharacter::codePoint),
          "Escaped text must show as it stands.");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckLayout(input);
    CheckEscaping(input);
    return 0;
}
