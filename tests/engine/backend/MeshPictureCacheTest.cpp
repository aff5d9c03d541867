/*
 * Paints the same mesh twice into equal software pictures, once from the cache straight into the
 * surface's memory and once as triangles through SDL, and counts the pixels that differ. A cached
 * paint has a fixed order: the target is cleared, switched to its raw pixels and clipped, the
 * cache drops what it no longer needs, and then it paints. The cache's count of pictures made
 * tells the tests whether a paint reused one or rasterised anew. The later tests look at what the
 * cache refuses to draw and at what it keeps within a budget of bytes.
 */
#include "engine/backend/sdl/render/MeshPictureCache.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int k_width = 320;
constexpr int k_height = 240;

/// A software renderer that draws into a picture of its own, in the screen's format.
class Target {
public:
    Target()
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, k_width, k_height, 32, SDL_PIXELFORMAT_RGB888)),
          m_renderer(SDL_CreateSoftwareRenderer(m_surface.get())), m_batch(*m_renderer) {}

    TriangleBatch& GetBatch() { return m_batch; }

    /// Black, with a blue rectangle over the left half, so that translucent pixels blend over two colours.
    void Clear() {
        // The colour and the fill belong to the renderer, so this background goes through SDL even
        // when the batch drew into the pixels last.
        SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(m_renderer.get());
        SDL_SetRenderDrawColor(m_renderer.get(), 40, 90, 200, SDL_ALPHA_OPAQUE);
        const SDL_Rect left{0, 0, k_width / 2, k_height};
        SDL_RenderFillRect(m_renderer.get(), &left);
        // The batch keeps its clip and target from the last paint, so both are put back here: the
        // whole picture, and drawing through SDL. DrawIntoPixels and a narrower clip therefore
        // have to come after Clear, which would undo them.
        m_batch.SetClip({0, 0, k_width, k_height});
        m_batch.SetTarget(std::nullopt);
    }

    /// For the batch to draw into straight, as into the window's pixels.
    void DrawIntoPixels() {
        // SDL only queues the clear and the blue rectangle. They have to reach the surface before
        // the batch writes there itself, or a later flush would paint the background over the
        // mesh.
        SDL_RenderFlush(m_renderer.get());
        m_batch.SetTarget(
            PixelTarget{static_cast<std::uint32_t*>(m_surface->pixels), m_surface->pitch / 4, k_width, k_height});
    }

    /// Without the fourth byte, which means nothing.
    std::vector<Uint32> GetPixels() {
        // The batch goes first, so that whatever it still hands to the renderer is in SDL's queue
        // when that is flushed. Reading before both are done would miss triangles.
        m_batch.Flush();
        SDL_RenderFlush(m_renderer.get());
        const auto* pixels = static_cast<const Uint32*>(m_surface->pixels);
        // Copies the picture as one run, which relies on rows without padding: 320 pixels of four
        // bytes make a pitch of 1,280 bytes.
        std::vector<Uint32> colours(pixels, pixels + static_cast<std::ptrdiff_t>(k_width) * k_height);
        for (Uint32& colour : colours)
            colour &= 0xFFFFFF;
        return colours;
    }

private:
    // The order of these three matters: the renderer is made from the surface and the batch from
    // the renderer, and they are destroyed the other way round, so that none outlives what it
    // draws into.
    SdlPointer<SDL_Surface> m_surface;
    SdlPointer<SDL_Renderer> m_renderer;
    TriangleBatch m_batch;
};

// The first point lies to the right of the centre and is not repeated at the end, so callers close
// the ring themselves. Four sides with a radius of 1 give (1, 0), (0, 1), (-1, 0) and (0, -1).
std::vector<Vector2> Circle(Vector2 center, float radius, int sides) {
    std::vector<Vector2> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back(center + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

// A fan with one triangle for each point, the last joined to the first by the modulo. Neighbours
// share an edge without overlapping, so a translucent colour should cover each pixel once; that
// needs an outline which bulges outwards around the centre.
void FillAround(Mesh& mesh, Vector2 center, const std::vector<Vector2>& points, Color color) {
    for (std::size_t i = 0; i < points.size(); ++i)
        mesh.AddTriangle({center, points[i], points[(i + 1) % points.size()]}, color);
}

/// A line of quads that overlap where they meet, as a counter's edge is stroked.
void Stroke(Mesh& mesh, const std::vector<Vector2>& points, float width, Color color) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        // Half the width long, so that each quad also reaches half a width past both its ends.
        // From (0, 0) to (10, 0) with a width of 2, `forward` is (1, 0), `side` is (0, 1), and the
        // quad spans (-1, -1) to (11, 1). Neighbouring points must differ, since the length
        // divides.
        const Vector2 forward = (b - a) * (width / 2 / (b - a).Length());
        const Vector2 side{-forward.y, forward.x};
        mesh.AddTriangle({a - forward - side, a - forward + side, b + forward + side}, color);
        mesh.AddTriangle({a - forward - side, b + forward + side, b + forward - side}, color);
    }
}

