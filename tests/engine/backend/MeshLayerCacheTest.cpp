#include "engine/backend/sdl/render/MeshLayerCache.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <random>

namespace engine {
namespace {

constexpr int k_width = 700;
constexpr int k_height = 500;

/// Many triangles as a map has them: small and large, long and thin, at fractions of a pixel, across the tiles'
/// edges, each part in a colour of its own, the later over the earlier. With a sea, all of them lie over a rectangle
/// that makes most tiles wholly opaque, and those at its edges opaque in part.
std::shared_ptr<const Mesh> MakeMapLikeMesh(bool bSea = false) {
    auto mesh = std::make_shared<Mesh>();
    if (bSea) {
        mesh->AddTriangle({Vector2{0, 0}, {420, 0}, {420, 300}}, {0.5f, 0.6f, 0.7f});
        mesh->AddTriangle({Vector2{0, 0}, {420, 300}, {0, 300}}, {0.5f, 0.6f, 0.7f});
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> step(-30, 30);
    std::uniform_int_distribution<int> channel(0, 255);
    Color color;
    for (int i = 0; i < 3'000; ++i) {
        if (i % 50 == 0)
            color =
                Color::FromBytes(static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random)),
                                 static_cast<std::uint8_t>(channel(random)));
        // Within 420 by 300, so that every step below shows the whole mesh and the triangles are not cut at the
        // screen's edges, which would move their edges.
        const auto within = [](Vector2 point) {
            return Vector2{std::clamp(point.x, 0.0f, 420.0f), std::clamp(point.y, 0.0f, 300.0f)};
        };
        const Vector2 corner = within({step(random) * 7 + 210, step(random) * 5 + 150});
        // One in ten is a long sliver, as the fill of a country and the stroke of a coast give.
        const float reach = i % 10 == 0 ? 6 : 1;
        mesh->AddTriangle({corner, within(corner + Vector2{step(random), step(random)} * reach),
                           within(corner + Vector2{step(random), step(random)})},
                          color);
    }
    return mesh;
}

/// A software renderer that draws into a picture of its own, as the headless backend's does into the screen, in the
/// screen's format.
class Target {
public:
    Target()
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, k_width, k_height, 32, SDL_PIXELFORMAT_RGB888)),
          m_renderer(SDL_CreateSoftwareRenderer(m_surface.get())), m_batch(*m_renderer) {
        Clear();
    }

    SDL_Renderer& GetRenderer() { return *m_renderer; }
    TriangleBatch& GetBatch() { return m_batch; }

    void Clear() {
        SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(m_renderer.get());
        m_batch.SetClip({0, 0, k_width, k_height});
    }

    /// For the batch to fill into straight, as the blitter's.
    PixelTarget GetPixelTarget() const {
        return {static_cast<std::uint32_t*>(m_surface->pixels), m_surface->pitch / 4, k_width, k_height};
    }

    std::span<const Uint32> GetPixels() {
        SDL_RenderFlush(m_renderer.get());
        return {static_cast<const Uint32*>(m_surface->pixels), static_cast<std::size_t>(k_width * k_height)};
    }

private:
    SdlPointer<SDL_Surface> m_surface;
    SdlPointer<SDL_Renderer> m_renderer;
    TriangleBatch m_batch;
};

/// How many pixels of the part `within` differ in colour between the two pictures. The fourth byte of a pixel means
/// nothing, and SDL's blends leave in it what ours do not.
int CountDifferences(std::span<const Uint32> a, std::span<const Uint32> b, const Rect& within) {
    int differing = 0;
    for (int y = static_cast<int>(within.y); y < static_cast<int>(within.Max().y); ++y) {
        for (int x = static_cast<int>(within.x); x < static_cast<int>(within.Max().x); ++x) {
            const auto i = static_cast<std::size_t>(y * k_width + x);
            differing += ((a[i] ^ b[i]) & 0xFFFFFF) != 0 ? 1 : 0;
        }
    }
    return differing;
}

