#include "engine/backend/sdl/fonts/FontFace.h"

#include <gmock/gmock.h>

#include <string_view>

namespace engine {
namespace {

constexpr const char* k_fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr std::u32string_view k_label = U"Qg&1";

/// What a face that has drawn nothing before draws of the glyph.
GlyphImage DrawAfresh(char32_t codePoint, int pixelSize) {
    return FontFace::Open(k_fontFile)->Rasterize(codePoint, pixelSize);
}

TEST(FontFaceTest, DrawsEachGlyphOfASizeOnceAndAsAFreshFaceDoesAtSizesThatTakeTurns) {
    const std::unique_ptr<FontFace> face = FontFace::Open(k_fontFile);
    ASSERT_NE(face, nullptr);
    // More sizes than keep fonts of their own, in turn, as a zoom's labels among the interface's are drawn: each size
    // given up takes its glyphs with it, and comes back with those of its own size.
    constexpr int k_sizes[] = {56, 30, 72, 56, 41, 30, 56};
    static_assert(std::size(k_sizes) > FontFace::k_drawingSizes);
    for (const int size : k_sizes) {
        for (const char32_t codePoint : k_label)
            EXPECT_EQ(face->Rasterize(codePoint, size), DrawAfresh(codePoint, size)) << "at " << size << " pixels";
    }

    // Drawn again at a size that is kept, at another place within a pixel or once the atlas let it go.
    const std::size_t drawn = face->GetDrawnCount();
    for (const char32_t codePoint : k_label)
        EXPECT_EQ(face->Rasterize(codePoint, k_sizes[std::size(k_sizes) - 1]),
                  DrawAfresh(codePoint, k_sizes[std::size(k_sizes) - 1]));
    EXPECT_EQ(face->GetDrawnCount(), drawn);
}

TEST(FontFaceTest, OpensNoFileThatIsMissingOrNoFont) {
    EXPECT_EQ(FontFace::Open("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(FontFace::Open("/etc/hostname"), nullptr);
}

} // namespace
} // namespace engine
