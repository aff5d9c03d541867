#pragma once

#include "engine/backend/sdl/fonts/GlyphImage.h"
#include "engine/backend/sdl/fonts/MappedFile.h"
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// One font file, read through SDL2_ttf without hinting. Its measures are for a font size of 1.
class FontFace {
public:
    /// Sizes drawn in turn that keep their glyphs read.
    static constexpr std::size_t k_drawingSizes = 3;

    /// Null when the file is no font.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file);

    bool HasGlyph(char32_t codePoint) const;
    LineMetrics GetLineMetrics() const;
    float GetAdvance(char32_t codePoint) const;
    float GetKerning(char32_t left, char32_t right) const;

    /// A code point that the face lacks gives its sign for a missing character. The image stays until the size gives up
    /// its font, so that a glyph placed at several positions within a pixel, or drawn again once the atlas let it go,
    /// is read from the font once.
    const GlyphImage& Rasterize(char32_t codePoint, int pixelSize);
    /// How many glyphs have been read from the font so far.
    std::size_t GetDrawnCount() const { return m_drawnCount; }

private:
    struct Closer {
        void operator()(TTF_Font* font) const;
    };
    using FontPointer = std::unique_ptr<TTF_Font, Closer>;

    struct Drawing {
        FontPointer font;
        int size = 0;
        std::unordered_map<char32_t, GlyphImage> glyphs;
    };

    FontPointer OpenFont(int pixelSize) const;

    /// Outlives the fonts read from it.
    std::unique_ptr<MappedFile> m_file;
    /// Stays at one large size, because SDL2_ttf measures in whole pixels.
    FontPointer m_measuring;
    /// SDL2_ttf forgets a font's glyphs when its size changes, and text at a few sizes is drawn in turn (a zoom's
    /// labels among the interface's), so each of the last few sizes keeps a font of its own. The last used first.
    std::vector<Drawing> m_drawing;
    std::size_t m_drawnCount = 0;
};

} // namespace engine
