/*
 * Drives an Animator through engine frames and checks what it does to one visible value, the x
 * position of a test object: the controller's "x" property writes it through SetX and GetX reads
 * it back. MakeDrawer supplies the two-state machine that several tests share, while Reporter
 * writes entries and exits to the engine's log so that their order can be compared. A step lasts
 * 0.02 s unless a test passes another length, so the expected positions follow from the number of
 * frames.
 */
#include "engine/anim/Animator.h"

#include "engine/core/SceneObject.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using When = AnimatorCondition;

void SetX(SceneObject& object, float x) {
    object.GetTransform().SetLocalPosition({x, 0, 0});
}

float GetX(const Animator& animator) {
    return animator.GetTransform().GetLocalPosition().x;
}

/// Slides from 0 to `openX` in ten frames.
SharedAnimatorController MakeDrawer(float openX = 100) {
    // Neither transition names a state to start from, and the machine begins in the first state
    // listed, here "Closed".
    return SharedAnimatorController({
        .parameters = {AnimatorParameter::Bool("IsOpen")},
        .properties = {{"x", SetX}},
        .states = {{.name = "Closed", .tag = "Close", .curves = {{"x", 0.0f}}},
                   {.name = "Opened", .tag = "Open", .curves = {{"x", openX}}}},
        .transitions = {{.to = "Opened", .conditions = {When::IsTrue("IsOpen")}, .duration = 0.2f},
                        {.to = "Closed", .conditions = {When::IsFalse("IsOpen")}, .duration = 0.2f}},
    });
}

/// Logs the entry and the exit of its state, and may act at the entry.
class Reporter final : public StateBehaviour {
public:
    explicit Reporter(std::string name, std::function<void(Animator&)> onEnter = {})
        : m_name(std::move(name)), m_onEnter(std::move(onEnter)) {}

    void OnAnimStateEnter(Animator& animator) override {
        if (m_onEnter)
            m_onEnter(animator);
        // Logged after the callback, so whatever the callback causes at once would appear before
        // this entry in the log.
        animator.GetEngine().GetLog().Info("+{}", m_name);
    }
    void OnAnimStateExit(Animator& animator) override { animator.GetEngine().GetLog().Info("-{}", m_name); }

private:
    std::string m_name;
    std::function<void(Animator&)> m_onEnter;
};

class AnimatorTest : public testing::Test {
protected:
    Animator& Run(SharedAnimatorController controller) { return m_object.AddComponent<Animator>(controller); }
    // Lets a test pass a braced controller description directly; the shared form is for
    // controllers that are built elsewhere.
    Animator& Run(AnimatorController controller) { return Run(SharedAnimatorController(std::move(controller))); }

    test::TestEngine m_engine;
    SceneObject& m_object = m_engine.CreateObject("Panel");
};

TEST_F(AnimatorTest, ABoolOpensAPanelThroughATransition) {
    Animator& animator = Run(MakeDrawer());
    animator.SetBool("IsOpen", true);
    EXPECT_EQ(animator.GetStateTag(), "Close");

    // The first frame only starts the transition, so six frames advance it by five: 5 / 10 of the
    // way to 100 is 50.
    m_engine.Step(6);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(GetX(animator), 50);

    m_engine.Step(5);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.GetStateTag(), "Open");
    EXPECT_EQ(GetX(animator), 100);

    // Once the transition is over the animator must stop writing x, or code that moves the object
    // itself would be overruled in the next frame.
    SetX(m_object, 7);
    m_engine.Step();
    EXPECT_EQ(GetX(animator), 7) << "An animator at rest leaves its properties alone.";
}

TEST_F(AnimatorTest, AnInterruptedTransitionTurnsBackFromWhereItIs) {
    Animator& animator = Run(MakeDrawer());
    animator.SetBool("IsOpen", true);
    m_engine.Step(5);
    animator.SetBool("IsOpen", false);
    // This frame still carries the opening from 40 to 50 before the way back starts. The new
    // transition blends from 50 rather than from the opened value, so five frames later it is
    // halfway to 0, at 25.
    m_engine.Step();
    EXPECT_FLOAT_EQ(GetX(animator), 50);
    m_engine.Step(5);
    EXPECT_FLOAT_EQ(GetX(animator), 25);
}