/// A counter as the board draws them: a translucent shadow, an opaque face, an edge and a symbol.
std::shared_ptr<const Mesh> MakeCounter(Color edge, Color symbol = {1, 1, 1}) {
    auto mesh = std::make_shared<Mesh>();
    // Triangles are added from the back to the front. The shadow's centre is lower on the screen,
    // because y points up in the mesh. The edge, 1.5 wide around a radius of 11, covers about
    // 10.25 to 11.75 and so hides the rim of the face at 10.75.
    FillAround(*mesh, {0.75f, -1}, Circle({0.75f, -1}, 12, 32), {0, 0, 0, 0.25f});
    FillAround(*mesh, {}, Circle({}, 10.75f, 32), {0.8f, 0.2f, 0.1f});
    Stroke(*mesh, Circle({}, 11, 32), 1.5f, edge);
    FillAround(*mesh, {}, Circle({}, 4, 5), symbol);
    return mesh;
}

class MeshPictureCacheTest : public testing::Test {
protected:
    /// Draws the mesh from the cache, within the clip, into one picture and fills its triangles through SDL into the
    /// other: the pixels that differ within the clip.
    int PaintBoth(const MeshRun& run, const MeshPlacement& placement, const Rect& clip = {0, 0, k_width, k_height}) {
        // The filled picture is drawn without the clip, so outside it the two may differ; only the
        // pixels within are counted.
        m_filled.Clear();
        PaintMesh(run, placement, m_filled.GetBatch());
        const std::vector<Uint32> filled = m_filled.GetPixels();
        const std::vector<Uint32> cached = PaintCached(run, placement, clip);
        int differing = 0;
        // The bounds are cut to whole numbers, so clips should have whole edges. A clip of {150,
        // 110, 17, 9} compares columns 150 to 166 and rows 110 to 118.
        for (int y = static_cast<int>(clip.y); y < static_cast<int>(clip.Max().y); ++y) {
            for (int x = static_cast<int>(clip.x); x < static_cast<int>(clip.Max().x); ++x) {
                const auto i = static_cast<std::size_t>(y * k_width + x);
                differing += cached[i] != filled[i] ? 1 : 0;
            }
        }
        return differing;
    }

    std::vector<Uint32> PaintCached(const MeshRun& run, const MeshPlacement& placement,
                                    const Rect& clip = {0, 0, k_width, k_height}) {
        m_cached.Clear();
        m_cached.DrawIntoPixels();
        m_cached.GetBatch().SetClip(clip);
        // Stands for the start of a frame. Pictures from earlier calls may go here, which is what
        // the tests of reuse and of the pictures' age build on.
        m_pictures.DropUnused();
        // False would mean that the cache left the mesh to the triangles. The picture would then
        // be bare background, so this is checked here rather than left to a puzzling count of
        // pixels.
        EXPECT_TRUE(m_pictures.Paint(run, placement, m_cached.GetBatch()));
        return m_cached.GetPixels();
    }

    Target m_cached;
    Target m_filled;
    MeshPictureCache m_pictures;
};

// With an origin of (160, 120) and a scale of 2, the mesh's point (10, 5) lands at (180, 110).
MeshPlacement At(Vector2 origin, float scale = 1) {
    // Rows run downwards on the screen and upwards in the mesh's plane.
    return {origin, {scale, 0}, {0, -scale}};
}

