#pragma once

#include "engine/backend/sdl/fonts/GlyphImage.h"
#include "engine/core/Result.h"
#include "engine/text/Font.h"

#include <memory>
#include <unordered_map>

namespace engine {

class FontFace;
class Log;

/// The system's typeface in a regular and a bold weight. Characters that it lacks, such as Chinese and Japanese ones,
/// come from a second typeface, so one font serves every language and a name in any script shows in all of them.
class TrueTypeFont final : public Font {
public:
    /// Only the first typeface is needed; a missing second one is a warning.
    static Result<std::shared_ptr<const TrueTypeFont>> Open(Log& log);

    TrueTypeFont();
    ~TrueTypeFont() override;

    LineMetrics GetLineMetrics() const override { return m_lineMetrics; }
    float GetAdvance(char32_t codePoint, FontStyle style) const override;
    float GetKerning(char32_t left, char32_t right, FontStyle style) const override;

    /// `shift` moves the ink to the right by a part of a pixel.
    GlyphImage Rasterize(char32_t codePoint, FontStyle style, float pixelSize, float shift) const;
    /// How many glyphs have been rasterised so far, which shows when text is drawn from kept glyphs.
    std::size_t GetRasterisedCount() const { return m_rasterisedCount; }

private:
    struct Weight {
        std::unique_ptr<FontFace> face;
        mutable std::unordered_map<char32_t, float> advances;
        mutable std::unordered_map<std::uint64_t, float> kernings;
    };

    const Weight& GetWeight(FontStyle style) const { return style.bBold ? m_bold : m_regular; }
    FontFace& ChooseFace(char32_t codePoint, FontStyle style) const;

    Weight m_regular;
    Weight m_bold;
    /// May be null. It serves bold text too, because thickened ideographs run together at the sizes of labels.
    std::unique_ptr<FontFace> m_fallback;
    LineMetrics m_lineMetrics;
    mutable std::size_t m_rasterisedCount = 0;
};

} // namespace engine