TEST_F(AnimatorTest, ATimedStatePlaysItsCurveAndIsLeftAtItsEnd) {
    Animator& animator = Run({
        .properties = {{"x", SetX}},
        .states = {{.name = "Logo",
                    .duration = 1,
                    .curves = {{"x", {{0, 0}, {0.2f, 10}, {1, 2}}}},
                    .behaviours = {MakeStateBehaviour<Reporter>("logo")}},
                   {.name = "Done", .behaviours = {MakeStateBehaviour<Reporter>("done")}}},
        .transitions = {{.from = "Logo", .to = "Done", .bAfterStateEnd = true}},
    });
    // Thirty frames reach 0.6 s, halfway between the keys at 0.2 s and 1 s, so x is halfway from
    // 10 to 2.
    m_engine.Step(30);
    EXPECT_FLOAT_EQ(GetX(animator), 6);
    m_engine.Step(19);
    EXPECT_THAT(m_engine.GetLines(), ElementsAre("+logo"));
    // Goes from 0.98 s to 1.08 s, past the end of the state. The curve must still finish on its
    // last key, 2, which then stays because "Done" has no curve for x.
    m_engine.Step(1, 0.1);
    EXPECT_THAT(m_engine.GetLines(), ElementsAre("+logo", "-logo", "+done"));
    EXPECT_EQ(GetX(animator), 2);

    // Play applies the first key at once, without waiting for a frame.
    animator.Play("Logo");
    EXPECT_EQ(GetX(animator), 0);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndFiresOnce) {
    Animator& animator = Run({
        .parameters = {AnimatorParameter::Trigger("Pulse"), AnimatorParameter::Integer("Side", 1)},
        .properties = {{"x", SetX}},
        .states = {{.name = "Idle"},
                   {.name = "Pulsing", .duration = 1, .bLoop = true, .curves = {{"x", {{0, 0}, {1, 50}}}}}},
        .transitions = {{.to = "Pulsing", .conditions = {When::IsTriggered("Pulse"), When::Equals("Side", 2)}}},
    });
    // The trigger is set while Side is still 1, so it has to stay pending until the other
    // condition holds too.
    animator.SetTrigger("Pulse");
    m_engine.Step(2);
    EXPECT_EQ(animator.GetStateName(), "Idle");

    animator.SetInteger("Side", 2);
    // One frame enters the state and sixty play 1.2 s of its 1 s loop, which leaves it at 0.2 s,
    // where x is 10. A trigger that was not used up would restart the state and hold x at 0.
    m_engine.Step(61);
    EXPECT_FLOAT_EQ(GetX(animator), 10);

    animator.SetTrigger("Pulse");
    m_engine.Step();
    EXPECT_EQ(GetX(animator), 0);
}

TEST_F(AnimatorTest, DeactivationStartsItOverButKeepsWhatIsSetAfterwards) {
    Animator& animator = Run(MakeDrawer());
    animator.SetBool("IsOpen", true);
    m_engine.Step(20);
    m_object.SetActive(false);
    EXPECT_FALSE(animator.GetBool("IsOpen"));

    // Set after the reset but before the activation, this value must survive; the state itself
    // starts again from "Closed".
    animator.SetBool("IsOpen", true);
    m_object.SetActive(true);
    EXPECT_EQ(GetX(animator), 0);
    m_engine.Step(20);
    EXPECT_EQ(GetX(animator), 100);
}

TEST_F(AnimatorTest, AnotherControllerGoesOnWithTheSameParametersAndState) {
    Animator& animator = m_object.AddComponent<Animator>();
    // No controller is present yet, so the value has to be kept until one that declares the
    // parameter arrives.
    animator.SetBool("IsOpen", true);
    m_engine.Step();
    animator.SetController(MakeDrawer());
    m_engine.Step(20);

    animator.SetController(MakeDrawer(-30));
    // The new controller also has a state named "Opened", so its value applies immediately, with
    // no transition from "Closed".
    EXPECT_EQ(GetX(animator), -30);
    m_engine.Step(20);
    EXPECT_EQ(animator.GetStateName(), "Opened");
}

TEST_F(AnimatorTest, ACloneStartsWhereItsOriginalIsAndRunsOnItsOwn) {
    Animator& original = Run(MakeDrawer());
    original.SetBool("IsOpen", true);
    m_engine.Step(20);

    Animator& copy = *m_engine.CreateObject("Parent").AddChild(m_object.Clone()).GetComponent<Animator>();
    EXPECT_EQ(GetX(copy), 100);
    copy.SetBool("IsOpen", false);
    m_engine.Step(20);
    EXPECT_EQ(GetX(copy), 0);
    EXPECT_EQ(GetX(original), 100);
}

TEST_F(AnimatorTest, BehavioursAreToldInOrderWhenOneOfThemChangesTheMachine) {
    // Play is called while A's entry is still being reported. The change has to wait until a2 has
    // been told too, otherwise a2 would hear of an exit without an entry. Destroying the object
    // from b likewise still gives b its exit.
    Run({.states = {{.name = "A",
                     .behaviours = {MakeStateBehaviour<Reporter>("a1", [](Animator& a) { a.Play("B"); }),
                                    MakeStateBehaviour<Reporter>("a2")}},
                    {.name = "B", .behaviours = {MakeStateBehaviour<Reporter>("b", [](Animator& a) {
                                      a.GetObject().Destroy();
                                  })}}}});
    m_engine.Step();
    EXPECT_THAT(m_engine.GetLines(), ElementsAre("+a1", "+a2", "-a1", "-a2", "+b", "-b"));
}

TEST_F(AnimatorTest, WrongNamesAreReported) {
    Animator& animator = Run(MakeDrawer());
    animator.SetBool("isOpen", true);
    // The name exists but belongs to a Bool, so a wrong type is reported just like the wrong case
    // above.
    animator.SetInteger("IsOpen", 1);
    animator.Play("Ajar");
    m_engine.Step();
    EXPECT_EQ(animator.GetStateName(), "Closed");
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("parameter"), HasSubstr("parameter"), HasSubstr("state")));

    EXPECT_DEATH(Run({.states = {{.name = "A"}}, .transitions = {{.to = "B"}}}), "names a state");
}

} // namespace
} // namespace engine
