/*
 * Holds the blitter to SDL's results: each case is drawn by the blitter on one target and by SDL
 * on another that starts out identical, and every pixel's colour must then agree exactly.
 * `ExpectSameAsSdl` does this for each width of vectors and each alignment of rows, with a pair of
 * functions from the test that draw the same case in the two ways. Images, masks and fills share
 * `Case`, while triangles have a type of their own. All pixels come from seeded noise, so a
 * failure repeats on the next run.
 */
#include "engine/backend/sdl/render/Blitter.h"
#include "engine/backend/sdl/SdlSupport.h"
#include "engine/backend/sdl/render/SoftwareTriangle.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <span>

namespace engine {
namespace {

/// Varied alpha changes from pixel to pixel; banded alpha keeps each value for 8 to 15 pixels, so that whole groups
/// of pixels that a vector loop takes at once are clear, opaque, translucent or mixed; translucent is card art that
/// is translucent all over, and the last two are such art with clear or opaque pixels down its left edge.
enum class Alpha { Opaque, RoundedCorners, Varied, Half, Banded, Translucent, ClearEdge, OpaqueEdge };

/// A generator of pixels of every colour, so that each channel of the arithmetic meets every value.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed * 2654435761u) {}

    // Unsigned arithmetic wraps, so this is a full 32-bit step. The lowest bits of such a sequence
    // repeat soon, the very lowest merely alternating; `MakeArt` takes its values from bit 4
    // upwards.
    std::uint32_t Next() { return m_state = m_state * 1664525u + 1013904223u; }

private:
    std::uint32_t m_state;
};

PixelImage MakeArt(int width, int height, Alpha alpha, std::uint32_t seed = 1) {
    PixelImage image{.width = width, .height = height, .bOpaque = alpha == Alpha::Opaque};
    constexpr int k_radius = 6;
    Noise noise(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t random = noise.Next();
            // How far the pixel lies within the 6-pixel margin at either side, and 0 between the
            // margins. In art 64 wide, x = 0 gives 6, x = 5 gives 1, x = 6 to 57 give 0 and x = 63
            // gives 6.
            const int across = std::max({0, k_radius - x, x - (width - 1 - k_radius)});
            const int down = std::max({0, k_radius - y, y - (height - 1 - k_radius)});
            // The squared distance from the corner's centre, less the squared radius. Along a
            // corner's diagonal, (1, 1) gives 50 - 36 = 14 and is clear, (2, 2) gives -4 and is
            // partly covered at 90, and (3, 3) gives -18 and is opaque.
            const int outside = across * across + down * down - k_radius * k_radius;
            // Straight edges have to be excluded: at x = 0 halfway down, `outside` is 36 - 36 = 0,
            // which would otherwise make the edge translucent.
            const bool bCorner = across > 0 && down > 0;
            const std::uint32_t rounded = !bCorner || outside <= -12 ? 255u : outside > 0 ? 0u : 90u;
            // Bands are 11 pixels wide and move on by one in each row, so a row starts clear,
            // opaque, at 200 or at random according to y. As 11 is no multiple of 4 or 8, groups
            // of pixels also straddle two bands.
            const std::uint32_t band = static_cast<std::uint32_t>(x / 11 + y) % 4;
            const std::uint32_t banded = band == 0 ? 0u : band == 1 ? 255u : band == 2 ? 200u : random >> 24;
            // Indexed by the enum's value, so the entries must stay in the order of `Alpha`.
            const std::uint32_t alphas[] = {255,
                                            rounded,
                                            x % 3 == 0   ? 0u
                                            : x % 3 == 1 ? 255u
                                                         : random >> 24,
                                            128,
                                            banded,
                                            200,
                                            x == 0 ? 0u : 200u,
                                            x == 0 ? 255u : 200u};
            image.pixels.push_back(alphas[static_cast<int>(alpha)] << 24 | (random >> 4 & 0xFFFFFF));
        }
    }
    // Done once the pixels are complete, as it works on the finished image.
    image.FindOpaqueRuns();
    return image;
}

