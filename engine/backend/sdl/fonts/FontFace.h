#pragma once

#include "engine/backend/sdl/fonts/GlyphImage.h"
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>

namespace engine {

/// One font file, read through SDL2_ttf without hinting. Its measures are for a font size of 1.
class FontFace {
public:
    /// Null when the file is no font.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file);

    bool HasGlyph(char32_t codePoint) const;
    LineMetrics GetLineMetrics() const;
    float GetAdvance(char32_t codePoint) const;
    float GetKerning(char32_t left, char32_t right) const;

    /// A code point that the face lacks gives its sign for a missing character.
    GlyphImage Rasterize(char32_t codePoint, int pixelSize);

private:
    struct Closer {
        void operator()(TTF_Font* font) const;
    };
    using FontPointer = std::unique_ptr<TTF_Font, Closer>;

    static FontPointer OpenFont(const std::filesystem::path& file);

    /// Stays at one large size, because SDL2_ttf measures in whole pixels.
    FontPointer m_measuring;
    FontPointer m_drawing;
    int m_drawingSize = 0;
};

} // namespace engine
