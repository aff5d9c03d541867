#include "engine/backend/sdl/fonts/TrueTypeFont.h"
#include "engine/backend/sdl/render/DrawListRenderer.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/draw/DrawList.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr int k_width = 640;
constexpr int k_height = 480;

/// Card art with rounded, soft corners, or opaque, in pixels of every colour.
Sprite MakeCard(int width, int height, bool bRounded, std::uint32_t seed) {
    Bitmap bitmap{"Card", width, height};
    constexpr int k_radius = 7;
    std::uint32_t state = seed;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const int across = std::max({0, k_radius - x, x - (width - 1 - k_radius)});
            const int down = std::max({0, k_radius - y, y - (height - 1 - k_radius)});
            const int outside = across * across + down * down - k_radius * k_radius;
            const bool bCorner = bRounded && across > 0 && down > 0;
            const std::uint8_t alpha = !bCorner || outside < -12 ? 255 : outside < 0 ? 120 : 0;
            bitmap.pixels.insert(bitmap.pixels.end(),
                                 {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                                  static_cast<std::uint8_t>(state >> 8), alpha});
        }
    }
    return {std::make_shared<const Bitmap>(std::move(bitmap))};
}

/// Draws into pixels of its own with SDL's software renderer, as the headless backend's window does.
class OcclusionTest : public testing::Test {
protected:
    OcclusionTest()
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, k_width, k_height, 32, SDL_PIXELFORMAT_RGB888)),
          m_sdlRenderer(SDL_CreateSoftwareRenderer(m_surface.get())), m_font(*TrueTypeFont::Open(m_engine.GetLog())),
          m_renderer(*m_sdlRenderer, *m_font, m_engine.GetLog(), m_surface.get()) {}

    std::vector<std::uint32_t> Draw(std::span<const Rect> regions) {
        for (const Rect& region : regions)
            m_renderer.Render(m_list, {k_width, k_height}, region);
        SDL_RenderFlush(m_sdlRenderer.get());
        const auto* pixels = static_cast<const std::uint32_t*>(m_surface->pixels);
        std::vector<std::uint32_t> picture;
        for (int i = 0; i < k_width * k_height; ++i)
            picture.push_back(pixels[i] & 0xFFFFFF);
        return picture;
    }

    test::TestEngine m_engine;
    SdlPointer<SDL_Surface> m_surface;
    SdlPointer<SDL_Renderer> m_sdlRenderer;
    std::shared_ptr<const TrueTypeFont> m_font;
    DrawListRenderer m_renderer;
    DrawList m_list;
};

TEST_F(OcclusionTest, WhatLaterOpaqueQuadsHideIsLeftOutWithoutChangingThePicture) {
    const Sprite rounded = MakeCard(64, 96, true, 1);
    const Sprite opaque = MakeCard(64, 96, false, 2);
    const Sprite wide = MakeCard(200, 40, false, 3);
    // Rows of cards that overlap, as in a hand, each row over the one drawn before it.
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Rect place{static_cast<float>(10 + column * 64 + (row % 3 == 2 ? 5 : 0)),
                             static_cast<float>(400 - row * 25), 64, 96};
            const Color tint = column == 4 ? Color{1, 0.6f, 0.3f} : column == 5 ? Color{1, 1, 1, 0.7f} : Color::White();
            m_list.AddRect({}, place, tint, row % 2 == 0 ? rounded : opaque);
        }
    }
    // Text and plain colour beneath a later card.
    const TextLayout layout(MeasuredText(ParseRichText("Hidden under the cards", 18), *m_font), {}, {},
                            TextWrapping::None);
    m_list.AddText(Matrix::FromPose({420, 300, 0}, Quaternion::FromEuler({}), Vector3::One()),
                   std::make_shared<GlyphRun>(layout.GetGlyphs()), Color::White());
    m_list.AddRect({}, {430, 250, 150, 30}, {0.2f, 0.9f, 0.4f});
    m_list.AddRect({}, {410, 220, 200, 40}, Color::White(), wide);
    // A cover cut by a clip, and one that is translucent and hides nothing.
    m_list.AddRect({}, {540, 130, 60, 60}, {0.9f, 0.9f, 0.2f});
    m_list.PushClip({}, {400, 100, 120, 100});
    m_list.AddRect({}, {410, 120, 200, 40}, Color::White(), wide);
    m_list.PopClip();
    m_list.AddRect({}, {410, 170, 200, 40}, {1, 1, 1, 0.5f}, wide);
    // SDL draws a turned or a stretched card, and they are left out only where they are hidden whole.
    const auto turned = [](Vector2 at) {
        return Matrix::FromPose(Vector3::FromXY(at), Quaternion::FromEuler({0, 0, 20}), Vector3::One());
    };
    m_list.AddRect(turned({560, 400}), {-30, -30, 60, 60}, Color::White(), opaque);
    m_list.AddRect({}, {470, 330, 200, 40}, Color::White(), wide);
    m_list.AddRect({}, {330, 40, 64, 192}, Color::White(), opaque);
    m_list.AddRect({}, {300, 30, 200, 40}, Color::White(), wide);
    m_list.AddRect(turned({400, 30}), {-10, -10, 20, 20}, Color::White(), opaque);
    m_list.AddRect({}, {380, 5, 40, 50}, {0.8f, 0.1f, 0.1f});

    const Rect whole = Rect::FromMinMax({}, {k_width, k_height});
    const std::vector<std::uint32_t> drawn = Draw(std::span(&whole, 1));
    // Regions this small are drawn without looking for what is hidden. None cuts what SDL draws.
    std::vector<Rect> tiles;
    for (float y = 0; y < k_height; y += 240) {
        for (float x = 0; x < k_width; x += 160)
            tiles.push_back({x, y, 160, 240});
    }
    SDL_FillRect(m_surface.get(), nullptr, 0);
    const std::vector<std::uint32_t> expected = Draw(tiles);
    const auto mismatch = std::ranges::mismatch(drawn, expected);
    const auto at = mismatch.in1 - drawn.begin();
    EXPECT_TRUE(mismatch.in1 == drawn.end()) << "at " << at % k_width << ", " << at / k_width;
}

} // namespace
} // namespace engine
