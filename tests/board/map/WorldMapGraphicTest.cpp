#include "board/map/WorldMapGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/draw/DrawList.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kestrovan {
namespace {

/// A zoom of one step of the map's meshes, half an octave.
const float k_stepScale = std::sqrt(2.0f);

std::shared_ptr<const WorldMap> MakeMap() {
    auto map = WorldMap::Parse("map 100 50 4\n"
                               "land 1 0 0 40 0 -40 40\n"
                               "country \"Here/There\" 4 8 44 48\n"
                               "fill 1 4 8 40 0 0 40\n"
                               "ring 3 4 8 40 0 0 40\n"
                               "border 2 0 0 4 4\n"
                               "coast 2 8 8 -4 0\n");
    EXPECT_TRUE(map) << map.GetError().message;
    return std::make_shared<const WorldMap>(std::move(*map));
}

class WorldMapGraphicTest : public testing::Test {
protected:
    /// A frame that shows the map at the zoom of `step` steps in from the full view, and the mesh that it drew.
    std::shared_ptr<const engine::Mesh> DrawAt(engine::SceneObject& object, int step) {
        const float scale = std::pow(k_stepScale, static_cast<float>(step));
        object.GetTransform().SetLocalScale({scale, scale, 1});
        m_engine.Step();
        for (const engine::DrawCommand& command : m_engine.GetDrawList().GetCommands()) {
            if (const auto* mesh = std::get_if<engine::MeshRun>(&command.shape))
                return mesh->mesh;
        }
        return nullptr;
    }

    /// As many frames at rest at `step` as the map waits before it builds or makes again a mesh of the step next to
    /// it, and then one more, in which that work is done should there be any.
    std::shared_ptr<const engine::Mesh> Rest(engine::SceneObject& object, int step) {
        std::shared_ptr<const engine::Mesh> drawn;
        for (std::uint64_t frame = 0; frame < WorldMapGraphic::k_restFramesBeforeWork + 1; ++frame)
            drawn = DrawAt(object, step);
        return drawn;
    }

    WorldMapGraphic& AddMap(const std::string& name) {
        return test::UiTestEngine::CreateRect(m_canvas, name, {0, 0, 400, 200}).AddComponent<WorldMapGraphic>(m_map);
    }

    test::UiTestEngine m_engine;
    engine::SceneObject& m_canvas = m_engine.CreateCanvas();
    std::shared_ptr<const WorldMap> m_map = MakeMap();
};

TEST_F(WorldMapGraphicTest, AMapAtRestBuildsTheMeshOfTheNextStepSoThatAZoomStepBuildsNone) {
    WorldMapGraphic& graphic = AddMap("Map");
    engine::SceneObject& object = graphic.GetObject();
    const std::shared_ptr<const engine::Mesh> full = DrawAt(object, 0);
    ASSERT_NE(full, nullptr);
    const std::size_t fullBytes = graphic.GetMeshMemoryBytes();
    // The frames right after the one that built the first mesh carry the renderer's sorting of it, and the rest of
    // the board's first frames: they build nothing more.
    for (std::uint64_t frame = 1; frame < WorldMapGraphic::k_restFramesBeforeWork; ++frame) {
        EXPECT_EQ(DrawAt(object, 0), full);
        EXPECT_EQ(graphic.GetMeshMemoryBytes(), fullBytes) << "at rest for " << frame << " frames";
    }
    // Then the next step in is built, and none out of the full view, which no zoom goes beyond.
    EXPECT_EQ(DrawAt(object, 0), full);
    const std::size_t restBytes = graphic.GetMeshMemoryBytes();
    EXPECT_GT(restBytes, fullBytes);
    EXPECT_EQ(DrawAt(object, 0), full);
    EXPECT_EQ(graphic.GetMeshMemoryBytes(), restBytes);

    // The zoom step's frame finds its mesh built, with the triangles that one built on the spot has.
    const std::shared_ptr<const engine::Mesh> closer = DrawAt(object, 1);
    EXPECT_EQ(graphic.GetMeshMemoryBytes(), restBytes);
    WorldMapGraphic& fresh = AddMap("Fresh");
    const std::shared_ptr<const engine::Mesh> built = DrawAt(fresh.GetObject(), 1);
    ASSERT_NE(closer, nullptr);
    ASSERT_NE(built, nullptr);
    ASSERT_NE(closer, full);
    EXPECT_TRUE(std::ranges::equal(closer->GetTriangles(), built->GetTriangles()));

    // A mesh built keeps little more room than its triangles take, whatever the room reserved for them.
    EXPECT_LE(closer->GetMemoryBytes(), (closer->GetTriangles().size() * sizeof(engine::Mesh::Triangle) +
                                         closer->GetParts().size() * sizeof(engine::Mesh::Part)) *
                                            5 / 4);

    // The full view's triangles, let go as a renderer that keeps the map as pixels does, come back as they were, and
    // a frame at rest next to that step makes them again before a zoom step comes to it, once the frames after the
    // zoom step, where the renderer sorts the closer mesh, have passed.
    full->ReleaseTriangles();
    EXPECT_FALSE(full->HoldsTriangles());
    for (std::uint64_t frame = 1; frame < WorldMapGraphic::k_restFramesBeforeWork; ++frame) {
        EXPECT_EQ(DrawAt(object, 1), closer);
        EXPECT_FALSE(full->HoldsTriangles()) << "at rest for " << frame << " frames";
    }
    Rest(object, 1);
    EXPECT_TRUE(full->HoldsTriangles());
    EXPECT_TRUE(std::ranges::equal(full->GetTriangles(), DrawAt(AddMap("Full").GetObject(), 0)->GetTriangles()));

    // In by two steps and out again to the full view: each step's frame finds its mesh, built while the map rested, and
    // the full view's comes back as it was.
    for (const int step : {2, 1, 0}) {
        const std::size_t before = graphic.GetMeshMemoryBytes();
        const std::shared_ptr<const engine::Mesh> drawn = DrawAt(object, step);
        EXPECT_EQ(graphic.GetMeshMemoryBytes(), before) << "at step " << step;
        EXPECT_EQ(Rest(object, step), drawn);
        if (step == 0) {
            EXPECT_TRUE(std::ranges::equal(drawn->GetTriangles(), full->GetTriangles()));
        }
    }
}

} // namespace
} // namespace kestrovan
