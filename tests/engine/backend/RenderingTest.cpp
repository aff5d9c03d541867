/*
 * Draws through the headless backend and checks the resulting pixels, from widgets, meshes and
 * turned images to text and loaded files. Some tests fill the engine's draw list themselves and
 * take a screenshot, which is read back from a PNG into the fixture's picture. Others draw in the
 * frame's Draw phase, step the engine and compare the window's own pixels with a screenshot, which
 * stands for a whole drawing. To learn whether a frame painted somewhere, they first write a false
 * colour into the window and see if it survives. Points in the draw list and in At count up from
 * the bottom, while the window's rows run down from the top.
 */
#include "engine/backend/sdl/fonts/TrueTypeFont.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/widgets/Image.h"
#include "tests/engine/backend/BackendTest.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::uint32_t k_black = 0x000000;
constexpr std::uint32_t k_white = 0xFFFFFF;
constexpr std::uint32_t k_red = 0xFF0000;
constexpr std::uint32_t k_green = 0x00FF00;
constexpr std::uint32_t k_blue = 0x0000FF;
/// In the order of Rect::Corners.
constexpr std::array k_quarterColors{k_red, k_green, k_blue, k_white};

Sprite MakeQuarters(std::uint8_t alpha = 255) {
    constexpr int k_side = 64;
    Bitmap bitmap{"Quarters", k_side, k_side};
    for (int y = 0; y < k_side; ++y) {
        for (int x = 0; x < k_side; ++x) {
            const bool bTop = y < k_side / 2;
            // Bitmap rows run from the top down. The corners' order is bottom left, top left, top
            // right and bottom right, so this gives red, green, blue and white there.
            const std::uint32_t color = k_quarterColors[x < k_side / 2 ? (bTop ? 1 : 0) : (bTop ? 2 : 3)];
            // Red first, then green and blue: 0x00FF00 becomes the bytes 0, 255, 0, followed by
            // the alpha.
            for (const int shift : {16, 8, 0})
                bitmap.pixels.push_back(static_cast<std::uint8_t>(color >> shift));
            bitmap.pixels.push_back(alpha);
        }
    }
    return {std::make_shared<const Bitmap>(std::move(bitmap))};
}

/// Pixels that differ from their neighbours, so that a picture shows which texel went where.
Sprite MakeNoise(int width, int height) {
    Bitmap bitmap{"Noise", width, height};
    // A fixed start gives the same noise in every run. The lowest byte of the state is not used,
    // because the low bits of such a generator repeat after a few steps.
    std::uint32_t state = 1;
    for (int i = 0; i < width * height; ++i) {
        state = state * 1664525u + 1013904223u;
        bitmap.pixels.insert(bitmap.pixels.end(),
                             {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                              static_cast<std::uint8_t>(state >> 8), 255});
    }
    return {std::make_shared<const Bitmap>(std::move(bitmap))};
}

// Scales and turns about the origin of what is drawn, then moves it to `position`.
Matrix Pose(Vector3 position, Vector3 degrees = {}, float scale = 1) {
    return Matrix::FromPose(position, Quaternion::FromEuler(degrees), Vector3::One() * scale);
}

class RenderingTest : public HeadlessBackendTest {
protected:
    void TakeScreenshot() {
        // A failed ASSERT leaves only this helper. The test goes on with the picture it had
        // before.
        ASSERT_TRUE(Get<Backend>().SaveScreenshot(m_folder / "screen.png"));
        m_picture = *ReadPng(m_folder / "screen.png");
    }

    // Returns the engine's one list, emptied and with its projection set anew, so nothing of an
    // earlier picture remains. What a test adds after a screenshot joins the commands already
    // there.
    DrawList& StartList(const Projection& projection = {}) {
        Get<DrawList>().Clear();
        Get<DrawList>().SetProjection(projection);
        return Get<DrawList>();
    }

    /// The top-left corner of the text lies at the origin of `pose`.
    void AddText(std::string_view markup, float size, const Matrix& pose) {
        const TextLayout layout(MeasuredText(ParseRichText(markup, size), GetFont()), {}, {}, TextWrapping::None);
        Get<DrawList>().AddText(pose, std::make_shared<GlyphRun>(layout.GetGlyphs()), Color::White());
    }

    const Font& GetFont() { return FontLibrary::Of(m_engine).GetFont(LabelKind::Rich); }
    // Rows count from the bottom here, so the window's row y is compared with At's row k_height -
    // 1 - y.
    std::uint32_t At(Vector2 point) const { return ReadColor(m_picture, point); }

    /// The box around every pixel that is not black.
    Rect FindInk() const {
        // Starts inside out, so that the first pixel found sets both corners. The far edges lie
        // one past the last pixel: a single one at (3, 5) gives (3, 5) to (4, 6). A black picture
        // leaves the box inside out, with a negative width and height.
        Vector2 min{k_width, k_height};
        Vector2 max;
        for (float y = 0; y < k_height; ++y) {
            for (float x = 0; x < k_width; ++x) {
                if (At({x, y}) != k_black) {
                    min = {std::min(min.x, x), std::min(min.y, y)};
                    // Rows are visited in rising order, so the latest is the highest and needs no
                    // comparison, unlike the columns.
                    max = {std::max(max.x, x + 1), y + 1};
                }
            }
        }
        return Rect::FromMinMax(min, max);
    }

