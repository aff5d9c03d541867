#pragma once

#include "engine/text/Font.h"

namespace engine {

/// A font of round measures and no shapes, which lays text out the same way on every machine.
///
/// A line is one em high. Chinese and Japanese characters are one em wide, those that take no room (`IsZeroWidth`)
/// none, and all others half an em.
class BuiltInFont final : public Font {
public:
    static constexpr LineMetrics k_lineMetrics{.ascent = 0.75f, .descent = 0.25f, .lineGap = 0};
    static constexpr float k_narrowAdvance = 0.5f;
    static constexpr float k_wideAdvance = 1;

    LineMetrics GetLineMetrics() const override { return k_lineMetrics; }
    float GetAdvance(char32_t codePoint, FontStyle style) const override;
    float GetKerning(char32_t, char32_t, FontStyle) const override { return 0; }
};

} // namespace engine