// Every origin has a fraction, so that edges fall between pixels and the rounding of both ways has
// to agree. The turned case uses two perpendicular axes of length 1, which turn the counter
// without resizing it and still flip its rows.
TEST_F(MeshPictureCacheTest, GivesThePixelsOfTheTrianglesThatSdlFills) {
    const struct {
        const char* what;
        std::shared_ptr<const Mesh> mesh;
        Color tint;
        MeshPlacement placement;
    } cases[] = {
        {"an opaque face over a translucent shadow, over two colours", MakeCounter({0, 0, 0}), Color::White(),
         At({160.3f, 120.6f})},
        {"translucent strokes that overlap where they meet", MakeCounter({1, 1, 1, 0.5f}, {0, 1, 0, 0.7f}),
         Color::White(), At({60.7f, 80.2f}, 1.6f)},
        {"tinted", MakeCounter({0, 0, 0}), {0.5f, 1, 0.75f}, At({200.5f, 100.5f}, 2.3f)},
        {"faded as a whole, so that every triangle blends over the last",
         MakeCounter({0, 0, 0}),
         {1, 1, 1, 0.5f},
         At({150.1f, 130.9f}, 1.3f)},
        {"turned", MakeCounter({0, 0, 0}), Color::White(),
         MeshPlacement({100.4f, 100.8f}, {0.8f, 0.6f}, {0.6f, -0.8f})},
        {"small, far out of the zoom", MakeCounter({0, 0, 0}), Color::White(), At({30.2f, 40.7f}, 0.3f)},
    };
    for (const auto& tested : cases)
        EXPECT_EQ(PaintBoth({tested.mesh, tested.tint}, tested.placement), 0) << tested.what;
}

// The steps share one cache and build on each other, so their order is part of the test. The move
// by whole pixels goes from (100.25, 100.5) to (140.25, 90.5): the fractions stay, so the same
// picture fits. A new fraction would cut the edges differently.
TEST_F(MeshPictureCacheTest, DrawsAgainFromThePictureUntilTheMeshItsSizeOrItsTintChange) {
    const std::shared_ptr<const Mesh> mesh = MakeCounter({0, 0, 0});
    const struct {
        const char* what;
        Color tint;
        MeshPlacement placement;
        bool bRasterises;
    } steps[] = {
        {"first drawn", Color::White(), At({100.25f, 100.5f}), true},
        {"drawn again", Color::White(), At({100.25f, 100.5f}), false},
        {"moved by whole pixels", Color::White(), At({140.25f, 90.5f}), false},
        {"zoomed in", Color::White(), At({100.25f, 100.5f}, 1.5f), true},
        {"zoomed out again", Color::White(), At({100.25f, 100.5f}), false},
        {"zoomed in once more", Color::White(), At({100.25f, 100.5f}, 1.5f), false},
        {"tinted", {1, 0.5f, 0.5f}, At({100.25f, 100.5f}), true},
        {"a third zoom, for which the one drawn longest ago goes", Color::White(), At({100.25f, 100.5f}, 2), true},
        {"back to the zoom that went", Color::White(), At({100.25f, 100.5f}), true},
        {"back to one that stayed", Color::White(), At({100.25f, 100.5f}, 2), false},
    };
    for (const auto& step : steps) {
        const std::size_t before = m_pictures.GetMadeCount();
        EXPECT_EQ(PaintBoth({mesh, step.tint}, step.placement), 0) << step.what;
        // Only whether the count grew is compared, so a step may make more than one picture.
        EXPECT_EQ(m_pictures.GetMadeCount() > before, step.bRasterises) << step.what;
    }
    // Another mesh, however like this one, has a picture of its own.
    const std::size_t before = m_pictures.GetMadeCount();
    // Tint, placement and outline are those of a picture drawn before; only the edge's colour
    // differs, so a cache that went by shape would show the black edge.
    EXPECT_EQ(PaintBoth({MakeCounter({1, 1, 1}), Color::White()}, At({100.25f, 100.5f})), 0);
    EXPECT_GT(m_pictures.GetMadeCount(), before);
}

TEST_F(MeshPictureCacheTest, ARegionDrawnAgainGetsThePixelsOfTheWhole) {
    const MeshRun run{MakeCounter({1, 1, 1, 0.5f}), Color::White()};
    // At a scale of 2 the edge reaches about 23 pixels from (160.3, 120.6), so the second region,
    // from column 172 to 211, crosses it on the right.
    const std::vector<Uint32> whole = PaintCached(run, At({160.3f, 120.6f}, 2));
    // Across the counter's middle and its edge, and one that misses it.
    for (const Rect region : {Rect{150, 110, 17, 9}, Rect{172, 100, 40, 40}, Rect{0, 0, 30, 30}}) {
        const std::vector<Uint32> part = PaintCached(run, At({160.3f, 120.6f}, 2), region);
        for (int y = 0; y < k_height; ++y) {
            for (int x = 0; x < k_width; ++x) {
                const auto i = static_cast<std::size_t>(y * k_width + x);
                // Tests the pixel's centre, which never falls on the region's whole-numbered
                // border: 166.5 is inside a region from 150 to 167, and 167.5 is outside.
                const bool bInside = region.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                if (bInside) {
                    ASSERT_EQ(part[i], whole[i]) << x << ", " << y;
                }
            }
        }
        EXPECT_EQ(PaintBoth(run, At({160.3f, 120.6f}, 2), region), 0);
    }
}

