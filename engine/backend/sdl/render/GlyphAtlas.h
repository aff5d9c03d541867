#pragma once

#include "engine/backend/sdl/SdlSupport.h"
#include "engine/backend/sdl/fonts/TrueTypeFont.h"
#include "engine/backend/sdl/render/Blitter.h"
#include "engine/math/Rect.h"

namespace engine {

/// The glyphs that have been drawn, white on clear, packed in rows on a few shared textures.
class GlyphAtlas {
public:
    static constexpr int k_pageSide = 1024;
    /// A glyph can be placed at this many positions within a pixel, which keeps the spacing of small text even.
    static constexpr int k_shiftCount = 4;

    struct Glyph {
        /// Null for a glyph without ink.
        SDL_Texture* page = nullptr;
        /// The page's pixels, for the blitter, when the renderer draws in software.
        const PixelImage* pagePixels = nullptr;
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

    /// Starts afresh when the atlas has grown large. Call it between frames, when no page is waiting to be drawn from.
    void Trim();

private:
    Glyph Add(const GlyphImage& image);
    std::optional<SDL_Rect> Reserve(int width, int height);

    SDL_Renderer& m_renderer;
    const TrueTypeFont& m_font;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    struct Page {
        SdlPointer<SDL_Texture> texture;
        std::unique_ptr<PixelImage> pixels;
    };

    /// The software renderer's blits are slow where they blend, so the blitter draws glyphs in their place.
    bool m_bKeepsPixels = false;
    std::vector<Page> m_pages;
    /// The row of the last page that is being filled, as far as it is taken.
    SDL_Rect m_row{};
};

} // namespace engine