class MeshLayerCacheTest : public testing::Test {
protected:
    /// Draws the mesh from the cache into one picture, within the clip, and fills its triangles into the other, at
    /// `shownAt` when the layer is to round the placement to whole pixels, both over a blue rectangle that must show
    /// through where the mesh leaves gaps. Gives the number of pixels that differ within the clip. (The triangles are
    /// filled across the whole screen: cut to a clip they would come out otherwise.)
    int PaintBoth(const MeshRun& run, const MeshPlacement& placement, const Rect& clip,
                  const std::optional<MeshPlacement>& shownAt) {
        for (Target* target : {&m_cached, &m_filled}) {
            target->Clear();
            target->GetBatch().SetPaint({}, {0, 0, 1});
            target->GetBatch().AddQuad({{{{100, 100}, {}}, {{400, 100}, {}}, {{400, 300}, {}}, {{100, 300}, {}}}});
        }
        m_cached.GetBatch().SetClip(clip);
        m_cached.GetBatch().SetTarget(m_bIntoPixels ? std::optional(m_cached.GetPixelTarget()) : std::nullopt);
        m_layers->DropUnused();
        EXPECT_TRUE(m_layers->Paint(run, placement, m_cached.GetBatch()));
        m_cached.GetBatch().Flush();
        PaintMesh(run, shownAt.value_or(placement), m_filled.GetBatch());
        m_filled.GetBatch().Flush();
        return CountDifferences(m_cached.GetPixels(), m_filled.GetPixels(), clip);
    }

    Target m_cached;
    Target m_filled;
    /// The blitter copies the opaque tiles straight into the pixels, as into the window's.
    bool m_bIntoPixels = false;
    std::unique_ptr<MeshLayerCache> m_layers = std::make_unique<MeshLayerCache>(m_cached.GetRenderer());
};

TEST_F(MeshLayerCacheTest, GivesThePixelsOfTheTrianglesAndRasterisesAgainOnlyForAnotherMeshSizeTurnOrTint) {
    const std::shared_ptr<const Mesh> mesh = MakeMapLikeMesh();
    const std::shared_ptr<const Mesh> rebuilt = MakeMapLikeMesh();
    const std::shared_ptr<const Mesh> withSea = MakeMapLikeMesh(true);
    // Rows run downwards on the screen and upwards in the mesh's plane.
    const Vector2 x{1.13f, 0};
    const Vector2 y{0, -1.13f};
    struct Step {
        const char* what;
        std::shared_ptr<const Mesh> mesh;
        Color tint;
        MeshPlacement placement;
        bool bRasterisesAgain;
        Rect clip = {0, 0, k_width, k_height};
        std::optional<MeshPlacement> shownAt = std::nullopt;
    };
    const MeshPlacement turned({150, 160}, {0.48f, 0.64f}, {0.64f, -0.48f});
    // Each step shows the whole picture at once, as a capture does; spreading a zoom over frames is tested below.
    m_layers->SetDrawsWhole(true);
    const Step steps[] = {
        {"first drawn", mesh, Color::White(), {{20.3f, 470.6f}, x, y}, true},
        {"panned by whole pixels", mesh, Color::White(), {{57.3f, 431.6f}, x, y}, false},
        {"panned by a fraction, which rounds to pixels",
         mesh,
         Color::White(),
         {{30.7f, 480.2f}, x, y},
         false,
         {0, 0, k_width, k_height},
         MeshPlacement({30.3f, 480.6f}, x, y)},
        {"only a region drawn again", mesh, Color::White(), {{20.3f, 470.6f}, x, y}, false, {230, 170, 120, 90}},
        {"tinted by less than a byte shows", mesh, {0.9999f, 1, 1}, {{20.3f, 470.6f}, x, y}, false},
        {"a zoom step on", mesh, Color::White(), {{10.5f, 490.5f}, x * 1.41f, y * 1.41f}, true},
        {"turned", mesh, Color::White(), turned, true},
        {"tinted", mesh, {1, 0.5f, 0.5f}, turned, true},
        {"the mesh built again", rebuilt, {1, 0.5f, 0.5f}, turned, true},
        {"over a sea", withSea, Color::White(), {{20.3f, 470.6f}, x, y}, true},
        {"over a sea, panned", withSea, Color::White(), {{57.3f, 431.6f}, x, y}, false},
        {"over a sea, a region", withSea, Color::White(), {{57.3f, 431.6f}, x, y}, false, {30, 20, 300, 200}},
    };
    for (const bool bIntoPixels : {false, true}) {
        m_bIntoPixels = bIntoPixels;
        m_layers = std::make_unique<MeshLayerCache>(m_cached.GetRenderer());
        m_layers->SetDrawsWhole(true);
        for (const Step& step : steps) {
            SCOPED_TRACE(fmt::format("{}{}", step.what, bIntoPixels ? ", the blitter copying into the pixels" : ""));
            const std::size_t before = m_layers->GetRasterisedTileCount();
            EXPECT_EQ(PaintBoth({step.mesh, step.tint}, step.placement, step.clip, step.shownAt), 0);
            EXPECT_EQ(m_layers->GetRasterisedTileCount() > before, step.bRasterisesAgain);
        }
    }
}

