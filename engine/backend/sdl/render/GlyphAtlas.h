#pragma once

#include "engine/backend/sdl/SdlSupport.h"
#include "engine/backend/sdl/fonts/TrueTypeFont.h"
#include "engine/backend/sdl/render/Blitter.h"
#include "engine/math/Rect.h"

namespace engine {

/// The glyphs that have been drawn, packed in rows on a few shared pages. A page is kept once: as its coverage in bytes
/// where the renderer draws in software, and as a texture of white on clear where it does not. In software, a glyph
/// that SDL must map (turned or stretched) gets a small texture of its own, which goes after a frame that does not draw
/// it: such glyphs are few, and a whole page's texture would be four times its coverage.
///
/// The glyphs of a zoom's sizes come together, and so fill pages of their own. Once there are more pages than the
/// budget, those drawn from longest ago go with their glyphs, so that the text of the last zooms, and any text drawn
/// at every zoom, stays ready when the player zooms back.
class GlyphAtlas {
    struct Page;

public:
    static constexpr int k_pageSide = 1024;
    /// A glyph can be placed at this many positions within a pixel, which keeps the spacing of small text even.
    static constexpr int k_shiftCount = 4;
    /// The pages kept between frames: 6 MB of coverage in software.
    static constexpr std::size_t k_mostPagesKept = 6;

    struct Glyph {
        /// Null for a glyph without ink.
        Page* page = nullptr;
        /// In the page's pixels. A clear border surrounds it, for filtering to read.
        Rect region;
        /// Its top-left corner from the pen, in the same pixels, with y growing downwards.
        Vector2 offset;
    };

    GlyphAtlas(SDL_Renderer& renderer, const TrueTypeFont& font);

    /// The nearest of the sizes in which glyphs are kept. They are few, so that a zoom soon finds its glyphs ready.
    static float RoundSize(float pixelSize);

    /// `size` is a rounded size, and `shift` is below k_shiftCount.
    const Glyph& Get(char32_t codePoint, FontStyle style, float size, int shift);

    /// Where SDL finds a glyph that it draws.
    struct TexturedGlyph {
        SDL_Texture* texture = nullptr;
        /// The glyph's pixels in the texture, whose clear border is around them there too.
        Rect region;
        Vector2 textureSize;
    };

    /// The page's coverage, for the blitter, when the renderer draws in software; null otherwise.
    static const CoverageImage* GetCoverage(const Glyph& glyph);
    /// The glyph in a texture, for SDL to draw: its page's, or in software its own. A null texture when SDL cannot
    /// make it.
    TexturedGlyph GetTexture(const Glyph& glyph);

    /// Lets the pages drawn from longest ago go, with their glyphs, while there are more than k_mostPagesKept. Call it
    /// between frames, when no page is waiting to be drawn from.
    void Trim();

    std::size_t GetPageCount() const { return m_pages.size(); }
    /// The textures of pages and glyphs that are kept.
    std::size_t GetTextureCount() const;

private:
    struct Page {
        /// Null in software.
        SdlPointer<SDL_Texture> texture;
        /// Empty but in software.
        CoverageImage coverage;
        /// The frame in which a glyph was last taken from it.
        std::uint64_t lastUse = 0;
    };

    struct GlyphTexture {
        SdlPointer<SDL_Texture> texture;
        Vector2 size;
        std::uint64_t lastUse = 0;
    };

    Glyph Add(const GlyphImage& image);
    std::optional<SDL_Rect> Reserve(int width, int height);
    SdlPointer<SDL_Texture> MakeTexture(int width, int height) const;
    /// In software: the glyph and its border copied from its page's coverage.
    GlyphTexture MakeGlyphTexture(const Glyph& glyph) const;

    SDL_Renderer& m_renderer;
    const TrueTypeFont& m_font;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    /// The software renderer's blits are slow where they blend, so the blitter draws glyphs in their place.
    bool m_bKeepsPixels = false;
    /// Glyphs point to their pages, which therefore never move.
    std::vector<std::unique_ptr<Page>> m_pages;
    /// In software, by the glyph in m_glyphs, whose nodes never move.
    std::unordered_map<const Glyph*, GlyphTexture> m_glyphTextures;
    /// The row of the last page that is being filled, as far as it is taken.
    SDL_Rect m_row{};
    /// Counts the calls of Trim.
    std::uint64_t m_frame = 0;
};

} // namespace engine
