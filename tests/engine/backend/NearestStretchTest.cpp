/*
 * Stretches a tile of noise with blitter::StretchNearest and with SDL's software renderer, and
 * expects the same pixels from both. Both begin with the same noisy screen, so a pixel written
 * outside the target or the clip shows as clearly as a wrong texel. Cases chosen by hand cover the
 * scales and edges, and a repeatable sweep covers combinations of them. The suite runs once for
 * each width of vectors, which the fixture sets for the blitter and puts back afterwards.
 */
#include "engine/backend/sdl/render/NearestStretch.h"
#include "engine/backend/sdl/SdlSupport.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int k_tileSide = 256;
// Not a multiple of the four or eight pixels that a vector holds: 311 is 38 times 8 and 7 over, so
// a full row also needs its remainder handled.
constexpr int k_width = 311;
constexpr int k_height = 203;

// Depends on its argument alone, so the noise and the sweep are the same in every run. The
// unsigned products wrap round by definition.
std::uint32_t Scramble(std::uint32_t value) {
    value = (value ^ 61u) ^ (value >> 16);
    value *= 9u;
    value ^= value >> 4;
    value *= 0x27d4eb2du;
    return value ^ (value >> 15);
}

/// Every pixel differs from its neighbours, so that a stretch that takes the wrong one shows.
std::vector<std::uint32_t> MakePixels(int width, int height, std::uint32_t seed) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    // The seed shifts where the sequence starts: pixel 0 is Scramble(7919) for seed 1 and
    // Scramble(15838) for seed 2. Tile and screen use different seeds, so a texel copied to the
    // screen can be told from what was there.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Scramble(static_cast<std::uint32_t>(i) + seed * 7919u) & 0xFFFFFF;
    return pixels;
}

// The source is in the tile's texels, the clip and the target in the screen's pixels. A target may
// reach past the screen.
struct Stretch {
    SDL_Rect clip;
    SDL_Rect source;
    SDL_Rect target;
};

std::string Describe(const Stretch& stretch) {
    const auto rect = [](const SDL_Rect& r) { return fmt::format("({}, {}, {} x {})", r.x, r.y, r.w, r.h); };
    return fmt::format("source {} over {} within {}", rect(stretch.source), rect(stretch.target), rect(stretch.clip));
}

/// SDL's software renderer copies an opaque texture of the screen's format, as the map's tiles are, over its target.
std::vector<std::uint32_t> StretchInSdl(const std::vector<std::uint32_t>& texels, const Stretch& stretch) {
    std::vector<std::uint32_t> screen = MakePixels(k_width, k_height, 2);
    // The surface borrows the vector's memory and SDL draws right into it. The vector is declared
    // first and so outlives the surface, the renderer and the texture, which go in the reverse
    // order, the texture before its renderer.
    const SdlPointer<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(screen.data(), k_width, k_height, 32,
                                           k_width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGB888));
    const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    const SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, k_tileSide, k_tileSide));
    SDL_UpdateTexture(texture.get(), nullptr, texels.data(), k_tileSide * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer.get(), &stretch.clip);
    SDL_RenderCopy(renderer.get(), texture.get(), &stretch.source, &stretch.target);
    // The copy is only queued until here; without the flush the screen would come back as
    // untouched noise.
    SDL_RenderFlush(renderer.get());
    return screen;
}

std::vector<std::uint32_t> StretchOurselves(std::vector<std::uint32_t> texels, const Stretch& stretch) {
    std::vector<std::uint32_t> screen = MakePixels(k_width, k_height, 2);
    const auto toPixels = [](const SDL_Rect& r) { return PixelRect{r.x, r.y, r.w, r.h}; };
    // The second number is the step from row to row, counted in pixels where SDL's pitch is in
    // bytes. The rows here have no padding, so it equals the width.
    blitter::StretchNearest({screen.data(), k_width, k_width, k_height}, toPixels(stretch.clip),
                            toPixels(stretch.target), {texels.data(), k_tileSide, k_tileSide, k_tileSide},
                            toPixels(stretch.source));
    return screen;
}

std::optional<std::string> FindDifference(const std::vector<std::uint32_t>& expected,
                                          const std::vector<std::uint32_t>& actual) {
    // Stops at the first difference and expects equal sizes. Index 1000 is reported as pixel (67,
    // 3), since 1000 is 3 times 311 and 67 over. The top byte is left out, as it holds no colour.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if ((expected[i] & 0xFFFFFF) != (actual[i] & 0xFFFFFF))
            return fmt::format("pixel ({}, {}): {:06x} against SDL's {:06x}", static_cast<int>(i) % k_width,
                               static_cast<int>(i) / k_width, actual[i] & 0xFFFFFF, expected[i] & 0xFFFFFF);
    }
    return std::nullopt;
}

/// Each case runs with every width of vectors that the processor has.
class NearestStretchTest : public testing::TestWithParam<BlitterVectors> {
protected:
    // The setting belongs to the blitter and not to the test, so the old one is saved before the
    // body changes it. The destructor restores it even when an assertion has ended the test early.
    NearestStretchTest() : m_vectors(blitter::GetVectors()) { blitter::SetVectors(GetParam()); }
    ~NearestStretchTest() override { blitter::SetVectors(m_vectors); }

private:
    BlitterVectors m_vectors;
};