TEST_F(MeshLayerCacheTest, AMeshFirstShownOrZoomedRasterisesABudgetOfTilesAFrameAndEndsAsIfRasterisedAtOnce) {
    // The mesh is built again for each zoom, as the map's is, with its bounds moved a little by its lines. Every zoom
    // shows the whole mesh, as the triangles cut at the screen's edges would come out otherwise.
    const auto build = [](float edge) {
        auto mesh = std::make_shared<Mesh>(*MakeMapLikeMesh(true));
        mesh->AddTriangle({Vector2{-edge, -edge}, {1, -edge}, {-edge, 1}}, {0.2f, 0.3f, 0.1f});
        return std::shared_ptr<const Mesh>(std::move(mesh));
    };
    const struct {
        const char* what;
        float scale;
        Vector2 origin;
        /// The last zoom's layer shows in place of the tiles not yet made; at first nothing can.
        bool bStandsIn = true;
    } zooms[] = {
        {"first shown", 1.13f, {20.3f, 470.6f}, false}, {"zoomed in", 1.6f, {10.5f, 490.5f}},
        {"zoomed out", 1.1f, {10.5f, 480.5f}},          {"zoomed out further", 0.5f, {200.5f, 400.5f}},
        {"zoomed in again", 1.5f, {20.5f, 470.5f}},
    };
    // The small screen shows a few tiles, which a small budget spreads over frames.
    constexpr std::size_t k_budget = 2;
    m_layers = std::make_unique<MeshLayerCache>(m_cached.GetRenderer(), k_budget);
    for (const auto& zoom : zooms) {
        SCOPED_TRACE(zoom.what);
        const std::shared_ptr<const Mesh> mesh = build(0.5f + zoom.scale);
        const MeshPlacement placement(zoom.origin, {zoom.scale, 0}, {0, -zoom.scale});
        int frames = 0;
        int differing = 0;
        do {
            const std::size_t before = m_layers->GetRasterisedTileCount();
            differing = PaintBoth({mesh, Color::White()}, placement, {0, 0, k_width, k_height}, std::nullopt);
            EXPECT_LE(m_layers->GetRasterisedTileCount() - before, k_budget);
            // What stands in is the map at about its place, not a gap.
            if (!m_layers->IsPictureFinished() && zoom.bStandsIn) {
                EXPECT_LT(differing, k_width * k_height / 4);
            }
        } while (!m_layers->IsPictureFinished() && ++frames < 20);
        EXPECT_EQ(differing, 0);
        EXPECT_GT(frames, 0) << "the screen shows more tiles than the budget";
    }
}

