#include "board/layout/BoardDataLoaders.h"
#include "board/map/BoardMapBuilder.h"
#include "board/map/MapStyle.h"
#include "board/tokens/TokenTemplates.h"
#include "engine/backend/sdl/images/Png.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "tests/board/support/HeadlessBoard.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace kestrovan {
namespace {

using engine::Bitmap;
using engine::SceneObject;

/// A pixel as 0xRRGGBB, at a point counted from the bottom-left corner, as screen points are.
std::uint32_t ColorAt(const Bitmap& picture, engine::Vector2 point) {
    const int x = std::clamp(static_cast<int>(point.x), 0, picture.width - 1);
    const int y = std::clamp(picture.height - 1 - static_cast<int>(point.y), 0, picture.height - 1);
    const std::uint8_t* pixel = &picture.pixels[static_cast<std::size_t>((y * picture.width + x) * 4)];
    return static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

bool IsNear(std::uint32_t a, std::uint32_t b, int tolerance) {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) <= tolerance;
    });
}

/// Halves the picture by averaging each block of four pixels, which keeps the committed references small.
Bitmap Halve(const Bitmap& picture) {
    Bitmap half = engine::MakeBitmap(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                    sum += picture.pixels[static_cast<std::size_t>(((2 * y + dy) * picture.width + 2 * x + dx) * 4 +
                                                                   channel)];
                half.pixels[static_cast<std::size_t>((y * half.width + x) * 4 + channel)] =
                    static_cast<std::uint8_t>(sum / 4);
            }
        }
    }
    return half;
}

/// The share of pixels that differ by more than a small amount in some channel, and the mean difference.
std::pair<double, double> Compare(const Bitmap& a, const Bitmap& b) {
    std::size_t differing = 0;
    double total = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
        int worst = 0;
        for (std::size_t channel = 0; channel < 3; ++channel)
            worst = std::max(worst, std::abs(a.pixels[i + channel] - b.pixels[i + channel]));
        differing += worst > 48 ? 1 : 0;
        total += worst;
    }
    const double pixels = static_cast<double>(a.pixels.size() / 4);
    return {static_cast<double>(differing) / pixels, total / pixels};
}

class BoardPictureTest : public testing::TestWithParam<std::pair<int, int>> {
protected:
    BoardPictureTest() : m_board(GetParam().first, GetParam().second) {
        auto& resources = m_board.GetEngine().GetServices().Get<engine::Resources>();
        InstallBoardDataLoaders(resources);
        m_map = resources.Load<WorldMap>(WorldMap::k_resourcePath);
        m_layout = resources.Load<BoardLayout>(BoardLayout::k_resourcePath);
    }

