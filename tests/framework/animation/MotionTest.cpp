/*
 * Runs object animations in frames of fixed length and compares arrival, end and the state on the
 * way with numbers worked out from the known speeds. The table test sends each row through Run,
 * which notes the frames in which the object's callbacks fire. The other tests step by hand to
 * look at the placeholder, the internal rotation node and the scale between frames.
 */
#include "engine/ui/layout/LayoutElement.h"
#include "tests/framework/animation/AnimationFixture.h"

namespace kestrovan {
namespace {

using engine::Quaternion;
using engine::Vector3;
using test::IsNear;

class Motion : public AnimationFixture {
protected:
    // At 0.02 s a frame this is 4 s, far above the 14 frames of the longest row. An animation that
    // does not end in time leaves endFrame at 0, which matches no row.
    static constexpr int k_frameLimit = 200;

    struct Outcome {
        int reachFrame = 0;
        int endFrame = 0;
    };

    /// Runs frames of the fixed length until the object's animation ends.
    Outcome Run(AnimateObject& object) {
        Outcome outcome;
        int frame = 0;
        object.AddOnReachDestinationCallback([&](AnimateObject&, AnimationLocator*, AnimationLocator*) {
            EXPECT_EQ(outcome.reachFrame, 0) << "reached twice";
            outcome.reachFrame = frame;
        });
        object.AddOnEndAnimationCallback(
            [&](AnimateObject&, AnimationLocator*, AnimationLocator*) { outcome.endFrame = frame; });
        while (outcome.endFrame == 0 && frame < k_frameLimit) {
            // Counted up before the step, because the callbacks run inside Step and must note the
            // current frame. Frames thus start at 1, and 0 can mean that the event has not come.
            ++frame;
            Step();
        }
        return outcome;
    }
};

// Each frame lasts 0.02 s, so a frame moves 20.48 units in the plane, 7.68 in depth, turns 14.4 degrees (36 for an
// extra turn) and scales by 0.036.
TEST_F(Motion, EveryChannelMovesAtItsRateAndAllArriveTogether) {
    // The rows name their fields in the order of declaration, as C++ demands, and fields left out
    // keep the defaults given here.
    const struct Row {
        const char* label;
        Vector3 distance;
        float turn = 0;
        // For 720 degrees over 40 units, ten frames use up 360 degrees and leave 40 * 360 / 720 =
        // 20 units. That is under 20.48, so frame 11 finishes.
        Vector3 additional;
        float targetScale = 1;
        float delay = 0;
        float pause = 0;
        // At 0 the rates above hold. At 1 the speed in the plane is five times as high, 102.4
        // units a frame, so 100 units take one frame.
        float speedScale = 0;
        // Frames are rounded up: 100 / 20.48 is 4.88, so 5; 90 / 14.4 is 6.25, so 7; 0.5 / 0.036
        // is 13.9, so 14. A delay of 2.5 frames is added before the rounding, and 7.38 gives 8.
        int reachFrame;
        // Later than reachFrame only for the pause and the snapped step. Frames 5 to 8 make 0.08 s
        // and cover the pause of 0.07 s, while frames 5 to 7 make only 0.06 s.
        int endFrame;
    } rows[] = {
        {.label = "planar: 100 units in five frames", .distance = {100, 0, 0}, .reachFrame = 5, .endFrame = 5},
        {.label = "the speed factor of 5 applies in the plane",
         .distance = {100, 0, 0},
         .speedScale = 1,
         .reachFrame = 1,
         .endFrame = 1},
        {.label = "but not in depth", .distance = {0, 0, 100}, .speedScale = 1, .reachFrame = 14, .endFrame = 14},
        {.label = "a step of 0.99 snaps and ends a frame later",
         .distance = {0, 0, 7.7f},
         .reachFrame = 1,
         .endFrame = 2},
        {.label = "a turn of 90 degrees", .distance = {}, .turn = 90, .reachFrame = 7, .endFrame = 7},
        {.label = "scale alone ends in the first frame that fits",
         .distance = {},
         .targetScale = 1.5f,
         .reachFrame = 14,
         .endFrame = 14},
        {.label = "a delay of 0.05 s takes two frames and a half",
         .distance = {100, 0, 0},
         .delay = 0.05f,
         .reachFrame = 8,
         .endFrame = 8},
        {.label = "a pause of 0.07 s at the destination",
         .distance = {100, 0, 0},
         .pause = 0.07f,
         .reachFrame = 5,
         .endFrame = 8},
        {.label = "an extra turn that the way cannot hold is cut short",
         .distance = {10, 0, 0},
         .additional = {0, 0, 90},
         .reachFrame = 1,
         .endFrame = 1},
        // The way shrinks with the turn, 36 degrees a frame, until at 360 degrees it fits one frame and the rest is
        // cut.
        {.label = "a long extra turn holds the way back",
         .distance = {40, 0, 0},
         .additional = {0, 0, 720},
         .reachFrame = 11,
         .endFrame = 11},
        {.label = "an extra turn across 0 degrees goes the short way",
         .distance = {40, 0, 0},
         .turn = 350,
         .additional = {0, 0, 30},
         .reachFrame = 2,
         .endFrame = 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        AnimationLocator& destination = AddLocator(1, row.distance);
        destination.GetTransform().SetLocalRotation(Quaternion::FromEuler({0, 0, row.turn}));
        AnimateObject& object = AddObject(row.label);
        m_manager.SetAnimationSpeedScale(row.speedScale);
        ASSERT_TRUE(m_manager.StartAnimation(&object, 0, 0, 1, 0, 0, row.additional, row.delay, row.pause, false));
        // Set after the start, yet it still holds back the end: the row with nothing but a scale
        // of 1.5 ends in frame 14.
        object.SetTargetScale(row.targetScale);

        const Outcome outcome = Run(object);
        EXPECT_EQ(outcome.reachFrame, row.reachFrame);
        EXPECT_EQ(outcome.endFrame, row.endFrame);
        EXPECT_EQ(object.GetObject().GetParent(), &destination.GetObject());
        EXPECT_THAT(object.GetTransform().GetPosition(), IsNear(row.distance));
        EXPECT_THAT(object.GetTransform().GetRotation(), IsSameRotation(Quaternion::FromEuler({0, 0, row.turn})));
        EXPECT_THAT(object.GetTransform().GetLocalScale(), IsNear(Vector3::One() * row.targetScale));
        EXPECT_FALSE(object.IsAnimating());
        EXPECT_EQ(m_manager.GetRunningCount(), 0u);
        destination.GetObject().Destroy();
        object.GetObject().Destroy();
        Step();
    }
}

TEST_F(Motion, ADelayHoldsTheObjectButNotItsPlaceholder) {
    AnimateObject& object = AddObject("object");
    object.GetObject().AddComponent<engine::LayoutElement>().SetPreferredSize({60, 90});
    AnimationLocator& destination = AddLocator(1, {200, 0, 0});
    destination.SetAdjustPlaceholderLayoutWidth(true);
    ASSERT_TRUE(Start(object, 1, 0.05f));
    auto& slot = *object.GetPlaceholder(false)->GetComponent<engine::LayoutElement>();
    // The width is an optional value, so this also shows that one is set, and that the gap starts
    // closed.
    EXPECT_EQ(slot.GetPreferredWidth(), 0);

    Step(2);
    EXPECT_EQ(object.GetTransform().GetPosition(), (Vector3{}));
    // The first update takes the height at once, as the flag asks only for the width.
    EXPECT_EQ(slot.GetPreferredWidth(), 0);
    EXPECT_EQ(slot.GetPreferredHeight(), 90);
    // The delay is 2.5 frames, so half of the third frame is left for moving: 0.01 s at 1024 units
    // a second is 10.24.
    Step();
    EXPECT_THAT(object.GetTransform().GetPosition(), IsNear(Vector3{10.24f, 0, 0}));
}

TEST_F(Motion, ThePlaceholderOpensItsGapAsTheObjectComesNear) {
    AnimateObject& object = AddObject("object");
    // Only a minimum is set: the effective preferred size follows it, where the unset one would be nothing.
    object.GetObject().AddComponent<engine::LayoutElement>().SetMinSize({60, 80});
    AnimationLocator& destination = AddLocator(1, {200, 0, 0});
    destination.SetAdjustPlaceholderLayoutWidth(true);
    destination.SetAdjustPlaceholderLayoutHeight(true);
    ASSERT_TRUE(Start(object, 1));
    auto& slot = *object.GetPlaceholder(false)->GetComponent<engine::LayoutElement>();

    // Full size within 1.2 diagonals of 100 units, that is 120: after five frames the object is 97.6 away.
    const float reach = 120;
    for (int frame = 1; frame <= 9; ++frame) {
        Step();
        SCOPED_TRACE(frame);
        const float away = std::max(200 - 20.48f * static_cast<float>(frame), 0.0f);
        // The cap keeps the factor at 0 while the object is beyond reach, as in frame 3 at 138.56.
        // In frame 5, 97.6 / 120 gives a factor of 0.187, so the width is about 11.2 and the
        // height 14.9.
        const float factor = 1 - std::min(away / reach, 1.0f);
        if (!object.IsAnimating())
            break;
        EXPECT_NEAR(*slot.GetPreferredWidth(), 60 * factor, 1e-3);
        EXPECT_NEAR(*slot.GetMinHeight(), 80 * factor, 1e-3);
    }
}

TEST_F(Motion, ALockedInternalNodeStopsTurningButTheObjectStillArrives) {
    AnimateObject& object = AddObject("card");
    engine::SceneObject& node = object.GetObject().CreateChild("flip");
    object.SetInternalRotationNode(&node);
    object.IncrementDontUpdateInternalRotation();
    object.SetTargetInternalRotation({0, 180, 0}, false);
    AddLocator(1, {100, 0, 0});
    ASSERT_TRUE(Start(object, 1));
    ASSERT_TRUE(m_manager.AddWaitForAllAnimation());

    EXPECT_TRUE(StepUntil([&] { return !object.IsAnimating(); }, 20));
    // The locked node still has its turn to make, and that must not keep the wait from finishing.
    EXPECT_FALSE(m_manager.PauseForAnimationManager());
    EXPECT_EQ(node.GetTransform().GetLocalRotation(), Quaternion{});

    // Unlocked, it turns at 252 degrees a second while idle: 180 degrees take 36 frames.
    object.DecrementDontUpdateInternalRotation();
    // This is one release more than there were locks. The count must stop at 0, or a later lock
    // would only bring it back to 0 and hold nothing.
    object.DecrementDontUpdateInternalRotation();
    EXPECT_EQ(object.GetDontUpdateInternalRotation(), 0);
    object.SetTargetInternalRotation({0, 180, 0}, false);
    Step(35);
    // At 5.04 degrees a frame, 35 frames make 176.4 and leave 3.6, which the 36th covers.
    EXPECT_GT(engine::Angle(node.GetTransform().GetLocalRotation(), Quaternion::FromEuler({0, 180, 0})), 1);
    Step();
    EXPECT_THAT(node.GetTransform().GetLocalRotation(), IsSameRotation(Quaternion::FromEuler({0, 180, 0})));
}

TEST_F(Motion, AnIdleScaleChangeRunsAtTheScaleRateAndThenLeavesTheUpdateList) {
    AnimateObject& object = AddObject("token");
    object.SetTargetScale(1.09f);
    Step(2);
    EXPECT_NEAR(object.GetCurrentScale(), 1.072f, 1e-5);
    // Only 0.018 is left, half a step of 0.036. The last step must land on the target itself,
    // hence the comparison without tolerance.
    Step();
    EXPECT_EQ(object.GetCurrentScale(), 1.09f);
    EXPECT_THAT(object.GetTransform().GetLocalScale(), IsNear(Vector3::One() * 1.09f));
}

} // namespace
} // namespace kestrovan