TEST_F(MeshLayerCacheTest, MakesTheTilesThatALayerLeftForLaterOnlyWhenTheNextFrameDrawsItAtTheSameZoom) {
    const std::shared_ptr<const Mesh> mesh = MakeMapLikeMesh(true);
    const MeshPlacement placement({20.3f, 470.6f}, {1.13f, 0}, {0, -1.13f});
    const struct {
        const char* what;
        std::vector<MeshLayerCache::ShownMesh> drawn;
        bool bMakes;
    } frames[] = {
        {"at the same zoom", {{mesh.get(), Color::White(), {1.13f, 0}, {0, -1.13f}}}, true},
        {"zoomed again", {{mesh.get(), Color::White(), {1.3f, 0}, {0, -1.3f}}}, false},
        {"tinted", {{mesh.get(), {0.5f, 0.5f, 0.5f}, {1.13f, 0}, {0, -1.13f}}}, false},
        {"not at all", {}, false},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.what);
        m_layers = std::make_unique<MeshLayerCache>(m_cached.GetRenderer(), 2);
        // Shown for the first time, the mesh leaves all of its tiles for later.
        PaintBoth({mesh, Color::White()}, placement, {0, 0, k_width, k_height}, std::nullopt);
        ASSERT_FALSE(m_layers->IsPictureFinished());
        const std::size_t before = m_layers->GetRasterisedTileCount();
        const std::optional<Rect> made = m_layers->MakeWaitingTiles(frame.drawn);
        ASSERT_TRUE(made.has_value());
        EXPECT_EQ(m_layers->GetRasterisedTileCount() > before, frame.bMakes);
        EXPECT_EQ(made->width > 0 && made->height > 0, frame.bMakes);
    }
}

TEST_F(MeshLayerCacheTest, DrawsAllTilesAtOnceForAPictureThatIsKept) {
    // With the default budget too, a full picture of this small screen has more tiles than a frame makes.
    m_layers = std::make_unique<MeshLayerCache>(m_cached.GetRenderer(), 2);
    m_layers->SetDrawsWhole(true);
    for (const MeshPlacement& placement : {MeshPlacement({20.3f, 470.6f}, {1.13f, 0}, {0, -1.13f}),
                                           MeshPlacement({10.5f, 490.5f}, {1.6f, 0}, {0, -1.6f})}) {
        EXPECT_EQ(
            PaintBoth({MakeMapLikeMesh(true), Color::White()}, placement, {0, 0, k_width, k_height}, std::nullopt), 0);
        EXPECT_TRUE(m_layers->IsPictureFinished());
    }
}