// A cut on the left must not restart the source. With the clip at 37 and a target from 10 to 137,
// the first pixel drawn is the 28th of the target, so it shows a texel near 27 * 100 / 127, about
// 21, and not texel 0.
TEST_P(NearestStretchTest, GivesSdlsPixelsWhetherItEnlargesOrShrinksAndWhereverTheClipAndTheEdgesCutIt) {
    const std::vector<std::uint32_t> texels = MakePixels(k_tileSide, k_tileSide, 1);
    const SDL_Rect all{0, 0, k_width, k_height};
    const SDL_Rect whole{0, 0, k_tileSide, k_tileSide};
    const struct {
        std::string_view name;
        Stretch stretch;
    } cases[]{
        {"a zoom step in", {all, {0, 0, 100, 80}, {10, 12, 125, 100}}},
        {"a zoom step out", {all, {3, 5, 200, 150}, {20, 20, 160, 120}}},
        {"twice and half", {all, {40, 40, 60, 50}, {0, 0, 120, 100}}},
        {"to half", {all, whole, {30, 30, 128, 128}}},
        {"one axis unscaled", {all, {0, 0, 100, 100}, {5, 5, 100, 137}}},
        {"to a single pixel", {all, {0, 0, 100, 100}, {5, 5, 1, 1}}},
        {"a tile's covered part", {all, {17, 0, 239, 91}, {50, 60, 299 - 50, 114}}},
        {"cut by the clip on the left and above", {{37, 29, 200, 150}, {0, 0, 100, 80}, {10, 12, 127, 103}}},
        {"cut by the clip on the right and below", {{0, 0, 97, 71}, {9, 9, 100, 80}, {10, 12, 127, 103}}},
        {"cut by the clip on every side, shrinking", {{31, 27, 61, 43}, whole, {3, 2, 203, 181}}},
        {"a clip of one pixel", {{70, 50, 1, 1}, {0, 0, 100, 80}, {10, 12, 127, 103}}},
        {"past the left edge", {all, {0, 0, 100, 80}, {-37, 12, 127, 103}}},
        {"past the top edge, clipped", {{20, 0, 150, 60}, {0, 0, 100, 80}, {10, -41, 127, 103}}},
        {"past the right and bottom edges", {{100, 90, 211, 113}, whole, {200, 120, 320, 320}}},
        {"past every edge, shrinking", {{13, 11, 200, 150}, whole, {-20, -20, k_width + 40, k_height + 40}}},
        {"past every edge, enlarging", {all, {100, 100, 90, 70}, {-60, -50, k_width + 130, k_height + 90}}},
    };
    for (const auto& [name, stretch] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FindDifference(StretchInSdl(texels, stretch), StretchOurselves(texels, stretch)), std::nullopt)
            << Describe(stretch);
    }
}

/// The map's zoom steps place a tile at every fraction of a pixel: a sweep of sizes and offsets meets the rounding
/// of each.
TEST_P(NearestStretchTest, GivesSdlsPixelsOverASweepOfScalesOffsetsAndClips) {
    const std::vector<std::uint32_t> texels = MakePixels(k_tileSide, k_tileSide, 3);
    int compared = 0;
    for (std::uint32_t i = 0; i < 1000; ++i) {
        // Each number comes from the round and a salt. The salts stay below 131, so no two picks
        // share an input, and a failing round fails again in the next run.
        const auto pick = [&](std::uint32_t salt, int below) {
            return static_cast<int>(Scramble(i * 131u + salt) % static_cast<std::uint32_t>(below));
        };
        // Starts at 127 at most and is at most 128 long, so it ends by 255 and never leaves the
        // tile of 256.
        const SDL_Rect source{pick(1, 128), pick(2, 128), 1 + pick(3, 128), 1 + pick(4, 128)};
        // The left edge runs from -60 to 330, so targets hang over both sides of the screen or
        // miss it.
        const SDL_Rect target{pick(5, k_width + 80) - 60, pick(6, k_height + 80) - 60, 1 + pick(7, 300),
                              1 + pick(8, 250)};
        const SDL_Rect clip{pick(9, k_width / 2), pick(10, k_height / 2), 1 + pick(11, k_width),
                            1 + pick(12, k_height)};
        const Stretch stretch{clip, source, target};
        SDL_Rect visible{};
        // Nothing is to be drawn where the target misses the clip, so such a round would prove
        // little and is not counted.
        if (!SDL_IntersectRect(&target, &clip, &visible))
            continue;
        ++compared;
        ASSERT_EQ(FindDifference(StretchInSdl(texels, stretch), StretchOurselves(texels, stretch)), std::nullopt)
            << Describe(stretch);
    }
    // Guards the sweep itself: if the ranges changed so that most rounds were skipped, the test
    // would otherwise still pass.
    EXPECT_GT(compared, 300);
}

INSTANTIATE_TEST_SUITE_P(Vectors, NearestStretchTest, testing::Values(BlitterVectors::Sse2, BlitterVectors::Avx2),
                         [](const testing::TestParamInfo<BlitterVectors>& vectors) {
                             // Names the runs in the test's output, which would otherwise only be
                             // numbered.
                             return vectors.param == BlitterVectors::Sse2 ? "Sse2" : "Avx2";
                         });

} // namespace
} // namespace engine