/// A target over pixels of our own, so that its rows can lie at any address.
struct Target {
    static constexpr int k_width = 97;
    static constexpr int k_height = 83;

    // Offset and padding count pixels of four bytes, not bytes. An offset of 3 and a padding of 1
    // give rows 98 apart and a buffer of 3 + 98 * 83 = 8,137 words.
    Target(int offsetWords, int paddingWords) : pitch(k_width + paddingWords) {
        words.resize(static_cast<std::size_t>(offsetWords + pitch * k_height));
        // The seed is fixed, so two targets made with the same arguments hold the same pixels
        // before anything is drawn.
        Noise noise(99);
        std::ranges::generate(words, [&] { return noise.Next(); });
        // SDL draws straight into `words` and does not own it, so the vector must not be resized
        // from here on. SDL takes the distance between rows in bytes.
        surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(words.data() + offsetWords, k_width, k_height, 32,
                                                         pitch * static_cast<int>(sizeof(std::uint32_t)),
                                                         SDL_PIXELFORMAT_RGB888));
    }

    PixelTarget GetPixels() const { return {static_cast<std::uint32_t*>(surface->pixels), pitch, k_width, k_height}; }

    // The top byte is left out: this format does not use it, and it starts as noise.
    std::uint32_t At(int x, int y) const { return GetPixels().pixels[y * pitch + x] & 0xFFFFFF; }

    int pitch;
    // Declared before the surface, and so destroyed after it, since the surface points into it.
    std::vector<std::uint32_t> words;
    SdlPointer<SDL_Surface> surface;
};

// The position may be negative or lie past the target's edge, to test clipping. Without `source`
// the whole image is drawn. Fills take only the image's width and height.
struct Case {
    std::string_view name;
    PixelImage image;
    PixelTint tint;
    PixelBlend blend;
    int x = 10;
    int y = 10;
    std::optional<PixelRect> source;
};