    Bitmap m_picture;
};

// Compares the two opposite corners, each by its distance, so a box that is shifted and one that
// is the wrong size both fail. A tolerance of 0 asks for the exact rectangle.
MATCHER_P2(IsNearRect, expected, tolerance, "") {
    *result_listener << fmt::format("which is ({}, {}) to ({}, {})", arg.x, arg.y, arg.Max().x, arg.Max().y);
    return (arg.Min() - expected.Min()).Length() <= tolerance && (arg.Max() - expected.Max()).Length() <= tolerance;
}

TEST_F(RenderingTest, WidgetsCoverExactlyTheirRectanglesInSiblingOrder) {
    SceneObject& canvas = m_engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    const auto add = [](SceneObject& parent, Rect rect, Color color, Sprite sprite = {}) {
        test::UiTestEngine::CreateRect(parent, "Image", rect).AddComponent<Image>(color, sprite);
    };
    add(canvas, {10, 20, 100, 50}, {1, 0, 0});
    // Half of this blue over red gives 0x7F0080 at (100, 45), and over bare black 0x000080 at
    // (120, 45). Were the siblings drawn in the other order, the first would be pure red.
    add(canvas, {90, 40, 40, 10}, {0, 0, 1, 0.5f});
    // The tint multiplies each channel. Without blue, the blue quarter turns black and the white
    // one yellow, while red and green stay.
    add(canvas, {10, 100, 80, 80}, {1, 1, 0}, MakeQuarters());
    add(canvas, {100, 100, 64, 64}, Color::White(), MakeQuarters(128));
    SceneObject& mask = test::UiTestEngine::CreateRect(canvas, "Mask", {200, 100, 50, 50});
    mask.AddComponent<Mask>();
    // Placed from the mask's corner, the image spans 100 to 350 across and 0 to 250 up, with its
    // middle at (225, 125), the middle of the mask. The mask's opposite corners therefore show red
    // and blue, and the pixels just outside it stay black.
    add(mask, {-100, -100, 250, 250}, Color::White(), MakeQuarters());
    // A tenth of a unit high and between two pixel edges, it must still fill row 10 rather than
    // vanish.
    add(canvas, {300, 10.3f, 50, 0.1f}, Color::White());
    const Sprite dot{std::make_shared<Bitmap>(Bitmap{"Dot", 1, 1, {0, 255, 0, 255}})};
    add(canvas, {340, 280, 20, 20}, Color::White(), dot);
    // Reaches far past the picture on two sides; the part in view is still filled up to the last
    // corner.
    add(canvas, {380, 280, 1e5f, 1e5f}, Color::White(), dot);
    // The canvas puts its widgets into the draw list during the step, so the screenshot has to
    // follow it.
    m_engine.Step();
    TakeScreenshot();

    const std::pair<Vector2, std::uint32_t> expected[] = {
        {{10, 20}, k_red},      {{109, 69}, k_red},     {{9, 20}, k_black},    {{10, 19}, k_black},
        {{110, 69}, k_black},   {{109, 70}, k_black},   {{100, 45}, 0x7F0080}, {{120, 45}, 0x000080},
        {{10, 100}, k_red},     {{10, 179}, k_green},   {{89, 179}, k_black},  {{89, 100}, 0xFFFF00},
        {{100, 100}, 0x800000}, {{163, 163}, 0x000080}, {{200, 100}, k_red},   {{249, 149}, k_blue},
        {{199, 100}, k_black},  {{250, 100}, k_black},  {{200, 99}, k_black},  {{200, 150}, k_black},
        {{320, 10}, k_white},   {{350, 290}, k_green},  {{399, 299}, k_green},
    };
    for (const auto& [point, color] : expected)
        EXPECT_THAT(At(point), IsColor(color)) << "at " << point.x << ", " << point.y;
}

TEST_F(RenderingTest, AMeshIsDrawnInItsPartsColoursTintedCutByTheClipAndPlacedByItsTransform) {
    auto mesh = std::make_shared<Mesh>();
    const auto addRect = [&](const Rect& rect, Color color) {
        // The corners go round the rectangle, so the diagonal from a to c splits it into two
        // triangles that do not overlap.
        const auto [a, b, c, d] = rect.Corners();
        mesh->AddTriangle({a, b, c}, color);
        mesh->AddTriangle({a, c, d}, color);
    };
    // Drawn first from (10, 50), it covers columns 10 to 49 and rows 50 to 69. The second copy, at
    // the origin and at half brightness, gives 0x800000.
    addRect({0, 0, 40, 20}, {1, 0, 0});
    // Across the edge of the clip, so that it is cut, and then wholly outside it.
    addRect({80, 0, 100, 20}, {0, 1, 0});
    addRect({0, 200, 10, 10}, {0, 0, 1});
    // Far more triangles than one part holds, to the right of the others.
    for (int i = 0; i < 200; ++i)
        addRect({190 + static_cast<float>(i % 20), 30 + static_cast<float>(i / 20), 1, 1}, Color::White());
    // The 203 rectangles make 406 triangles. If they all fitted into a few parts, the test would
    // no longer show that parts are cut or skipped one by one.
    ASSERT_GT(mesh->GetParts().size(), 4u);

    DrawList& list = StartList();
    list.PushClip({}, {0, 0, 150, k_height});
    // Moved by 10, the green rectangle covers columns 90 to 189 and is cut at 150. The white block
    // would start at column 200 and must not show, so (215, 85) stays black.
    list.AddMesh(Pose({10, 50, 0}), mesh, {1, 1, 1, 1});
    list.PopClip();
    // After the clip has been popped, the same mesh shows its white block too, which the tint
    // turns into 0x808080 at (209, 39).
    list.AddMesh(Pose({0, 0, 0}), mesh, {0.5f, 0.5f, 0.5f, 1});
    TakeScreenshot();

    const std::pair<Vector2, std::uint32_t> expected[] = {
        {{10, 50}, k_red},   {{49, 69}, k_red},    {{50, 60}, k_black},   {{10, 70}, k_black},
        {{90, 60}, k_green}, {{149, 60}, k_green}, {{150, 60}, k_black},  {{15, 255}, k_blue},
        {{0, 0}, 0x800000},  {{5, 205}, 0x000080}, {{209, 39}, 0x808080}, {{215, 85}, k_black},
    };
    for (const auto& [point, color] : expected)
        EXPECT_THAT(At(point), IsColor(color)) << "at " << point.x << ", " << point.y;
}