TEST_F(MeshLayerCacheTest, ShapesFilledStraightIntoThePixelsGiveThoseOfSdlsTrianglesAndStayInTheirClip) {
    auto mesh = std::make_shared<Mesh>(*MakeMapLikeMesh(true));
    // Translucent triangles go to SDL, between those filled straight, and must land in their order.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(0, 400);
    for (int i = 0; i < 50; ++i) {
        const Vector2 corner{across(random), across(random) * 0.7f};
        mesh->AddTriangle({corner, corner + Vector2{20, 5}, corner + Vector2{3, 25}}, {1, 1, 0, 0.5f});
    }
    mesh->AddTriangle({Vector2{0, 0}, {420, 300}, {0, 300}}, {0.1f, 0.2f, 0.3f});
    Target& direct = m_cached;
    const MeshPlacement placement({20.3f, 470.6f}, {1.13f, 0}, {0, -1.13f});
    // And turned quads of plain colour, such as the lines between places, which a batch fills so too.
    const auto paintQuads = [](TriangleBatch& batch) {
        batch.SetPaint({}, {0.9f, 0.3f, 0.1f});
        for (float angle = 0.1f; angle < 3; angle += 0.37f) {
            const Vector2 centre{350, 250};
            const Vector2 along = Vector2{std::cos(angle), std::sin(angle)} * 180;
            const Vector2 side = Vector2{-std::sin(angle), std::cos(angle)} * 1.5f;
            batch.AddQuad({{{centre - along - side, {}},
                            {centre + along - side, {}},
                            {centre + along + side, {}},
                            {centre - along + side, {}}}});
        }
    };
    const auto paintMesh = [&](TriangleBatch& batch) { PaintMesh({mesh, Color::White()}, placement, batch); };
    const Rect screen{0, 0, k_width, k_height};
    // A quad is cut to the clip as SDL's would be, and a mesh's triangles are not: they give those of the whole screen.
    const struct {
        const char* what;
        std::function<void(TriangleBatch&)> paint;
        Rect clip;
        bool bCutLikeSdl;
    } cases[] = {
        {"a mesh", paintMesh, screen, false},
        {"a mesh in a clip", paintMesh, {130, 170, 200, 150}, false},
        {"quads", paintQuads, screen, true},
        {"quads in a clip", paintQuads, {130, 170, 200, 150}, true},
    };
    for (const auto& [what, paint, clip, bCutLikeSdl] : cases) {
        SCOPED_TRACE(what);
        direct.Clear();
        m_filled.Clear();
        direct.GetBatch().SetTarget(direct.GetPixelTarget());
        direct.GetBatch().SetClip(clip);
        paint(direct.GetBatch());
        direct.GetBatch().Flush();
        direct.GetBatch().SetTarget(std::nullopt);
        m_filled.GetBatch().SetClip(bCutLikeSdl ? clip : screen);
        paint(m_filled.GetBatch());
        m_filled.GetBatch().Flush();
        const std::span<const Uint32> picture = direct.GetPixels();
        // SDL cuts the mesh's translucent triangles across the clip, which may move a pixel of their edges.
        EXPECT_LE(CountDifferences(picture, m_filled.GetPixels(), clip), clip == screen ? 0 : 10);
        const std::vector<Uint32> black(picture.size(), 0);
        const int outside = CountDifferences(picture, black, screen) - CountDifferences(picture, black, clip);
        EXPECT_EQ(outside, 0) << "pixels drawn outside the clip";
    }
}