void BlitInSdl(const Case& test, SDL_Surface& target) {
    // SDL wants pixels that it may write to, while the case is const and reused for every
    // alignment. The copy is declared before the surface that points to it, so it outlives it.
    PixelImage image = test.image;
    // Opaque art is given to SDL in a format without alpha, so the top byte of its pixels plays no
    // part.
    const SdlPointer<SDL_Surface> source(SDL_CreateRGBSurfaceWithFormatFrom(
        image.pixels.data(), image.width, image.height, 32, image.width * static_cast<int>(sizeof(std::uint32_t)),
        image.bOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceColorMod(source.get(), test.tint.r, test.tint.g, test.tint.b);
    SDL_SetSurfaceAlphaMod(source.get(), test.tint.a);
    SDL_SetSurfaceBlendMode(source.get(), test.blend == PixelBlend::Replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const PixelRect part = test.source.value_or(PixelRect{0, 0, image.width, image.height});
    // SDL clips a part that reaches out of the image and moves the destination along. From a 64 by
    // 96 image, {-3, 80, 30, 30} at (31, 17) becomes 27 by 16 pixels at (34, 17).
    const SDL_Rect from{part.x, part.y, part.width, part.height};
    // SDL ignores the width and height given here, as a plain blit does not scale.
    SDL_Rect to{test.x, test.y, 0, 0};
    SDL_BlitSurface(source.get(), &from, &target, &to);
}

/// SDL fills blended rectangles only in its software renderer.
void FillInSdl(const Case& test, SDL_Surface& target) {
    const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(&target));
    const SDL_Rect rect{test.x, test.y, test.image.width, test.image.height};
    const auto& [r, g, b, a] = test.tint;
    SDL_SetRenderDrawBlendMode(renderer.get(),
                               test.blend == PixelBlend::Replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), r, g, b, a);
    SDL_RenderFillRect(renderer.get(), &rect);
    // The renderer queues its commands, so they have to be carried out before the target's pixels
    // are read.
    SDL_RenderFlush(renderer.get());
}

/// The first pixel that differs, or nothing.
std::optional<std::string> Compare(const Target& drawn, const Target& expected) {
    // Stops at the first difference from the top left. The text it returns appears in the failed
    // assertion, so it names the place and both colours.
    for (int y = 0; y < Target::k_height; ++y) {
        for (int x = 0; x < Target::k_width; ++x) {
            if (drawn.At(x, y) != expected.At(x, y))
                return fmt::format("at {}, {}: #{:06X} drawn, #{:06X} from SDL", x, y, drawn.At(x, y),
                                   expected.At(x, y));
        }
    }
    return std::nullopt;
}

/// Puts back the vectors that the processor has.
class VectorsGuard {
public:
    // The choice of vectors belongs to the blitter as a whole, so a test that left it changed
    // would alter what later tests exercise.
    VectorsGuard() : m_vectors(blitter::GetVectors()) {}
    ~VectorsGuard() { blitter::SetVectors(m_vectors); }
    // A copy would set the vectors a second time, when it was destroyed.
    VectorsGuard(const VectorsGuard&) = delete;
    VectorsGuard& operator=(const VectorsGuard&) = delete;

private:
    BlitterVectors m_vectors;
};

/// SDL's own software blits with the same modes, with each width of vectors that the processor has, at every
/// alignment of the target's rows within the widest vector and with rows whose distance is no multiple of it.
template <class TestCase, class Draw, class DrawInSdl>
void ExpectSameAsSdl(std::span<const TestCase> cases, Draw draw, DrawInSdl drawInSdl) {
    const VectorsGuard guard;
    for (const BlitterVectors vectors : {BlitterVectors::Sse2, BlitterVectors::Avx2}) {
        blitter::SetVectors(vectors);
        // Setting vectors that the processor lacks does not take effect, so reading the choice
        // back tells whether this round can run.
        if (blitter::GetVectors() != vectors)
            continue;
        for (const TestCase& test : cases) {
            // Eight pixels of four bytes make 32 bytes, the width of an AVX2 vector, so these
            // offsets cover every position of a row's start within one.
            for (int offset = 0; offset < 8; ++offset) {
                // The paddings run 0, 3, 6, 1, 4, 7, 2, 5, each once, for rows 97 to 104 pixels
                // apart. Where that distance is no multiple of eight, the alignment also changes
                // from row to row within one target.
                const int padding = offset * 3 % 8;
                SCOPED_TRACE(fmt::format("{}, {}, rows {} words in and {} apart", test.name,
                                         vectors == BlitterVectors::Avx2 ? "AVX2" : "SSE2", offset,
                                         Target::k_width + padding));
                // Made afresh for every case, so no case draws over the results of another.
                Target drawn(offset, padding);
                Target expected(offset, padding);
                draw(test, drawn.GetPixels());
                drawInSdl(test, *expected.surface);
                EXPECT_EQ(Compare(drawn, expected), std::nullopt);
            }
        }
    }
}

constexpr PixelTint k_white{};
// The tints separate the two scalings: this one changes colour alone, `k_half` and `k_fainter`
// alpha alone, and `k_tintedFainter` both. With `k_half`, for instance, art with an alpha of 200
// is blended at about 200 * 128 / 255 = 100.
constexpr PixelTint k_tint{255, 128, 64, 255};
constexpr PixelTint k_half{255, 255, 255, 128};
constexpr PixelTint k_fainter{255, 255, 255, 77};
constexpr PixelTint k_tintedFainter{51, 230, 153, 179};

TEST(BlitterTest, CopiesImagesAsSdlDoes) {
    const PixelImage opaque = MakeArt(50, 40, Alpha::Opaque);
    const PixelImage rounded = MakeArt(64, 96, Alpha::RoundedCorners);
    const PixelImage varied = MakeArt(45, 37, Alpha::Varied);
    // Cases that give no position are drawn at (10, 10), clear of the edges. Those at (5, -7) lose
    // their first seven rows, so clipping at the top is covered with each tint too.
    std::vector<Case> cases = {
        {"opaque", opaque, k_white, PixelBlend::Replace},
        {"opaque tinted", opaque, k_tint, PixelBlend::Replace},
        {"opaque at half alpha", opaque, k_half, PixelBlend::Blend},
        {"opaque fainter", opaque, k_fainter, PixelBlend::Blend},
        {"opaque tinted and fainter", opaque, k_tintedFainter, PixelBlend::Blend},
        {"rounded corners", rounded, k_white, PixelBlend::Blend, 5, -7},
        {"rounded corners tinted", rounded, k_tint, PixelBlend::Blend, 5, -7},
        {"rounded corners fainter", rounded, k_fainter, PixelBlend::Blend, 5, -7},
        {"rounded corners tinted and fainter", rounded, k_tintedFainter, PixelBlend::Blend, 5, -7},
        {"rounded corners replacing", rounded, k_white, PixelBlend::Replace, 5, -7},
        {"rounded corners replacing tinted", rounded, k_tint, PixelBlend::Replace, 5, -7},
        {"varied alpha", varied, k_white, PixelBlend::Blend},
        {"varied alpha fainter", varied, k_fainter, PixelBlend::Blend},
        {"varied alpha tinted and fainter", varied, k_tintedFainter, PixelBlend::Blend},
        {"alpha of a half", MakeArt(20, 20, Alpha::Half), k_white, PixelBlend::Blend},
        {"banded alpha", MakeArt(90, 40, Alpha::Banded), k_white, PixelBlend::Blend, 3, 5},
        {"banded alpha, a part", MakeArt(90, 40, Alpha::Banded), k_white, PixelBlend::Blend, 7, 5,
         PixelRect{5, 3, 61, 30}},
        {"translucent all over", MakeArt(64, 96, Alpha::Translucent), k_white, PixelBlend::Blend, 5, -7},
        {"translucent but for clear pixels", MakeArt(64, 20, Alpha::ClearEdge), k_white, PixelBlend::Blend, 5, 7},
        {"translucent but for opaque pixels", MakeArt(64, 20, Alpha::OpaqueEdge), k_white, PixelBlend::Blend, 5, 7},
        {"translucent all over, tinted", MakeArt(64, 96, Alpha::Translucent), k_tintedFainter, PixelBlend::Blend, 5,
         -7},
        {"translucent all over, a part", MakeArt(64, 96, Alpha::Translucent), k_white, PixelBlend::Blend, 9, 4,
         PixelRect{5, 3, 37, 30}},
        {"translucent all over, cut at the left and top", MakeArt(64, 96, Alpha::Translucent), k_white,
         PixelBlend::Blend, -21, -13},
        {"translucent all over, coloured", MakeArt(64, 96, Alpha::Translucent), k_tint, PixelBlend::Blend, 5, -7},
        {"translucent all over, fainter", MakeArt(64, 96, Alpha::Translucent), k_fainter, PixelBlend::Blend, 5, -7},
        {"banded alpha, tinted", MakeArt(90, 40, Alpha::Banded), k_tint, PixelBlend::Blend, 3, 5},
        {"banded alpha, tinted, a part", MakeArt(90, 40, Alpha::Banded), k_tintedFainter, PixelBlend::Blend, 7, 5,
         PixelRect{5, 3, 61, 30}},
        {"cut at the left and top", rounded, k_white, PixelBlend::Blend, -20, -15},
        {"cut at the right and bottom", rounded, k_tintedFainter, PixelBlend::Blend, Target::k_width - 30,
         Target::k_height - 20},
        {"cut at the right", opaque, k_fainter, PixelBlend::Blend, Target::k_width - 7, 3},
        {"a part of the image", varied, k_white, PixelBlend::Blend, 31, 17, PixelRect{5, 7, 20, 13}},
        {"a part that reaches out of the image", rounded, k_tint, PixelBlend::Blend, 31, 17, PixelRect{-3, 80, 30, 30}},
    };
    // Widths of 1 to 9 leave pixels over after the last full vector, and adding 8 gives a full
    // group of eight with a remainder behind it. The columns are 2, 10, 26, 50 and 82; at 82 the
    // image 17 wide also loses two columns at the right edge.
    for (int width = 1; width <= 9; width += 2) {
        const int x = width * width + 1;
        const auto seed = static_cast<std::uint32_t>(width);
        cases.push_back({"an odd width", MakeArt(width, 17, Alpha::Varied, seed), k_white, PixelBlend::Blend, x, 30});
        cases.push_back({"an odd width, translucent", MakeArt(width + 8, 9, Alpha::Translucent, seed), k_white,
                         PixelBlend::Blend, x, 50});
        cases.push_back({"an odd width, opaque and tinted", MakeArt(width, 5, Alpha::Opaque, seed), k_tint,
                         PixelBlend::Replace, x, 60});
        cases.push_back({"an odd width, opaque, tinted and fainter", MakeArt(width + 8, 5, Alpha::Opaque, seed),
                         k_tintedFainter, PixelBlend::Blend, x, 66});
        cases.push_back({"an odd width, translucent and tinted", MakeArt(width, 9, Alpha::Translucent, seed),
                         k_tintedFainter, PixelBlend::Blend, x, 72});
    }
    // The type is named because it cannot be deduced when a vector or an array has to be converted
    // to a span.
    ExpectSameAsSdl<Case>(
        cases,
        [](const Case& test, const PixelTarget& target) {
            // The default must be the one that `BlitInSdl` uses, or the two would draw different
            // parts.
            const PixelRect part = test.source.value_or(PixelRect{0, 0, test.image.width, test.image.height});
            blitter::Copy(target, test.x, test.y, test.image, part, test.tint, test.blend);
        },
        BlitInSdl);
}

/// The glyphs' pages: a mask of coverage in bytes stands for the image of white whose alpha is the coverage.
TEST(BlitterTest, BlendsThroughMasksAsSdlBlendsTheirImagesOfWhite) {
    // A mask carries no colour, so the image that SDL blends must be white for the tint alone to
    // decide the colour. The alpha bits stay as they were.
    const auto whiten = [](PixelImage image) {
        for (std::uint32_t& pixel : image.pixels)
            pixel |= 0xFFFFFF;
        return image;
    };
    const PixelImage varied = whiten(MakeArt(45, 37, Alpha::Varied));
    const PixelImage rounded = whiten(MakeArt(64, 96, Alpha::RoundedCorners));
    std::vector<Case> cases = {
        {"white", varied, k_white, PixelBlend::Blend},
        {"tinted", varied, k_tint, PixelBlend::Blend},
        {"fainter", varied, k_fainter, PixelBlend::Blend},
        {"tinted and fainter", varied, k_tintedFainter, PixelBlend::Blend},
        {"cut at the left and top", rounded, k_tint, PixelBlend::Blend, -20, -15},
        {"cut at the right and bottom", rounded, k_white, PixelBlend::Blend, Target::k_width - 30,
         Target::k_height - 20},
        {"a part of the mask", varied, k_tintedFainter, PixelBlend::Blend, 31, 17, PixelRect{5, 7, 20, 13}},
        {"a part that reaches out of the mask", rounded, k_tint, PixelBlend::Blend, 31, 17, PixelRect{-3, 80, 30, 30}},
        {"an odd width", whiten(MakeArt(7, 17, Alpha::Varied, 7)), k_white, PixelBlend::Blend, 50, 30},
        {"banded", whiten(MakeArt(90, 40, Alpha::Banded)), k_white, PixelBlend::Blend, 3, 5},
        {"banded, an odd width", whiten(MakeArt(13, 40, Alpha::Banded)), k_white, PixelBlend::Blend, 3, 5},
        {"banded, tinted", whiten(MakeArt(90, 40, Alpha::Banded)), k_tint, PixelBlend::Blend, 3, 5},
    };
    // Rows of glyphs are short, so most end in fewer pixels than a vector takes.
    for (int width = 1; width <= 17; width += 2) {
        // Widths from 1 to 17 give tails of every odd length: 13, for instance, is 8 + 4 + 1. The
        // last starts at column 85 and is cut by five columns at the edge.
        const int x = width * 5;
        const auto seed = static_cast<std::uint32_t>(width);
        cases.push_back(
            {"an odd width", whiten(MakeArt(width, 12, Alpha::Varied, seed)), k_white, PixelBlend::Blend, x, 2});
        cases.push_back({"an odd width, banded", whiten(MakeArt(width, 30, Alpha::Banded, seed)), k_white,
                         PixelBlend::Blend, x, 16});
        cases.push_back({"an odd width, tinted", whiten(MakeArt(width, 12, Alpha::Varied, seed)), k_tintedFainter,
                         PixelBlend::Blend, x, 48});
        cases.push_back({"an odd width, banded and coloured", whiten(MakeArt(width, 20, Alpha::Banded, seed)), k_tint,
                         PixelBlend::Blend, x, 62});
    }
    ExpectSameAsSdl<Case>(
        cases,
        [](const Case& test, const PixelTarget& target) {
            // The mask takes each pixel's alpha in the same order of rows, so the case's source
            // part means the same in both. `BlendCoverage` takes no blend mode, which is why these
            // cases all use `Blend`.
            CoverageImage mask{.width = test.image.width, .height = test.image.height};
            for (const std::uint32_t pixel : test.image.pixels)
                mask.coverage.push_back(static_cast<std::uint8_t>(pixel >> 24));
            const PixelRect part = test.source.value_or(PixelRect{0, 0, test.image.width, test.image.height});
            blitter::BlendCoverage(target, test.x, test.y, mask, part, test.tint);
        },
        BlitInSdl);
}

TEST(BlitterTest, FillsAsSdlDoes) {
    // The images have a size but no pixels, which suffices because neither way of filling reads
    // any.
    const auto size = [](int width, int height) { return PixelImage{.width = width, .height = height}; };
    // Alphas of 0, 1, 254 and 255 test the ends of the range, where a rounding error or a shortcut
    // would show. The 200 by 200 rectangle at (-50, -60) covers the whole target after clipping,
    // and the one that starts at column 97, just past the last, must change nothing.
    const Case cases[] = {
        {"opaque", size(40, 30), {230, 51, 102, 255}, PixelBlend::Replace},
        {"blended", size(40, 30), {230, 51, 102, 102}, PixelBlend::Blend},
        {"nearly clear", size(40, 30), {255, 255, 255, 1}, PixelBlend::Blend},
        {"nearly opaque", size(40, 30), {0, 0, 0, 254}, PixelBlend::Blend},
        {"clear", size(40, 30), {255, 128, 1, 0}, PixelBlend::Blend},
        {"opaque, blended", size(40, 30), {255, 128, 1, 255}, PixelBlend::Blend},
        {"across the whole target", size(Target::k_width, 30), {251, 248, 240, 232}, PixelBlend::Blend},
        {"one pixel", size(1, 1), {0, 255, 0, 128}, PixelBlend::Blend, 50, 50},
        {"an odd width", size(3, 7), {0, 255, 0, 128}, PixelBlend::Blend, 51, 50},
        {"cut at the edges", size(200, 200), {10, 20, 30, 200}, PixelBlend::Blend, -50, -60},
        {"wholly outside", size(20, 20), {10, 20, 30, 255}, PixelBlend::Replace, Target::k_width, 0},
    };
    ExpectSameAsSdl<Case>(
        cases,
        [](const Case& test, const PixelTarget& target) {
            blitter::Fill(target, {test.x, test.y, test.image.width, test.image.height}, test.tint, test.blend);
        },
        FillInSdl);
}

struct TriangleCase {
    std::string_view name;
    /// Three corners for each triangle.
    std::vector<Vector2> corners;
    PixelTint color;
};

TEST(BlitterTest, BlendsTrianglesOfOneColourAsSdlsSoftwareRendererDoes) {
    // Two triangles that share the edge from (10, 5) to (60, 70). A pixel on it that both blended
    // would get the translucent colour twice, and one that neither took would leave a gap.
    const std::vector<Vector2> turnedQuad{{10, 5}, {70, 12}, {60, 70}, {10, 5}, {60, 70}, {3, 50}};
    // The cases vary what decides which pixels belong to a triangle: the order of its corners,
    // fractions in them, slivers, upright edges and corners far outside the target.
    const TriangleCase cases[] = {
        {"a leader line's colour", {{5, 3}, {90, 20}, {40, 80}}, {32, 28, 20, 224}},
        {"half", {{5, 3}, {90, 20}, {40, 80}}, {230, 51, 102, 128}},
        {"nearly clear", {{5, 3}, {90, 20}, {40, 80}}, {255, 255, 255, 1}},
        {"nearly opaque", {{5, 3}, {90, 20}, {40, 80}}, {0, 0, 0, 254}},
        {"clear", {{5, 3}, {90, 20}, {40, 80}}, {255, 128, 1, 0}},
        {"the other way round", {{40, 80}, {90, 20}, {5, 3}}, {10, 200, 30, 100}},
        {"corners within pixels", {{5.7f, 3.2f}, {90.5f, 20.9f}, {40.1f, 80.99f}}, {10, 200, 30, 100}},
        {"a long diagonal line", {{2, 2}, {94.5f, 78}, {92, 80.5f}, {2, 2}, {92, 80.5f}, {0.5f, 4}}, {32, 28, 20, 224}},
        {"a thin sliver", {{2, 1}, {95, 4}, {3, 3}}, {200, 100, 50, 180}},
        {"an upright edge", {{20, 0}, {20, 82}, {60, 40}}, {200, 100, 50, 180}},
        {"cut at the edges", {{30, 10}, {400, 60}, {50, 300}}, {10, 20, 30, 200}},
        {"a turned quad, blended once along its diagonal", turnedQuad, {90, 99, 46, 160}},
    };
    ExpectSameAsSdl<TriangleCase>(
        cases,
        [](const TriangleCase& test, const PixelTarget& target) {
            for (std::size_t i = 0; i + 2 < test.corners.size(); i += 3) {
                // The rectangle that limits drawing is the whole target here. Corners are reduced
                // to whole pixels first, while SDL gets them with their fractions, so the cases
                // with fractions also test that `ToWholePixel` agrees with SDL.
                BlendSoftwareTriangle(target, {0, 0, target.width, target.height}, ToWholePixel(test.corners[i]),
                                      ToWholePixel(test.corners[i + 1]), ToWholePixel(test.corners[i + 2]), test.color);
            }
        },
        [](const TriangleCase& test, SDL_Surface& target) {
            const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(&target));
            SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
            const auto& [r, g, b, a] = test.color;
            std::vector<SDL_Vertex> vertices;
            // Every corner gets the same colour, so SDL has nothing to shade between them. The
            // texture coordinates are unused, as no texture is given.
            for (const Vector2 corner : test.corners)
                vertices.push_back({{corner.x, corner.y}, {r, g, b, a}, {0, 0}});
            // Without indices, SDL takes each three vertices in turn as a triangle, just as the
            // loop above does.
            SDL_RenderGeometry(renderer.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
            SDL_RenderFlush(renderer.get());
        });
}

} // namespace
} // namespace engine