TEST_F(RenderingTest, AFrameIsPresentedAcrossTheWholeWindow) {
    SDL_Window* window = FindWindow();
    // One pixel at the right end of the bottom row. The window stores its rows from the top, so it
    // is the very last in memory, and a frame scaled or shifted in the window would miss it.
    m_engine.GetPhase(FramePhase::Draw).Add([&] { Get<DrawList>().AddRect({}, {k_width - 1, 0, 1, 1}, {0, 1, 0}); });
    m_engine.Step();

    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_TRUE(surface && surface->w == k_width && surface->h == k_height);
    EXPECT_THAT(static_cast<const Uint32*>(surface->pixels)[k_width * k_height - 1], IsColor(k_green));
}

TEST_F(RenderingTest, AFrameThatChangesNothingIsNeitherDrawnNorPresented) {
    Color color{0, 1, 0};
    Sprite sprite = MakeQuarters();
    // Captures the colour and the sprite by reference, so a later assignment changes what the next
    // step draws without adding another drawer.
    m_engine.GetPhase(FramePhase::Draw).Add([&] {
        Get<DrawList>().AddRect({}, {0, 0, 30, 10}, Color::White(), sprite);
        Get<DrawList>().AddRect({}, {0, 0, 10, 10}, color);
    });
    const auto pixel = [] {
        // Asks the window for its surface on every call and returns a reference, so the same
        // helper reads the pixel and writes the mark. The pixel is the bottom left one, inside the
        // small coloured rectangle.
        return std::ref(static_cast<Uint32*>(SDL_GetWindowSurface(FindWindow())->pixels)[(k_height - 1) * k_width]);
    };
    m_engine.Step();
    EXPECT_FALSE(Get<Backend>().IsIdle());
    EXPECT_THAT(pixel().get(), IsColor(k_green));

    // Whatever a drawn frame would paint over stays.
    const auto expectIdle = [&](bool bIdle, int line = __builtin_LINE()) {
        SCOPED_TRACE(fmt::format("from line {}", line));
        pixel().get() = k_blue;
        m_engine.Step();
        EXPECT_EQ(Get<Backend>().IsIdle(), bIdle);
        EXPECT_THAT(pixel().get(), IsColor(bIdle ? k_blue : color.r > 0 ? k_red : k_green));
    };
    expectIdle(true);
    expectIdle(true);
    color = {1, 0, 0};
    expectIdle(false);
    expectIdle(true);
    // A bitmap of the same pixels may be another picture for all that the renderer knows.
    sprite = MakeQuarters();
    expectIdle(false);
    // A change in a frame that is not shown is shown by the next.
    Get<Backend>().SetPresenting(false);
    color = {0, 1, 0};
    // Green goes into the list, but the window still shows red. The next frame has the same
    // commands as this one and must nevertheless not count as idle, so the comparison has to be
    // with what was last shown.
    m_engine.Step();
    Get<Backend>().SetPresenting(true);
    expectIdle(false);
}