TEST_F(MeshLayerCacheTest, KeepsTheCoveredPixelsOfAScreensWorthOfTilesAndMakesThosePassedAgainAsTheyWere) {
    const std::shared_ptr<const Mesh> mesh = MakeMapLikeMesh(true);
    m_layers->SetDrawsWhole(true);
    const auto paintAt = [&](const MeshRun& run, const MeshPlacement& placement) {
        m_cached.Clear();
        m_cached.GetBatch().SetTarget(std::nullopt);
        m_layers->DropUnused();
        EXPECT_TRUE(m_layers->Paint(run, placement, m_cached.GetBatch()));
        m_cached.GetBatch().Flush();
        const std::span<const Uint32> pixels = m_cached.GetPixels();
        return std::vector<Uint32>(pixels.begin(), pixels.end());
    };
    // The whole mesh in view, its sea's edges across tiles: the tiles hold what it covers, and once each tile of its
    // bounds is made the triangles placed for them go.
    const float scale = 1.13f;
    const MeshPlacement whole({20.3f, 470.6f}, {scale, 0}, {0, -scale});
    EXPECT_EQ(PaintBoth({mesh, Color::White()}, whole, {0, 0, k_width, k_height}, std::nullopt), 0);
    const std::size_t coveredBytes =
        static_cast<std::size_t>((420 * scale + 2) * (300 * scale + 2)) * sizeof(std::uint32_t);
    EXPECT_LE(m_layers->GetMemoryBytes(), coveredBytes);
    EXPECT_GT(m_layers->GetMemoryBytes(), coveredBytes * 9 / 10);
    EXPECT_TRUE(mesh->HoldsTriangles()) << "a mesh that cannot make its triangles again lets them go";

    // A mesh that can make them again lets its own go too; a tint needs them again, and they come back as they were.
    auto remade = std::make_shared<Mesh>(*MakeMapLikeMesh(true));
    remade->SetRemake([] { return *MakeMapLikeMesh(true); });
    paintAt({remade, Color::White()}, whole);
    EXPECT_FALSE(remade->HoldsTriangles());
    EXPECT_LT(remade->GetMemoryBytes(), remade->GetTriangleCount() * sizeof(Mesh::Triangle));
    EXPECT_EQ(PaintBoth({remade, {0.9f, 1, 1}}, whole, {0, 0, k_width, k_height}, std::nullopt), 0);
    EXPECT_TRUE(std::ranges::equal(remade->GetTriangles(), mesh->GetTriangles()));

    // Close enough that the mesh spans far more tiles than the screen shows: a pan across it drops the tiles passed
    // longest ago, and a pan back makes those tiles again as they were.
    const Vector2 x{6, 0};
    const Vector2 y{0, -6};
    const MeshPlacement start({-100, 1'700}, x, y);
    const std::size_t screenBytes = static_cast<std::size_t>((k_width / MeshLayerCache::k_tileSide + 2) *
                                                             (k_height / MeshLayerCache::k_tileSide + 2)) *
                                    MeshLayerCache::k_tileSide * MeshLayerCache::k_tileSide * sizeof(std::uint32_t);
    const std::vector<Uint32> before = paintAt({mesh, Color::White()}, start);
    for (const float along : {700.0f, 1'400.0f, 1'750.0f})
        paintAt({mesh, Color::White()}, {{-100 - along, 1'700 - along / 2}, x, y});
    EXPECT_LE(m_layers->GetMemoryBytes(), screenBytes + coveredBytes * 2);
    const std::size_t made = m_layers->GetRasterisedTileCount();
    EXPECT_EQ(paintAt({mesh, Color::White()}, start), before);
    EXPECT_GT(m_layers->GetRasterisedTileCount(), made);
}

TEST_F(MeshLayerCacheTest, LeavesToTheTrianglesWhatItCannotKeepAlike) {
    const std::shared_ptr<const Mesh> mesh = MakeMapLikeMesh();
    auto small = std::make_shared<Mesh>();
    small->AddTriangle({Vector2{0, 0}, {10, 0}, {0, 10}}, Color::White());
    auto translucent = std::make_shared<Mesh>(*mesh);
    translucent->AddTriangle({Vector2{0, 0}, {10, 0}, {0, 10}}, {1, 1, 1, 0.5f});
    const MeshPlacement affine({0, 400}, {1, 0}, {0, -1});
    DrawList list;
    list.SetProjection(Projection::Perspective({0, 0, -500}, {}, 60, {k_width, k_height}));
    list.AddMesh({}, mesh, Color::White());
    const Placement perspective(list, list.GetCommands().front(), k_height);
    EXPECT_FALSE(m_layers->Paint({small, Color::White()}, affine, m_cached.GetBatch()));
    EXPECT_FALSE(m_layers->Paint({translucent, Color::White()}, affine, m_cached.GetBatch()));
    EXPECT_FALSE(m_layers->Paint({mesh, {1, 1, 1, 0.5f}}, affine, m_cached.GetBatch()));
    EXPECT_FALSE(m_layers->Paint({mesh, Color::White()}, MeshPlacement(perspective), m_cached.GetBatch()));
    // Far more tiles than a screen shows, at a zoom that no map reaches.
    EXPECT_FALSE(m_layers->Paint({mesh, Color::White()}, {{0, 0}, {1'000, 0}, {0, -1'000}}, m_cached.GetBatch()));
    EXPECT_EQ(m_layers->GetRasterisedTileCount(), 0u);
}

} // namespace
} // namespace engine
