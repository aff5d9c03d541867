/*
 * Adds a line or particle effect to one zero-sized object at (100, 100) and checks what comes out
 * of it. The tests run whole frames through the engine, then read its drawn quads or the effect's
 * particles. The perspective test instead hands the effect a draw list of its own, so that it can
 * choose the projection.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/effects/LineEffect.h"
#include "engine/ui/effects/ParticleEffect.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using test::IsNear;
using testing::ElementsAre;

constexpr Color k_red{1, 0, 0, 1};

class EffectsTest : public testing::Test {
protected:
    std::vector<test::DrawnQuad> Draw() {
        m_engine.Step();
        return m_engine.GetDrawnQuads();
    }

    test::UiTestEngine m_engine;
    SceneObject& m_canvas = m_engine.CreateCanvas();
    SceneObject& m_object = m_engine.CreateRect(m_canvas, "Effect", {100, 100, 0, 0});
};

TEST_F(EffectsTest, ALineRunsThroughItsPointsFromOneColourToTheOther) {
    LineEffect& line = m_object.AddComponent<LineEffect>();
    line.SetPoints({{0, 0, 0}, {10, 0, 0}, {10, 20, 0}});
    line.SetWidth(2);
    // Local points are shifted by the object's position, so the segment from (10, 0) to (10, 20)
    // runs up x = 110, and a width of 2 puts its edges at 109 and 111.
    EXPECT_THAT(Draw().at(1).corners, ElementsAre(IsNear(Vector2{111, 100}), IsNear(Vector2{109, 100}),
                                                  IsNear(Vector2{109, 120}), IsNear(Vector2{111, 120})));

    line.SetUseWorldSpace(true);
    line.SetColors(Color::Black(), k_red);
    const std::vector<test::DrawnQuad> quads = Draw();
    EXPECT_THAT(quads.back().corners[2], IsNear(Vector2{9, 20}));
    EXPECT_NEAR(quads.front().color.r, 0, 0.05);
    EXPECT_NEAR(quads.back().color.r, 1, 0.05);
}

TEST_F(EffectsTest, InPerspectiveALineNarrowsWithDistanceAndEndsAtTheViewer) {
    // This view puts a point at 100 + 100 * x / z, so x = 1 lands on 105 at depth 20 and on 110 at
    // depth 10.
    const Projection view = Projection::Perspective({}, {}, 90, {200, 200});
    DrawList list;
    list.SetProjection(view);
    LineEffect& line = m_object.AddComponent<LineEffect>();
    line.SetUseWorldSpace(true);
    line.SetPoints({{1, 0, 20}, {1, 0, 10}, {-3, 0, -10}, {1, 0, -20}});
    line.Draw(list, 1);

    ASSERT_EQ(list.GetCommands().size(), 2u);
    EXPECT_THAT(std::get<Quad>(list.GetCommands()[0].shape).corners,
                ElementsAre(IsNear(Vector2{105, 97.5f}), IsNear(Vector2{105, 102.5f}), IsNear(Vector2{110, 105}),
                            IsNear(Vector2{110, 95})));
    // The second segment crosses the viewer's plane and is cut at depth 0.01, where x is -0.998:
    // 100 - 100 * 0.998 / 0.01. The third lies wholly behind the viewer and adds no command.
    EXPECT_NEAR(std::get<Quad>(list.GetCommands()[1].shape).corners[2].x, 100 - 9980, 5);
    EXPECT_EQ(list.GetCurrentProjection(), view);
}

TEST_F(EffectsTest, ParticlesComeAtTheirRateUpToTheMaximumAndDie) {
    ParticleEffect& effect = m_object.AddComponent<ParticleEffect>(
        ParticleSettings{.maxParticles = 8, .particlesPerSecond = 10, .lifetime = 2, .speed = 3});
    m_engine.Step(27);
    ASSERT_EQ(effect.GetParticles().size(), 5u);
    EXPECT_NEAR(effect.GetParticles()[0].position.Length(), 3 * effect.GetParticles()[0].age, 1e-3);
    m_engine.Step(50);
    EXPECT_EQ(effect.GetParticles().size(), 8u);

    effect.GetSettings().particlesPerSecond = 0;
    // Shorter than a lifetime, yet long enough, because the eight particles were all born early in
    // the first 77 frames.
    m_engine.Step(70);
    EXPECT_TRUE(effect.GetParticles().empty());
}

TEST_F(EffectsTest, LiveParticlesCanBeRecolouredAndMoveWithTheirSpace) {
    SceneObject& space = m_canvas.CreateChild("Space");
    // Each corner is the particle's centre less 1, half its size. The object moves by (10, 0) and
    // the custom space by (0, 20), so the centre ends at (110, 100), (100, 100) or (100, 120).
    const std::pair<SimulationSpace, Vector2> cases[] = {
        {SimulationSpace::Local, {109, 99}}, {SimulationSpace::World, {99, 99}}, {SimulationSpace::Custom, {99, 119}}};
    for (const auto& [simulationSpace, corner] : cases) {
        m_object.GetTransform().SetPosition({100, 100, 0});
        ParticleEffect& effect = m_object.AddComponent<ParticleEffect>(
            ParticleSettings{.maxParticles = 1, .size = 2, .simulationSpace = simulationSpace, .customSpace = space});
        m_engine.Step(50);

        std::vector particles(effect.GetParticles().begin(), effect.GetParticles().end());
        particles.at(0).color = k_red;
        effect.SetParticles(particles);
        m_object.GetTransform().SetPosition({110, 100, 0});
        // Added to the old position because the cases share this object: what counts is how far it
        // moves after the particle's birth.
        space.GetTransform().SetPosition(space.GetTransform().GetPosition() + Vector3{0, 20, 0});

        const test::DrawnQuad quad = Draw().at(0);
        EXPECT_EQ(quad.color, k_red);
        EXPECT_THAT(quad.corners[0], IsNear(corner));
        effect.DestroyNow();
    }
}

} // namespace
} // namespace engine
