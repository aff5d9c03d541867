/*
 * Measures and draws the glyphs of one mapped font file through two kinds of open font. One font
 * at a fixed large size answers the measuring calls, whose whole pixels are divided down to ems.
 * Rasterize keeps a short list of fonts at the sizes being drawn, ordered by last use, each with
 * the images already read. OpenFont and Closer together keep SDL2_ttf's count of users balanced.
 */
#include "engine/backend/sdl/fonts/FontFace.h"

#include "engine/backend/sdl/SdlSupport.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int k_measuringSize = 2048;
constexpr SDL_Color k_white{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};

float ToEms(int pixels) {
    return static_cast<float>(pixels) / k_measuringSize;
}

// Rows are found by the pitch, which counts bytes and may exceed the width in pixels. The pixels
// must be 32 bits wide, as those of a blended glyph are.
std::uint8_t ReadAlpha(const SDL_Surface& surface, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    return static_cast<std::uint8_t>(row[x] >> surface.format->Ashift);
}

/// SDL2_ttf draws a glyph on a surface as high as a whole line, most of which is empty.
GlyphImage CropToInk(const SDL_Surface& surface, SDL_Point pen) {
    SDL_Point min{surface.w, surface.h};
    SDL_Point max{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (ReadAlpha(surface, x, y) != 0) {
                min = {std::min(min.x, x), std::min(min.y, y)};
                max = {std::max(max.x, x), y};
            }
        }
    }
    // No inked pixel was met, as with a space.
    if (max.x < 0)
        return {};

    // The bounds are inclusive, hence the added 1: ink in columns 3 to 7 with the pen at 1 gives a
    // left of 2 and a width of 5.
    GlyphImage image{min.x - pen.x, min.y - pen.y, max.x + 1 - min.x, max.y + 1 - min.y};
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x)
            image.coverage.push_back(ReadAlpha(surface, x, y));
    }
    return image;
}

} // namespace

// SDL2_ttf counts its users, and each open font is one.

FontFace::FontPointer FontFace::OpenFont(int pixelSize) const {
    if (TTF_Init() != 0)
        return nullptr;
    const std::span<const std::byte> bytes = m_file->GetBytes();
    // The font closes the stream, which only reads the mapping.
    FontPointer font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize));
    // A null pointer runs no Closer, so the count taken by TTF_Init is given back here.
    if (!font) {
        TTF_Quit();
        return nullptr;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

void FontFace::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
}

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file) {
    auto face = std::make_unique<FontFace>();
    face->m_file = MappedFile::Open(file);
    if (!face->m_file)
        return nullptr;
    // Needs the mapping in place, and doubles as the test that the file is a font.
    face->m_measuring = face->OpenFont(k_measuringSize);
    return face->m_measuring ? std::move(face) : nullptr;
}

bool FontFace::HasGlyph(char32_t codePoint) const {
    return TTF_GlyphIsProvided32(m_measuring.get(), codePoint) != 0;
}

LineMetrics FontFace::GetLineMetrics() const {
    const TTF_Font* font = m_measuring.get();
    return {.ascent = ToEms(TTF_FontAscent(font)),
            .descent = ToEms(-TTF_FontDescent(font)),
            .lineGap = ToEms(std::max(0, TTF_FontLineSkip(font) - TTF_FontHeight(font)))};
}

float FontFace::GetAdvance(char32_t codePoint) const {
    int advance = 0;
    TTF_GlyphMetrics32(m_measuring.get(), codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
    return ToEms(advance);
}

float FontFace::GetKerning(char32_t left, char32_t right) const {
    return ToEms(TTF_GetFontKerningSizeGlyphs32(m_measuring.get(), left, right));
}

const GlyphImage& FontFace::Rasterize(char32_t codePoint, int pixelSize) {
    static const GlyphImage k_none;
    auto found = std::ranges::find(m_drawing, pixelSize, &Drawing::size);
    if (found == m_drawing.end()) {
        // A font is opened only while the list has room. When it is full, or the opening fails,
        // the last entry is reused.
        FontPointer opened = m_drawing.size() < k_drawingSizes ? OpenFont(pixelSize) : nullptr;
        if (opened) {
            m_drawing.push_back({std::move(opened), pixelSize, {}});
        } else if (!m_drawing.empty()) {
            // The size drawn longest ago gives up its font, and its glyphs with it.
            TTF_SetFontSize(m_drawing.back().font.get(), pixelSize);
            m_drawing.back().size = pixelSize;
            m_drawing.back().glyphs.clear();
        } else {
            return k_none;
        }
        found = m_drawing.end() - 1;
    }
    // Brings the entry to the front and moves those before it back by one: asking for the third of
    // 48, 26, 64 gives 64, 48, 26.
    std::rotate(m_drawing.begin(), found, found + 1);
    Drawing& drawing = m_drawing.front();
    // The entry goes in before the drawing, so a glyph that fails to render is kept as an empty
    // image and not tried again at each call.
    const auto [glyph, bNew] = drawing.glyphs.try_emplace(codePoint);
    if (!bNew)
        return glyph->second;
    ++m_drawnCount;
    TTF_Font* font = drawing.font.get();
    int inkLeft = 0;
    int inkTop = 0;
    // Ink that starts 3 pixels before the pen puts the pen at column 3, and CropToInk then gives a
    // left of -3.
    TTF_GlyphMetrics32(font, codePoint, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, codePoint, k_white));
    // The surface grows to the left and upwards for ink that lies before the pen or above the line.
    if (surface)
        glyph->second = CropToInk(*surface, {std::max(0, -inkLeft), std::max(TTF_FontAscent(font), inkTop)});
    return glyph->second;
}

} // namespace engine