    /// The whole map across the screen, and a set-up's tokens in some boxes.
    void BuildBoard() {
        SceneObject& canvas = m_board.GetEngine().CreateObject("MapCanvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform::Of(canvas);
        m_builder.emplace(m_map, m_layout);
        SceneObject& map = m_builder->Build(canvas);
        m_mapObject = &map;
        const float scale = static_cast<float>(GetParam().first) / m_map->GetSize().x;
        map.GetTransform().SetLocalScale({scale, scale, 1});

        const TokenTemplates templates = TokenTemplates::Build();
        const auto add = [&](SceneObject* row, const engine::ObjectTemplate& make) {
            SceneObject& token = row->AddChild(make(m_board.GetEngine()));
            m_tokens.push_back(&token);
        };
        int index = 0;
        for (const auto& [name, parts] : m_builder->GetBoxes()) {
            // A governance token on its alignment slot, cells, troops and a plot, varied from box to box.
            add(parts.alignment[static_cast<std::size_t>(index % 4)],
                templates.governance[static_cast<std::size_t>(1 + index % 4)]);
            for (int cell = 0; cell < index % 3; ++cell)
                add(parts.cells, templates.cells[static_cast<std::size_t>(cell % 2)]);
            if (index % 4 == 1)
                add(parts.troops, templates.troops[0]);
            if (index % 5 == 2)
                add(parts.plots, templates.instanceTokens[3]);
            ++index;
        }
        m_board.GetEngine().Step();
    }

    test::HeadlessBoard m_board;
    std::shared_ptr<const WorldMap> m_map;
    std::shared_ptr<const BoardLayout> m_layout;
    std::optional<BoardMapBuilder> m_builder;
    SceneObject* m_mapObject = nullptr;
    std::vector<SceneObject*> m_tokens;
};

TEST_P(BoardPictureTest, ShowsEveryBoxAndTokenLegiblyAndMatchesTheReference) {
    ASSERT_TRUE(m_map && m_layout);
    BuildBoard();
    const auto [width, height] = GetParam();
    const std::string name = fmt::format("board-{}x{}", width, height);
    const Bitmap picture = m_board.TakeScreenshot(test::GetScreenshotFolder() / (name + ".png"));
    const MapStyle style;
    const std::uint32_t sea = static_cast<std::uint32_t>(static_cast<int>(style.sea.r * 255 + 0.5f) << 16 |
                                                         static_cast<int>(style.sea.g * 255 + 0.5f) << 8 |
                                                         static_cast<int>(style.sea.b * 255 + 0.5f));

    std::vector<std::pair<std::string, engine::Rect>> boxes;
    for (const auto& [country, parts] : m_builder->GetBoxes()) {
        const engine::Rect bounds = engine::RectTransform::Of(*parts.box).GetScreenBounds();
        EXPECT_FALSE(IsNear(ColorAt(picture, bounds.Center()), sea, 6)) << country << " is not drawn";
        for (const auto& [other, otherBounds] : boxes) {
            EXPECT_TRUE(bounds.Intersection(otherBounds).width * bounds.Intersection(otherBounds).height < 1)
                << country << " overlaps " << other;
        }
        boxes.emplace_back(country, bounds);
        for (SceneObject* part : {parts.name}) {
            auto* label = part->GetComponent<engine::PlainLabel>();
            EXPECT_LE(label->GetPreferredSize(engine::Axis::Horizontal), engine::RectTransform::Of(*part).GetSize().x)
                << country << "'s name is wider than its place";
        }
    }
    for (SceneObject* token : m_tokens) {
        const engine::Rect bounds = engine::RectTransform::Of(*token).GetScreenBounds();
        EXPECT_FALSE(IsNear(ColorAt(picture, bounds.Center()), sea, 6)) << token->GetPath() << " is not drawn";
    }

    // The reference is the picture at half size. Set KESTROVAN_WRITE_REFERENCES to write it anew after a change of
    // look.
    const Bitmap half = Halve(picture);
    const std::filesystem::path reference =
        std::filesystem::path(KESTROVAN_SOURCE_DIR) / "tests/board/data" / (name + ".png");
    if (std::getenv("KESTROVAN_WRITE_REFERENCES")) {
        ASSERT_TRUE(engine::WritePng(reference, half));
        return;
    }
    const auto expected = engine::ReadPng(reference);
    ASSERT_TRUE(expected) << "no reference " << reference;
    ASSERT_EQ(expected->width, half.width);
    ASSERT_EQ(expected->height, half.height);
    const auto [share, mean] = Compare(half, *expected);
    // Rounding in the renderer may move an edge by a pixel; a change of the art moves far more than this.
    EXPECT_LE(share, 0.005) << "of the pixels differ from " << reference;
    EXPECT_LE(mean, 2.0) << "is the mean difference from " << reference;
}

TEST_P(BoardPictureTest, AZoomInAndOutAgainReturnsThePictureOfBeforePixelForPixel) {
    ASSERT_TRUE(m_map && m_layout);
    BuildBoard();
    engine::Transform& transform = m_mapObject->GetTransform();
    const engine::Vector3 scale = transform.GetLocalScale();
    const engine::Backend& backend = m_board.GetEngine().GetServices().Get<engine::Backend>();
    const auto zoomTo = [&](float factor) {
        transform.SetLocalScale({scale.x * factor, scale.y * factor, 1});
        // A zoom shows a stand-in for the tiles still to come: the picture settles over the next frames.
        for (int frame = 0; frame < 40; ++frame) {
            m_board.GetEngine().Step();
            if (backend.IsPictureWhole())
                break;
        }
        EXPECT_TRUE(backend.IsPictureWhole()) << "at a zoom of " << factor;
    };
    // The map's mesh is the command with the most triangles.
    const auto findMapMesh = [&]() -> const engine::Mesh* {
        const engine::Mesh* found = nullptr;
        for (const engine::DrawCommand& command :
             m_board.GetEngine().GetServices().Get<engine::DrawList>().GetCommands()) {
            const auto* run = std::get_if<engine::MeshRun>(&command.shape);
            if (run && (!found || run->mesh->GetTriangles().size() > found->GetTriangles().size()))
                found = run->mesh.get();
        }
        return found;
    };
    const std::filesystem::path folder = test::GetScreenshotFolder();
    const Bitmap before = m_board.TakeScreenshot(folder / "zoom-before.png");
    const engine::Mesh* const meshBefore = findMapMesh();
    ASSERT_NE(meshBefore, nullptr);
    const std::size_t trianglesBefore = meshBefore->GetTriangles().size();
    // In by a step of the map's meshes and by two, out again by one, and back, as a player's wheel goes.
    std::vector<const engine::Mesh*> meshes;
    for (const float factor : {1.5f, 2.25f, 1.5f}) {
        zoomTo(factor);
        const Bitmap zoomed = m_board.TakeScreenshot(folder / "zoom-in.png");
        ASSERT_EQ(zoomed.pixels.size(), before.pixels.size());
        EXPECT_NE(zoomed.pixels, before.pixels) << "at a zoom of " << factor;
        meshes.push_back(findMapMesh());
    }
    // Each step has lines as fine as its zoom, and the way back hands over the meshes built on the way in.
    EXPECT_NE(meshes[0], meshBefore);
    EXPECT_NE(meshes[1], meshes[0]);
    EXPECT_EQ(meshes[2], meshes[0]);
    // The first step's mesh may have made room for the next step's, built while the map rested at 1.5 times, so the
    // way back may bring a mesh built again, of the same step.
    zoomTo(1);
    ASSERT_NE(findMapMesh(), nullptr);
    EXPECT_EQ(findMapMesh()->GetTriangles().size(), trianglesBefore);
    const Bitmap after = m_board.TakeScreenshot(folder / "zoom-after.png");
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < before.pixels.size(); i += 4)
        differing += !std::equal(&before.pixels[i], &before.pixels[i] + 4, &after.pixels[i]);
    EXPECT_EQ(differing, 0U);
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, BoardPictureTest, testing::Values(std::pair{1920, 1080}, std::pair{1280, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.first, size.param.second); });

} // namespace
} // namespace kestrovan
