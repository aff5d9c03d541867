/*
 * Rasterizes each glyph the first time it is asked for, packs it into a shared page and hands back
 * where it lies. Get looks a glyph up by its packed key, and on a miss Add has Reserve find room
 * on the newest page and writes the pixels there. Where the renderer is software the pages are
 * plain coverage bytes, and GetTexture copies single glyphs out of them into textures; otherwise
 * the pages are textures themselves. Get and GetTexture stamp what they touch with the current
 * frame number, which Trim compares, advances and uses to choose what to drop.
 */
#include "engine/backend/sdl/render/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

constexpr int k_border = 1;
constexpr float k_finestSizeStep = 0.25f;
constexpr float k_largestSize = 256;
constexpr float k_sizesPerDoubling = 16;
// White even where clear, so that linear filtering across a glyph's edge blends only the alpha and
// does not darken the colour.
constexpr Uint32 k_clearWhite = 0x00FFFFFF;
constexpr int k_alphaShift = 24;

// Size and shift share one number: size 12.25 at shift 3 gives 49 * 4 + 3 = 199. The largest size
// gives at most 1024 * 4 + 3 = 4099, which stays well below the code point's bits. This needs a
// size from RoundSize, as one between quarter steps would be cut down to its neighbour's key.
std::uint64_t MakeKey(char32_t codePoint, FontStyle style, float size, int shift) {
    const auto sizeAndShift =
        static_cast<unsigned>(static_cast<int>(size / k_finestSizeStep) * GlyphAtlas::k_shiftCount + shift);
    return std::uint64_t{codePoint} << 32 | sizeAndShift << 2 | unsigned{style.bBold} << 1 | unsigned{style.bItalic};
}

} // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer& renderer, const TrueTypeFont& font) : m_renderer(renderer), m_font(font) {
    SDL_RendererInfo info{};
    m_bKeepsPixels = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

float GlyphAtlas::RoundSize(float pixelSize) {
    const float size = std::clamp(pixelSize, 1.0f, k_largestSize);
    // The step grows with the size: 37.3 lies above 32, so the step is 2 and the result 38, while
    // sizes below 8 keep the finest step of 0.25.
    const auto powerOfTwo = static_cast<float>(std::bit_floor(static_cast<unsigned>(size)));
    const float step = std::max(k_finestSizeStep, powerOfTwo / k_sizesPerDoubling);
    return std::round(size / step) * step;
}

// The reference stays good while other glyphs are added, but only until Trim drops the glyph's
// page.
const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codePoint, FontStyle style, float size, int shift) {
    const auto [entry, bNew] = m_glyphs.try_emplace(MakeKey(codePoint, style, size, shift));
    if (bNew)
        entry->second = Add(m_font.Rasterize(codePoint, style, size, static_cast<float>(shift) / k_shiftCount));
    if (entry->second.page)
        entry->second.page->lastUse = m_frame;
    return entry->second;
}

const CoverageImage* GlyphAtlas::GetCoverage(const Glyph& glyph) {
    return glyph.page && !glyph.page->coverage.coverage.empty() ? &glyph.page->coverage : nullptr;
}

GlyphAtlas::TexturedGlyph GlyphAtlas::GetTexture(const Glyph& glyph) {
    if (!glyph.page)
        return {};
    if (!m_bKeepsPixels)
        return {glyph.page->texture.get(), glyph.region, {k_pageSide, k_pageSide}};
    // The key is the glyph's address, so the glyph must be the very one that Get returned, not a
    // copy of it.
    auto [entry, bNew] = m_glyphTextures.try_emplace(&glyph);
    if (bNew)
        entry->second = MakeGlyphTexture(glyph);
    entry->second.lastUse = m_frame;
    return {
        entry->second.texture.get(), {k_border, k_border, glyph.region.width, glyph.region.height}, entry->second.size};
}

std::size_t GlyphAtlas::GetTextureCount() const {
    // One of the two terms is zero: software pages have no texture, and glyph textures are made
    // only in software.
    return m_glyphTextures.size() + static_cast<std::size_t>(std::ranges::count_if(
                                        m_pages, [](const auto& page) { return page->texture != nullptr; }));
}