TEST_F(RenderingTest, AWindowThatDrawsOnlyWhatChangedShowsWhatAWholeDrawingWould) {
    SceneObject& canvas = m_engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    const auto add = [](SceneObject& parent, Rect rect, Color color, Sprite sprite = {}) -> Image& {
        return test::UiTestEngine::CreateRect(parent, "Image", rect).AddComponent<Image>(color, sprite);
    };
    // The changed region cuts this image, whose texels must stay where the whole drawing puts them.
    add(canvas, {0, 0, 400, 300}, {0.2f, 0.3f, 0.4f}, MakeNoise(k_width, k_height));
    Image& moving = add(canvas, {10, 20, 64, 64}, Color::White(), MakeQuarters(200));
    Image& fading = add(canvas, {150.5f, 40.3f, 90.2f, 70}, {1, 0, 0, 0.5f});
    add(canvas, {100, 50, 64, 64}, Color::White(), MakeQuarters(128));
    SceneObject& mask = test::UiTestEngine::CreateRect(canvas, "Mask", {200, 100, 50, 50});
    mask.AddComponent<Mask>();
    add(mask, {-100, -100, 250, 250}, Color::White(), MakeQuarters());
    // The same text is laid out anew each frame. It does not change, but the moved image may pass
    // near it, so it has to come out alike when only part of it is drawn again.
    m_engine.GetPhase(FramePhase::Draw).Add([&] { AddText("Changes <b>nothing</b>", 20, Pose({120, 200, 0})); });
    m_engine.Step();

    // Each change builds on the one before. The first moves the image to a fraction of a pixel,
    // the second alters only a colour, and the third brings the image over the mask, so the region
    // drawn again holds clipped and overlapping images.
    const auto changes = std::to_array<std::function<void()>>({
        [&] {
            RectTransform::Of(moving.GetObject()).SetAnchoredPosition({47.5f, 61.25f});
        },
        [&] {
            fading.SetColor({0, 1, 0, 0.25f});
        },
        [&] {
            RectTransform::Of(moving.GetObject()).SetAnchoredPosition({180, 120});
        },
    });
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(fmt::format("change {}", i));
        changes[i]();
        m_engine.Step();
        const SDL_Surface* window = SDL_GetWindowSurface(FindWindow());
        TakeScreenshot();
        int differing = 0;
        for (int y = 0; y < k_height; ++y) {
            for (int x = 0; x < k_width; ++x) {
                // The window's row 0 is the top one, which At knows as k_height - 1. The fourth
                // byte is dropped, as it holds no colour.
                const Uint32 shown = static_cast<const Uint32*>(window->pixels)[y * k_width + x] & 0xFFFFFF;
                differing += shown != At({static_cast<float>(x), static_cast<float>(k_height - 1 - y)});
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(RenderingTest, AFrameThatAddsOrTakesAwayCommandsDrawsAgainOnlyAroundThemAndShowsWhatAWholeDrawingWould) {
    const Sprite noise = MakeNoise(k_width, k_height);
    const Sprite quarters = MakeQuarters(160);
    const Rect clip{150, 100, 60, 40};
    // Drawn between the lower and the upper image, so the upper one moves two places along the
    // list without changing. Comparing the lists place by place would take it for changed.
    const auto tooltip = [](DrawList& list) {
        list.AddRect({}, {120, 90, 70, 30}, {0.1f, 0.1f, 0.1f, 0.8f});
        list.AddRect({}, {125, 95, 20, 20}, {1, 1, 0});
    };
    const auto lower = [&](DrawList& list) { list.AddRect({}, {100, 80, 64, 64}, Color::White(), quarters); };
    const auto upper = [&](DrawList& list) { list.AddRect({}, {160, 110, 64, 64}, Color::White(), quarters); };
    struct Frame {
        std::string_view name;
        std::function<void(DrawList&)> draw;
        /// The frame changes nothing near the bottom-right corner, which is then not drawn again.
        bool bLeavesTheCorner = true;
        /// Minus nought is the same place as nought.
        float backgroundLeft = 0;
    };
    // Each frame is compared with the one before it, so the order matters: what one adds, the next
    // takes away. The last covers everything in blue, corner included, and is the only one
    // expected to reach the corner.
    const Frame frames[] = {
        {"a tooltip shows", [&](DrawList& list) { lower(list), tooltip(list), upper(list); }},
        {"it goes", [&](DrawList& list) { lower(list), upper(list); }},
        // The commands are those of the last frame, but a clip now cuts the upper one.
        {"a clip opens over the upper image",
         [&](DrawList& list) { lower(list), list.PushClip({}, clip), upper(list), list.PopClip(); }},
        {"and holds the lower one too",
         [&](DrawList& list) { list.PushClip({}, clip), lower(list), upper(list), list.PopClip(); }},
        {"and closes", [&](DrawList& list) { lower(list), upper(list); }},
        {"more than the walk looks ahead for",
         [&](DrawList& list) {
             lower(list);
             // A hundred small translucent rectangles in ten columns and ten rows, all between the
             // two images. Number 57 stands at (152, 85): column 7 times 6 from 110, and row 5
             // times 5 from 60.
             for (int i = 0; i < 100; ++i)
                 list.AddRect({}, {110 + i % 10 * 6.0f, 60 + i / 10 * 5.0f, 5, 4}, {0, 0.5f, 1, 0.5f});
             upper(list);
         }},
        {"and they go", [&](DrawList& list) { lower(list), upper(list); }},
        {"a tooltip shows over the same background", [&](DrawList& list) { lower(list), tooltip(list), upper(list); },
         true, -0.0f},
        {"and goes", [&](DrawList& list) { lower(list), upper(list); }},
        {"the background changes",
         [&](DrawList& list) {
             list.AddRect({}, {0, 0, 400, 300}, {0, 0, 1});
         },
         false},
    };
    const Frame* frame = nullptr;
    m_engine.GetPhase(FramePhase::Draw).Add([&] {
        // The background fills the picture, so if it counted as changed everything would be drawn
        // again and the corner's mark would go. Minus nought equals nought but has other bits,
        // which a comparison of raw bytes would take for a move.
        Get<DrawList>().AddRect({}, {frame->backgroundLeft, 0, k_width, k_height}, Color::White(), noise);
        frame->draw(Get<DrawList>());
    });
    const Frame first{"", [&](DrawList& list) { lower(list), upper(list); }};
    // The drawer reads through this pointer, so it has to be set before every step. The first
    // frame only gives the later ones something to differ from.
    frame = &first;
    m_engine.Step();
    // Fetched once and kept for all frames, which holds as long as the window keeps its size.
    auto* const window = static_cast<Uint32*>(SDL_GetWindowSurface(FindWindow())->pixels);
    constexpr int k_corner = (k_height - 1) * k_width + k_width - 1;
    for (const Frame& next : frames) {
        SCOPED_TRACE(next.name);
        frame = &next;
        // A false colour that no drawing puts here. It survives if the frame leaves the corner
        // alone, and gives way to blue when the last background is drawn.
        window[k_corner] = k_red;
        m_engine.Step();
        EXPECT_EQ(window[k_corner] & 0xFFFFFF, next.bLeavesTheCorner ? k_red : k_blue);
        window[k_corner] = k_red;
        TakeScreenshot();
        int differing = 0;
        for (int y = 0; y < k_height; ++y) {
            for (int x = 0; x < k_width; ++x) {
                // The corner carries the mark and not the picture, so it is left out of the count.
                const bool bCorner = y * k_width + x == k_corner;
                differing += !bCorner && (window[y * k_width + x] & 0xFFFFFF) !=
                                             At({static_cast<float>(x), static_cast<float>(k_height - 1 - y)});
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(RenderingTest, AZoomedLargeMeshComesInOverFramesThatDrawAgainOnlyWhereItsTilesComeAndEndsAsAWholeDrawing) {
    // A map's worth of triangles in many colours over a sea, so that a stand-in scaled from another zoom differs from
    // the mesh's own tiles.
    auto mesh = std::make_shared<Mesh>();
    mesh->AddTriangle({Vector2{0, 0}, {300, 0}, {300, 200}}, {0.2f, 0.4f, 0.6f});
    mesh->AddTriangle({Vector2{0, 0}, {300, 200}, {0, 200}}, {0.2f, 0.4f, 0.6f});
    // Sixty columns 5 apart and fifty rows 4 apart spread over the sea of 300 by 200. Number 125
    // starts at (25, 8). Its colour bytes wrap round, as 125 * 37 = 4625 becomes 17, so that
    // neighbours differ.
    for (int i = 0; i < 3'000; ++i) {
        const Vector2 corner{static_cast<float>(i % 60) * 5, static_cast<float>(i / 60) * 4};
        mesh->AddTriangle({corner, corner + Vector2{4.5f, 1}, corner + Vector2{1, 3.5f}},
                          Color::FromBytes(static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 11),
                                           static_cast<std::uint8_t>(i * 5)));
    }
    // Wide enough for more tiles than a frame makes.
    constexpr int k_wide = 1400;
    constexpr int k_high = 800;
    Get<Screen>().SetMode({k_wide, k_high});
    float zoom = 1;
    m_engine.GetPhase(FramePhase::Draw).Add([&] {
        // Kept to the left, away from the pixel that shows whether a frame draws everything.
        Get<DrawList>().PushClip({}, {0, 0, k_wide - 100, k_high});
        // Four pixels to a unit make the mesh 1200 by 800 at a zoom of 1. The offset keeps its top
        // at the top of the screen: at 1.7 it starts at -560 and is 1360 high, which ends at 800
        // again.
        Get<DrawList>().AddMesh(Pose({0, k_high - 800 * zoom, 0}, {}, zoom * 4), mesh, Color::White());
        Get<DrawList>().PopClip();
    });
    m_engine.Step();
    // Fetched only after a step in the new mode, since a window that changes its size gets another
    // surface.
    auto* const window = static_cast<Uint32*>(SDL_GetWindowSurface(FindWindow())->pixels);
    // Where nothing is drawn: a frame that draws everything again paints it black.
    constexpr int k_untouched = 10 * k_wide + k_wide - 5;
    // Steps until the backend calls its picture whole, and counts the frames that left the mark
    // alone, which are those drawn only in part. The marked pixel is in row 10 and column 1395,
    // right of the clip that ends at 1300.
    const auto stepUntilWhole = [&] {
        int framesDrawnInPart = 0;
        // Kept and put back at the end, so the mark does not count as a difference in the
        // comparison that follows.
        const Uint32 shown = window[k_untouched];
        // A limit, so that a picture that never becomes whole fails the check below instead of
        // hanging the test.
        for (int frame = 0; frame < 20; ++frame) {
            window[k_untouched] = k_red;
            m_engine.Step();
            framesDrawnInPart += (window[k_untouched] & 0xFFFFFF) == k_red;
            if (Get<Backend>().IsPictureWhole())
                break;
        }
        window[k_untouched] = shown;
        EXPECT_TRUE(Get<Backend>().IsPictureWhole());
        return framesDrawnInPart;
    };
    // Lets the first zoom finish, so that the loop below starts from a complete picture and sees
    // only the effect of zooming.
    stepUntilWhole();
    for (const float step : {1.7f, 2.3f, 1.2f}) {
        SCOPED_TRACE(fmt::format("zoomed to {}", step));
        zoom = step;
        // At least one frame has to fill in tiles without drawing everything. A backend that drew
        // the whole window each time would end with the right picture but fail here.
        EXPECT_GT(stepUntilWhole(), 0);
        TakeScreenshot();
        int differing = 0;
        for (int y = 0; y < k_high; ++y) {
            for (int x = 0; x < k_wide; ++x)
                differing += (window[y * k_wide + x] & 0xFFFFFF) !=
                             At({static_cast<float>(x), static_cast<float>(k_high - 1 - y)});
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(RenderingTest, ArtWithTransparentCornersLooksTheSameWhenItsOpaqueRowsAreCopied) {
    constexpr int k_side = 40;
    constexpr int k_corner = 6;
    Bitmap bitmap{"Rounded", k_side, k_side + 10};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < k_side; ++x) {
            // How far the pixel lies inside a corner's square, across and down, and 0 elsewhere.
            // At (2, 1) these are 4 and 5, and 16 + 25 is more than 36, so the pixel is clear. At
            // (3, 3) the sum is 18 and the alpha 203. Rows 6 to 43 have no `down` and are opaque
            // throughout, which makes them the rows that can be copied.
            const int across = std::max({0, k_corner - x, x - (k_side - 1 - k_corner)});
            const int down = std::max({0, k_corner - y, y - (bitmap.height - 1 - k_corner)});
            const auto alpha =
                static_cast<std::uint8_t>(across * across + down * down > k_corner * k_corner ? 0 : 200 + x);
            bitmap.pixels.insert(bitmap.pixels.end(),
                                 {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 5), 90,
                                  across == 0 || down == 0 ? std::uint8_t{255} : alpha});
        }
    }
    const Sprite sprite{std::make_shared<const Bitmap>(std::move(bitmap))};
    // A colour whose alpha is a whisker below one is drawn with the same bytes, but blended over every row.
    const auto draw = [&](float alpha) {
        DrawList& list = StartList();
        list.AddRect({}, {0, 0, k_width, k_height}, {0.3f, 0.6f, 0.2f});
        const std::pair<Rect, Vector3> cases[] = {
            {{10, 10, 40, 50}, {}},   {{70.4f, 20.6f, 60, 75}, {}}, {{150, 10, 28, 35}, {}},
            {{200, 30, 40, -50}, {}}, {{260, 20, 57, 71}, {}},      {{330, 40, 40, 50}, {0, 0, 90}},
        };
        for (const auto& [rect, degrees] : cases)
            list.AddRect(Pose({0, 0, 0}, degrees), rect, {1, 1, 1, alpha}, sprite);
        TakeScreenshot();
        return m_picture.pixels;
    };
    // Compares every byte of the two pictures, so a copied row that is off by a single pixel or
    // shade fails.
    EXPECT_EQ(draw(1), draw(0.99999f));
}

TEST_F(RenderingTest, ATurnedFlippedOrRecedingImageLiesWhereItsCameraSeesIt) {
    const Projection flat = Projection::Orthographic({}, {}, 150, {k_width, k_height});
    const Projection deep = Projection::Perspective({0, 0, -260}, {}, 60, {k_width, k_height});
    // Half turns about x or y show the image from behind, which must still be drawn. The
    // perspective cases make it recede, so equal steps on the image are unequal on the screen.
    const std::pair<Projection, Vector3> cases[] = {
        {flat, {0, 0, 30}},  {flat, {0, 0, 90}}, {flat, {0, 0, 180}}, {flat, {0, 180, 0}},
        {flat, {180, 0, 0}}, {deep, {0, 50, 0}}, {deep, {45, 0, 20}}, {deep, {0, 140, 0}},
    };
    const Rect rect{-90, -90, 180, 180};
    for (const auto& [projection, degrees] : cases) {
        SCOPED_TRACE(fmt::format("turned by {}, {}, {}", degrees.x, degrees.y, degrees.z));
        DrawList& list = StartList(projection);
        list.AddRect(Pose({}, degrees), rect, Color::White(), MakeQuarters());
        TakeScreenshot();
        for (std::size_t i = 0; i < k_quarterColors.size(); ++i) {
            const auto along = [&](float part) {
                // The rectangle is centred on the origin, so a factor moves along the line from
                // the middle to a corner. For (-90, -90), 0.92 gives (-82.8, -82.8) inside and
                // 1.08 gives (-97.2, -97.2) outside. The list's own projection says where that
                // lands, and the colours follow the corners' order, so a mirrored image fails too.
                return At(list.ToScreen(list.GetCommands()[0], rect.Corners()[i] * part).XY());
            };
            EXPECT_THAT(along(0.92f), IsColor(k_quarterColors[i]));
            EXPECT_THAT(along(1.08f), IsColor(k_black));
            // A texture that is stretched without regard to depth has its middle in the wrong place.
            EXPECT_THAT(along(0.1f), IsColor(k_quarterColors[i]));
        }
    }
}

TEST_F(RenderingTest, WhatLiesBehindTheCameraOrNowhereIsNotDrawn) {
    DrawList& list = StartList(Projection::Perspective({}, {}, 60, {k_width, k_height}));
    // The camera stands at the origin and looks along positive z, so this is wholly behind it.
    // Divided by its negative depth without a check, it would show up mirrored in front.
    list.AddRect(Pose({0, 0, -100}), {-500, -500, 1000, 1000}, Color::White());
    // Lies flat, 10 below the camera, and reaches from 100 behind it to 100 ahead. It has to be
    // cut rather than dropped or drawn whole.
    list.AddRect(Pose({0, -10, 0}, {90, 0, 0}), {-100, -100, 200, 200}, {0, 1, 0});
    AddText("Behind", 50, Pose({0, 0, -100}));
    // Zero leaves no area, 1e30 throws the corners out of any useful range, and NaN makes each
    // comparison false, so a test such as "is it outside" would let it through.
    for (const float scale : {0.0f, 1e30f, std::nanf("")}) {
        list.AddRect(Pose({0, 0, 100}, {}, scale), {1, 1, 10, 10}, Color::White(), MakeQuarters());
        AddText("Nowhere", 20, Pose({0, 0, 100}, {}, scale));
    }
    TakeScreenshot();
    EXPECT_THAT(At({200, 5}), IsColor(k_green)) << "The floor reaches from behind the camera into the view.";
    // The floor lies below the camera and so stays in the lower half of the picture. Ink above the
    // middle would come from something that should not be drawn.
    EXPECT_LT(FindInk().Max().y, k_height / 2);
}

TEST_F(RenderingTest, AGlyphStandsOnItsBaselineAtAnyZoomAndTurn) {
    // The outline of this typeface's "H", in ems from the pen.
    const Rect outline = Rect::FromMinMax({0.098f, 0}, {0.654f, 0.729f});
    const float ascent = GetFont().GetLineMetrics().ascent;
    const std::pair<float, float> cases[] = {{0.7f, 0}, {1, 0}, {5, 0}, {15, 0}, {4, 90}, {4, 180}};
    for (const auto& [zoom, angle] : cases) {
        // Text hangs down from its origin, so upright text starts near the top to leave room for
        // an em of 300 pixels at a zoom of 15. The turned letters start at half the height, which
        // leaves room on either side.
        const Matrix pose = Pose({100, angle == 0 ? 295.0f : 150.0f, 0}, {0, 0, angle}, zoom);
        StartList();
        AddText("H", 20, pose);
        TakeScreenshot();
        // The baseline lies one ascent below the text's top. Ems times the size of 20 give the
        // text's own units, and the pose adds the zoom: the letter is 0.556 * 20 = 11.12 wide, or
        // about 167 pixels at 15.
        const Rect local =
            Rect::FromMinMax((outline.Min() - Vector2{0, ascent}) * 20, (outline.Max() - Vector2{0, ascent}) * 20);
        EXPECT_THAT(FindInk(), IsNearRect(Projection().GetScreenBounds(local, pose), 3)) << zoom << " " << angle;
    }
}

TEST_F(RenderingTest, TurnedTextShowsGlyphsThatCameAfterItsPageWasFirstDrawnTurned) {
    // The software renderer maps each turned glyph from a texture of its own, made when the glyph is first drawn
    // turned.
    const Matrix turned = Pose({100, 150, 0}, {0, 0, 90}, 4);
    // The order of the letters is the test: the second and third are first drawn turned when the
    // first already has been. At a size of 20 and a zoom of 4 an em is 80 pixels, so a letter
    // exceeds 20 both ways, while a missing one leaves a box of negative size.
    for (const char* text : {"H", "T", "Ж"}) {
        StartList();
        AddText(text, 20, turned);
        TakeScreenshot();
        const Rect ink = FindInk();
        EXPECT_GT(ink.width, 20) << text;
        EXPECT_GT(ink.height, 20) << text;
    }
}

TEST_F(RenderingTest, TextIsDrawnInsideItsClipAndTheClipEnds) {
    const Rect clip{50, 100, 120, 20};
    DrawList& list = StartList();
    list.PushClip({}, clip);
    // A clip opened and closed before the text. Closing it must bring back the outer clip and not
    // end clipping altogether.
    list.PushClip({}, {0, 0, 1, 1});
    list.PopClip();
    // Solid blocks that cover more than the clip on every side, so the ink must match the clip to
    // the pixel: a gap or an overflow would both show.
    AddText("<color=#00FF00>████████</color>", 60, Pose({0, 150, 0}));
    list.PopClip();
    TakeScreenshot();
    EXPECT_THAT(FindInk(), IsNearRect(clip, 0));
    EXPECT_THAT(At({60, 110}), IsColor(k_green));

    // Far outside the clip and added after its end, so it shows only if the second pop really
    // ended it.
    list.AddRect({}, {300, 200, 10, 10}, Color::White());
    TakeScreenshot();
    EXPECT_THAT(At({305, 205}), IsColor(k_white));
}

TEST_F(RenderingTest, EveryScriptAndStyleHasShapesOfItsOwn) {
    std::vector<std::vector<std::uint8_t>> seen;
    // The empty text comes first, so its black picture is already among those seen. Each later
    // text, including a character that fonts do not usually hold, has to draw something, and
    // something unlike the rest.
    for (const char* text : {"", "\U0010FFFD", "l", "<b>l</b>", "<i>l</i>", "Ж", "ł", "中", "あ"}) {
        StartList();
        AddText(text, 24, Pose({50, 100, 0}));
        TakeScreenshot();
        EXPECT_TRUE(std::ranges::find(seen, m_picture.pixels) == seen.end()) << text;
        seen.push_back(m_picture.pixels);
    }
    // Both are in ems. The Chinese character is one em wide, and the V moves closer to the A,
    // which makes the kerning negative.
    EXPECT_NEAR(GetFont().GetAdvance(U'中', {}), 1, 0.01);
    EXPECT_LT(GetFont().GetKerning(U'A', U'V', {}), -0.01);
}

TEST_F(RenderingTest, TextSurvivesAnOverflowOfTheGlyphAtlas) {
    const auto drawSample = [&] {
        StartList();
        AddText("Sample", 30, Pose({50, 100, 0}));
        TakeScreenshot();
        return m_picture.pixels;
    };
    const std::vector<std::uint8_t> before = drawSample();
    // 160 different characters at a size of 256. If each took its full square, they would need
    // over ten million pixels, so room made for them costs earlier glyphs their place.
    for (char32_t first = U'一'; first < U'一' + 160; ++first)
        Get<DrawList>().AddText({}, std::make_shared<GlyphRun>(GlyphRun{.glyphs = {{first, {}, 256}}}), Color::White());
    TakeScreenshot();
    // The sample's glyphs may have lost their places in the meantime. They have to be found or
    // made again, and never read from where others now lie.
    EXPECT_TRUE(drawSample() == before);
}

TEST_F(RenderingTest, TextZoomedOutAndInAgainIsDrawnFromTheKeptGlyphsPixelForPixel) {
    // The reference cast throws for any other kind of font, so the test fails rather than counting
    // on the wrong one.
    const auto& font = dynamic_cast<const TrueTypeFont&>(GetFont());
    // A map's label at the zoom, under a title that keeps its size.
    const auto draw = [&](float zoom) {
        StartList();
        AddText("Kestrovan 1942", 16, Pose({20, 280, 0}));
        AddText("Afghanistan <b>Pakistan</b> Saudi Arabia", 14, Pose({10, 200, 0}, {}, zoom));
        TakeScreenshot();
        return m_picture.pixels;
    };
    const float zooms[] = {1, 1.25f, 1.6f};
    std::vector<std::vector<std::uint8_t>> first;
    for (const float zoom : zooms)
        first.push_back(draw(zoom));
    // Taken after every zoom has been drawn once, so from here on each glyph needed has been made
    // before.
    const std::size_t rasterised = font.GetRasterisedCount();
    // Begins away from the last zoom drawn and changes at each step, out and in again. Equal
    // pixels alone could come from rasterising anew, so the count below has to stand still as
    // well.
    for (const std::size_t step : {1, 0, 1, 2}) {
        EXPECT_TRUE(draw(zooms[step]) == first[step]) << "at a zoom of " << zooms[step];
    }
    EXPECT_EQ(font.GetRasterisedCount(), rasterised);
}

TEST_F(RenderingTest, AnImageComesFromItsFileOrIsAPlaceholder) {
    // The alpha of 77 has to come back unchanged along with the colours, since all the pixels'
    // bytes are compared.
    const Sprite original = MakeQuarters(77);
    ASSERT_TRUE(WritePng(m_folder / "assets/Avatars/Real.png", *original.bitmap));
    ASSERT_TRUE(WriteFile(m_folder / "assets/Avatars/Broken.png", AsBytes("no image")));
    // A header of 30,000 by 30,000 pixels and nothing after it, which a decoder would make 3.6 GB.
    const std::string huge =
        "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0", 21);
    // The header contains zero bytes, which is why its length of 21 is spelled out above; a plain
    // literal would end at the first of them and the file would hold only the signature.
    ASSERT_TRUE(WriteFile(m_folder / "assets/Avatars/Huge.png", AsBytes(huge)));
    auto& resources = Get<Resources>();

    EXPECT_EQ(resources.Load<Bitmap>("Avatars/Real")->pixels, original.bitmap->pixels);
    // A file that cannot be read gives a null result and one logged error, not a placeholder.
    EXPECT_FALSE(resources.Load<Bitmap>("Avatars/Broken"));
    EXPECT_FALSE(resources.Load<Bitmap>("Avatars/Huge"));
    // Expects exactly these two errors in this order, so loading the good image must log nothing.
    // The size is refused by its count of pixels, 30,000 times 30,000.
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("Avatars/Broken"),
                                                  AllOf(HasSubstr("Avatars/Huge"), HasSubstr("900000000 pixels"))));

    const auto first = resources.Load<Bitmap>("Avatars/First");
    // No such file was written, and the name is far too long to fit across the image, so making
    // the placeholder has to cope with that as well.
    const auto second = resources.Load<Bitmap>("Avatars/" + std::string(300, 'W'));
    // The two differ near a corner, away from the writing, so the background itself depends on the
    // name.
    EXPECT_NE(ReadColor(*first, {4, 4}), ReadColor(*second, {4, 4}));
    int whiteCount = 0;
    // Counts the pure white pixels along the middle row, where the writing crosses the background.
    for (float x = 0; x < static_cast<float>(first->width); ++x)
        whiteCount += ReadColor(*first, {x, static_cast<float>(first->height) / 2}) == k_white;
    EXPECT_GT(whiteCount, 10) << "The name is written across the middle.";
}

} // namespace
} // namespace engine
