#include "engine/backend/sdl/render/GlyphAtlas.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <bit>
#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view k_label = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

class GlyphAtlasTest : public testing::Test {
protected:
    GlyphAtlasTest()
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)),
          m_renderer(SDL_CreateSoftwareRenderer(m_surface.get())), m_font(*TrueTypeFont::Open(m_log)),
          m_atlas(*m_renderer, *m_font) {}

    /// A frame that draws the label at every shift, at the size that a zoom gives it.
    void DrawFrame(float pixelSize) {
        for (int shift = 0; shift < GlyphAtlas::k_shiftCount; ++shift) {
            for (const char32_t codePoint : k_label)
                m_atlas.Get(codePoint, {}, GlyphAtlas::RoundSize(pixelSize), shift);
        }
        m_atlas.Trim();
    }

    /// The glyph's coverage as the atlas holds it.
    std::vector<std::uint8_t> ReadGlyph(char32_t codePoint, float pixelSize) {
        const GlyphAtlas::Glyph& glyph = m_atlas.Get(codePoint, {}, GlyphAtlas::RoundSize(pixelSize), 0);
        const CoverageImage& page = *GlyphAtlas::GetCoverage(glyph);
        std::vector<std::uint8_t> coverage;
        for (int y = static_cast<int>(glyph.region.y); y < static_cast<int>(glyph.region.Max().y); ++y) {
            const auto row = page.coverage.begin() + y * page.width;
            coverage.insert(coverage.end(), row + static_cast<int>(glyph.region.x),
                            row + static_cast<int>(glyph.region.Max().x));
        }
        return coverage;
    }

    Log m_log;
    SdlPointer<SDL_Surface> m_surface;
    SdlPointer<SDL_Renderer> m_renderer;
    std::shared_ptr<const TrueTypeFont> m_font;
    GlyphAtlas m_atlas;
};

TEST_F(GlyphAtlasTest, KeepsTheGlyphsOfTheLastZoomsWithinItsPagesAndLetsThoseOfTheOldestGo) {
    // The interface's text, drawn in every frame whatever the zoom.
    constexpr float k_interfaceSize = 14;
    const std::vector<std::uint8_t> interfaceGlyph = ReadGlyph(U'Q', k_interfaceSize);
    // A wheel zooms in step by step, far enough to fill many times the pages that are kept.
    std::vector<float> zooms;
    std::vector<std::vector<std::uint8_t>> firstDrawn;
    for (float size = 16; size < 100; size *= 1.08f) {
        zooms.push_back(size);
        ReadGlyph(U'Q', k_interfaceSize);
        DrawFrame(size);
        firstDrawn.push_back(ReadGlyph(U'g', size));
        EXPECT_LE(m_atlas.GetPageCount(), GlyphAtlas::k_mostPagesKept) << "at " << size << " pixels";
    }
    ASSERT_GT(zooms.size(), 10U);

    // And back by two steps, and in again: nothing is read again, and each glyph is the one drawn first.
    const std::size_t rasterised = m_font->GetRasterisedCount();
    for (const std::size_t step : {zooms.size() - 2, zooms.size() - 3, zooms.size() - 2, zooms.size() - 1}) {
        ReadGlyph(U'Q', k_interfaceSize);
        DrawFrame(zooms[step]);
        EXPECT_EQ(ReadGlyph(U'g', zooms[step]), firstDrawn[step]) << "at " << zooms[step] << " pixels";
    }
    EXPECT_EQ(m_font->GetRasterisedCount(), rasterised);
    EXPECT_EQ(ReadGlyph(U'Q', k_interfaceSize), interfaceGlyph);
    EXPECT_EQ(m_font->GetRasterisedCount(), rasterised) << "The interface's glyphs went.";

    // The earlier zooms' glyphs went, but for those on a page with text drawn since, and come again as they were.
    for (std::size_t step = 0; step + 3 < zooms.size(); ++step) {
        DrawFrame(zooms[step]);
        EXPECT_EQ(ReadGlyph(U'g', zooms[step]), firstDrawn[step]) << "at " << zooms[step] << " pixels";
        EXPECT_LE(m_atlas.GetPageCount(), GlyphAtlas::k_mostPagesKept);
    }
    EXPECT_GT(m_font->GetRasterisedCount(), rasterised);
}

TEST_F(GlyphAtlasTest, InSoftwareAPageIsItsCoverageAloneAndAMappedGlyphHasATextureOfItsOwnWhileItIsDrawn) {
    DrawFrame(14);
    DrawFrame(40);
    EXPECT_EQ(m_atlas.GetTextureCount(), 0U) << "Upright glyphs are blended from the coverage.";

    // A turned glyph, for SDL to map: its texture holds it and its clear border, at the coordinates of powers of two.
    const GlyphAtlas::Glyph& turned = m_atlas.Get(U'g', {}, GlyphAtlas::RoundSize(40), 0);
    const GlyphAtlas::TexturedGlyph textured = m_atlas.GetTexture(turned);
    ASSERT_NE(textured.texture, nullptr);
    EXPECT_EQ(textured.region, (Rect{1, 1, turned.region.width, turned.region.height}));
    for (const float side : {textured.textureSize.x, textured.textureSize.y})
        EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(side))) << side;
    EXPECT_GE(textured.textureSize.x, turned.region.width + 2);
    EXPECT_GE(textured.textureSize.y, turned.region.height + 2);
    EXPECT_EQ(m_atlas.GetTexture(turned).texture, textured.texture);
    EXPECT_EQ(m_atlas.GetTextureCount(), 1U);

    // It stays for the next frame that draws it turned, and goes after one that does not.
    m_atlas.Trim();
    EXPECT_EQ(m_atlas.GetTexture(turned).texture, textured.texture);
    m_atlas.Trim();
    EXPECT_EQ(m_atlas.GetTextureCount(), 1U);
    m_atlas.Trim();
    EXPECT_EQ(m_atlas.GetTextureCount(), 0U);
}

TEST_F(GlyphAtlasTest, AMappedGlyphsTextureGoesWithItsPage) {
    // A frame that maps a glyph and then needs more pages than are kept loses its first page, and the glyph with it.
    const GlyphAtlas::Glyph& first = m_atlas.Get(U'Q', {}, GlyphAtlas::RoundSize(200), 0);
    ASSERT_NE(m_atlas.GetTexture(first).texture, nullptr);
    for (float size = 100; size <= 256 && m_atlas.GetPageCount() <= GlyphAtlas::k_mostPagesKept; size += 16) {
        for (int shift = 0; shift < GlyphAtlas::k_shiftCount; ++shift) {
            for (const char32_t codePoint : k_label)
                m_atlas.Get(codePoint, {}, GlyphAtlas::RoundSize(size), shift);
        }
    }
    ASSERT_GT(m_atlas.GetPageCount(), GlyphAtlas::k_mostPagesKept);
    m_atlas.Trim();
    EXPECT_EQ(m_atlas.GetTextureCount(), 0U);
    // The glyph comes again on a page of its own, and is mapped from a texture as before.
    EXPECT_NE(m_atlas.GetTexture(m_atlas.Get(U'Q', {}, GlyphAtlas::RoundSize(200), 0)).texture, nullptr);
    EXPECT_EQ(m_atlas.GetTextureCount(), 1U);
}

} // namespace
} // namespace engine