void GlyphAtlas::Trim() {
    // A glyph that SDL mapped in the last frame is likely to be mapped in the next, as turned text stays on the
    // screen; one that it did not is likely gone with its zoom or its animation.
    std::erase_if(m_glyphTextures, [&](const auto& entry) { return entry.second.lastUse != m_frame; });
    // Advanced only after the comparison above, which would otherwise find every glyph texture out
    // of date.
    ++m_frame;
    while (m_pages.size() > k_mostPagesKept) {
        // The page being filled is the newest, and a frame that needs more pages than the budget loses its first.
        const auto oldest = std::ranges::min_element(m_pages.begin(), m_pages.end() - 1, {},
                                                     [](const std::unique_ptr<Page>& page) { return page->lastUse; });
        // Glyph textures go first, as their keys point into m_glyphs, and the page goes last, once
        // no glyph points to it.
        std::erase_if(m_glyphTextures, [&](const auto& entry) { return entry.first->page == oldest->get(); });
        std::erase_if(m_glyphs, [&](const auto& entry) { return entry.second.page == oldest->get(); });
        m_pages.erase(oldest);
    }
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphImage& image) {
    const std::optional<SDL_Rect> place =
        image.coverage.empty() ? std::nullopt : Reserve(image.width + 2 * k_border, image.height + 2 * k_border);
    if (!place)
        return {};

    // Reserve hands out room on the last page only, which is also why Trim never drops that one.
    Page& page = *m_pages.back();
    if (m_bKeepsPixels) {
        // The page starts clear, and the border stays so.
        for (int y = 0; y < image.height; ++y) {
            std::uint8_t* row =
                page.coverage.coverage.data() + (place->y + k_border + y) * k_pageSide + place->x + k_border;
            for (int x = 0; x < image.width; ++x)
                row[x] = image.GetCoverage(x, y);
        }
    } else {
        // The border is uploaded with the glyph, since SDL leaves a new texture's contents
        // undefined and filtering reads the border.
        std::vector<Uint32> pixels(static_cast<std::size_t>(place->w * place->h), k_clearWhite);
        for (int y = 0; y < image.height; ++y) {
            Uint32* row = pixels.data() + (y + k_border) * place->w + k_border;
            for (int x = 0; x < image.width; ++x)
                row[x] |= Uint32{image.GetCoverage(x, y)} << k_alphaShift;
        }
        SDL_UpdateTexture(page.texture.get(), &*place, pixels.data(), place->w * static_cast<int>(sizeof(Uint32)));
    }
    return {&page,
            {static_cast<float>(place->x + k_border), static_cast<float>(place->y + k_border),
             static_cast<float>(image.width), static_cast<float>(image.height)},
            {static_cast<float>(image.left), static_cast<float>(image.top)}};
}

// Fills a page from left to right in rows, each as tall as its tallest glyph so far. With 1020
// pixels of a row taken, a glyph 14 wide starts a new row below it.
std::optional<SDL_Rect> GlyphAtlas::Reserve(int width, int height) {
    if (m_row.w + width > k_pageSide)
        m_row = {.y = m_row.y + m_row.h};
    if (m_pages.empty() || m_row.y + height > k_pageSide) {
        auto page = std::make_unique<Page>();
        if (m_bKeepsPixels)
            page->coverage = {std::vector<std::uint8_t>(std::size_t{k_pageSide} * k_pageSide), k_pageSide, k_pageSide};
        else if (page->texture = MakeTexture(k_pageSide, k_pageSide); !page->texture)
            return std::nullopt;
        // Added only once its texture exists, so a failure leaves no page without storage.
        m_pages.push_back(std::move(page));
        m_row = {};
    }
    // The width taken so far is also where the next glyph starts.
    const SDL_Rect place{m_row.w, m_row.y, width, height};
    m_row.w += width;
    m_row.h = std::max(m_row.h, height);
    return place;
}

SdlPointer<SDL_Texture> GlyphAtlas::MakeTexture(int width, int height) const {
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture)
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

GlyphAtlas::GlyphTexture GlyphAtlas::MakeGlyphTexture(const Glyph& glyph) const {
    const int width = static_cast<int>(glyph.region.width) + 2 * k_border;
    const int height = static_cast<int>(glyph.region.height) + 2 * k_border;
    // Sides of powers of two keep the texture coordinates of the glyph's corners, and of the points where a clip cuts
    // it, as exact as on its page, so that SDL casts them to the texels it would take from the page.
    const int textureWidth = static_cast<int>(std::bit_ceil(static_cast<unsigned>(width)));
    const int textureHeight = static_cast<int>(std::bit_ceil(static_cast<unsigned>(height)));
    GlyphTexture made{MakeTexture(textureWidth, textureHeight),
                      {static_cast<float>(textureWidth), static_cast<float>(textureHeight)}};
    if (!made.texture)
        return made;
    std::vector<Uint32> pixels(static_cast<std::size_t>(textureWidth * textureHeight), k_clearWhite);
    // The region leaves the border out, so stepping back by it starts the copy at the clear pixels
    // around the glyph.
    const int left = static_cast<int>(glyph.region.x) - k_border;
    const int top = static_cast<int>(glyph.region.y) - k_border;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = glyph.page->coverage.coverage.data() + (top + y) * k_pageSide + left;
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y * textureWidth + x)] = k_clearWhite | Uint32{from[x]} << k_alphaShift;
    }
    SDL_UpdateTexture(made.texture.get(), nullptr, pixels.data(), textureWidth * static_cast<int>(sizeof(Uint32)));
    return made;
}

} // namespace engine