TEST_F(MeshPictureCacheTest, LeavesToTheTrianglesWhatAPictureCannotHold) {
    // More translucent triangles over one another than a picture has layers.
    auto stacked = std::make_shared<Mesh>();
    // The `<=` adds one triangle more than the limit. All cover the same place with a translucent
    // colour, so none hides those beneath.
    for (std::size_t i = 0; i <= MeshPictureCache::k_mostLayers; ++i)
        stacked->AddTriangle({Vector2{0, 0}, {20, 0}, {0, -20}}, {1, 1, 1, 0.2f});
    auto large = std::make_shared<Mesh>();
    // Placed at (5, 5) it reaches (305, 235), still inside the target, so that its size alone is
    // the reason to refuse it.
    large->AddTriangle({Vector2{0, 0}, {300, 0}, {0, -230}}, {0.5f, 0.5f, 0.5f, 0.5f});
    for (const auto& mesh : {stacked, large}) {
        m_cached.Clear();
        m_cached.DrawIntoPixels();
        m_pictures.DropUnused();
        EXPECT_FALSE(m_pictures.Paint({mesh, Color::White()}, At({5, 5}), m_cached.GetBatch()));
    }
    // Where SDL draws into textures of its own, as on a GPU.
    m_cached.Clear();
    // Clear has set the target back to SDL and DrawIntoPixels is not called, so a counter that is
    // otherwise painted is refused.
    EXPECT_FALSE(m_pictures.Paint({MakeCounter({0, 0, 0}), Color::White()}, At({50, 50}), m_cached.GetBatch()));
}

TEST_F(MeshPictureCacheTest, KeepsWithinItsBytesAndDropsThePicturesOfMeshesThatAreGone) {
    constexpr std::size_t k_budget = 64 * 1024;
    // A cache of its own, since the fixture's has the default budget.
    MeshPictureCache pictures(k_budget);
    std::vector<std::shared_ptr<const Mesh>> meshes;
    for (int i = 0; i < 40; ++i)
        meshes.push_back(MakeCounter({0, 0, 0}));
    m_cached.Clear();
    m_cached.DrawIntoPixels();
    // Each frame draws every mesh at another zoom, which is far more than the budget.
    for (const float scale : {1.0f, 1.5f, 2.0f}) {
        // The budget is checked after DropUnused, not between the paints of a frame, which may
        // need more pictures at once than it allows.
        pictures.DropUnused();
        EXPECT_LE(pictures.GetMemoryBytes(), k_budget) << "before the zoom of " << scale;
        for (const auto& mesh : meshes)
            EXPECT_TRUE(pictures.Paint({mesh, Color::White()}, At({160, 120}, scale), m_cached.GetBatch()));
    }
    pictures.DropUnused();
    EXPECT_LE(pictures.GetMemoryBytes(), k_budget);
    // The last zoom's are kept before the older ones.
    const std::size_t made = pictures.GetMadeCount();
    // The last mesh at a scale of 2 was the latest one drawn, so it costs no new picture, while
    // its picture at a scale of 1 has gone and is made again.
    EXPECT_TRUE(pictures.Paint({meshes.back(), Color::White()}, At({160, 120}, 2), m_cached.GetBatch()));
    EXPECT_EQ(pictures.GetMadeCount(), made);
    EXPECT_TRUE(pictures.Paint({meshes.back(), Color::White()}, At({160, 120}, 1), m_cached.GetBatch()));
    EXPECT_EQ(pictures.GetMadeCount(), made + 1);

    // The vector held the test's only references. The memory falls to nothing only if the cache
    // does not keep the meshes alive itself.
    meshes.clear();
    pictures.DropUnused();
    EXPECT_EQ(pictures.GetMemoryBytes(), 0U);
}

} // namespace
} // namespace engine
