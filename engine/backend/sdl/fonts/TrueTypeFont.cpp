/*
 * Answers measuring calls from caches kept for each weight, in ems, and drawing calls by having a
 * face read the glyph at a whole size, which Resample then shrinks, shifts and leans. Advances and
 * images both go through ChooseFace, so they agree on the face. Italics change only the drawing
 * and keep the upright advances.
 */
#include "engine/backend/sdl/fonts/TrueTypeFont.h"

#include "engine/backend/sdl/fonts/FontFace.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {
namespace {

constexpr const char* k_regularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* k_boldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* k_fallbackFile = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

constexpr float k_italicSlant = 0.2f;

/// SDL2_ttf draws only at whole sizes and whole pixels, so small text is drawn larger and then averaged down.
int ChooseOversampling(float pixelSize) {
    constexpr float k_largestSmallSize = 32;
    return pixelSize <= k_largestSmallSize ? 4 : 1;
}

} // namespace

// Defined here, where FontFace is complete, because the unique pointers to it must be able to
// delete it.
TrueTypeFont::TrueTypeFont() = default;
TrueTypeFont::~TrueTypeFont() = default;

Result<std::shared_ptr<const TrueTypeFont>> TrueTypeFont::Open(Log& log) {
    auto font = std::make_shared<TrueTypeFont>();
    font->m_regular.face = FontFace::Open(k_regularFile);
    font->m_bold.face = FontFace::Open(k_boldFile);
    font->m_fallback = FontFace::Open(k_fallbackFile);
    if (!font->m_regular.face || !font->m_bold.face)
        return Error{fmt::format("The font {} or its bold form is missing: install fonts-dejavu-core.", k_regularFile)};
    if (!font->m_fallback)
        log.Warning("Chinese and Japanese text cannot be shown: install fonts-droid-fallback.");
    font->m_lineMetrics = font->m_regular.face->GetLineMetrics();
    return {font};
}

float TrueTypeFont::GetAdvance(char32_t codePoint, FontStyle style) const {
    const auto [entry, bNew] = GetWeight(style).advances.try_emplace(codePoint);
    if (bNew)
        entry->second = ChooseFace(codePoint, style).GetAdvance(codePoint);
    return entry->second;
}

float TrueTypeFont::GetKerning(char32_t left, char32_t right, FontStyle style) const {
    const Weight& weight = GetWeight(style);
    // The left character fills the upper 32 bits, so a pair and its reverse have different keys.
    const auto [entry, bNew] = weight.kernings.try_emplace(std::uint64_t{left} << 32 | right);
    // A pair with a character from outside this face keeps the zero that it was entered with.
    if (bNew && weight.face->HasGlyph(left) && weight.face->HasGlyph(right))
        entry->second = weight.face->GetKerning(left, right);
    return entry->second;
}

GlyphImage TrueTypeFont::Rasterize(char32_t codePoint, FontStyle style, float pixelSize, float shift) const {
    ++m_rasterisedCount;
    const int factor = ChooseOversampling(pixelSize);
    // At 12.3 pixels the glyph is wanted at 49.2 and drawn at 49, which averages down to 12.25.
    // The lower bound keeps a tiny size from rounding to zero.
    const int drawnSize = std::max(1, static_cast<int>(std::lround(pixelSize * static_cast<float>(factor))));
    const GlyphImage& drawn = ChooseFace(codePoint, style).Rasterize(codePoint, drawnSize);
    return Resample(drawn, factor, shift, style.bItalic ? k_italicSlant : 0);
}

FontFace& TrueTypeFont::ChooseFace(char32_t codePoint, FontStyle style) const {
    FontFace& face = *GetWeight(style).face;
    // A character that both faces lack stays with the weight's own face, which draws its sign for
    // a missing one.
    return !face.HasGlyph(codePoint) && m_fallback && m_fallback->HasGlyph(codePoint) ? *m_fallback : face;
}

} // namespace engine
