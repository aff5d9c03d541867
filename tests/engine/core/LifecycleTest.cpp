/*
 * Runs scenes frame by frame in a TestEngine and checks in which order and how often the hooks of
 * objects and components are called. Probes write a line into the fixture's trace from their
 * hooks, and an action given to Probe::On changes the scene from inside one of them. Settle runs a
 * frame and drops its lines, so that a case starts with objects already created; TakeTrace hands
 * over the lines so far, so that the next check sees only new ones.
 */
#include "tests/engine/core/Probe.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::Probe;
using testing::ElementsAre;
using testing::IsEmpty;

class Lifecycle : public testing::Test {
protected:
    Probe& AddProbe(SceneObject& object) { return object.AddComponent<Probe>(m_trace); }
    Probe& AddRoot(std::string name) { return AddProbe(m_engine.CreateObject(std::move(name))); }
    test::Trace TakeTrace() { return std::exchange(m_trace, {}); }

    void Settle() {
        m_engine.Step();
        m_trace.clear();
    }

    // Declared before the engine and so destroyed after it: components torn down with the engine
    // still write here.
    test::Trace m_trace;
    test::TestEngine m_engine;
};

// It overrides its hooks in a base class and with every kind of access, all of which the engine must notice.
class StepperBase : public Component {
public:
    explicit StepperBase(test::Trace& trace) : m_trace(trace) {}
    void FixedStep() override { m_trace.push_back("fixed"); }

protected:
    void LateFrameStep() override { m_trace.push_back("late"); }
    test::Trace& m_trace;
};

class Stepper final : public StepperBase {
public:
    using StepperBase::StepperBase;

private:
    void OnCreate() override { StartTask(Run()); }
    void OnImmediateGui() override { m_trace.push_back("gui"); }

    // Started by OnCreate, the task is resumed after the steps and before the late step, then
    // again after PRESENT. Destroy comes last and lets the frame finish: the objects are
    // deactivated and torn down just before END.
    Task Run() {
        co_await NextFrame();
        m_trace.push_back("task");
        co_await EndOfFrame();
        m_trace.push_back("end-of-frame task");
        GetObject().Destroy();
    }
};

TEST_F(Lifecycle, HooksAndPhasesRunInTheDocumentedOrder) {
    const std::pair<FramePhase, const char*> phases[] = {{FramePhase::Begin, "BEGIN"},     {FramePhase::Input, "INPUT"},
                                                         {FramePhase::Layout, "LAYOUT"},   {FramePhase::Draw, "DRAW"},
                                                         {FramePhase::Present, "PRESENT"}, {FramePhase::End, "END"}};
    for (const auto& phase : phases)
        m_engine.GetPhase(phase.first).Add([this, phase] { m_trace.push_back(phase.second); });

    // The tree is built outside a scene, so no hook runs until it is added to one. The child's
    // probe is added first, yet the parent leads in the trace: the order follows the tree, and
    // turns round for deactivation and teardown.
    auto parent = std::make_unique<SceneObject>(m_engine, "parent");
    AddProbe(parent->CreateChild("child"));
    AddProbe(*parent);
    parent->AddComponent<Stepper>(m_trace);
    EXPECT_THAT(m_trace, IsEmpty());

    m_engine.GetScenes().GetActiveScene().AddObject(std::move(parent));
    // At 0.02 s a fixed step, 0.045 s hold two of them and leave 0.005 s over, hence two "fixed"
    // lines.
    m_engine.Step(1, 0.045);

    EXPECT_EQ(m_trace, (test::Trace{"parent.create",
                                    "child.create",
                                    "parent.activate",
                                    "child.activate",
                                    "BEGIN",
                                    "parent.first",
                                    "child.first",
                                    "INPUT",
                                    "fixed",
                                    "fixed",
                                    "parent.step",
                                    "child.step",
                                    "task",
                                    "late",
                                    "LAYOUT",
                                    "DRAW",
                                    "gui",
                                    "PRESENT",
                                    "end-of-frame task",
                                    "child.deactivate",
                                    "parent.deactivate",
                                    "child.teardown",
                                    "parent.teardown",
                                    "END"}));
}

TEST_F(Lifecycle, CreationWaitsForTheFirstActivationAndHappensOnce) {
    SceneObject& parent = m_engine.CreateObject("parent");
    parent.SetActive(false);
    Probe& probe = AddProbe(parent.CreateChild("a"));
    probe.SetEnabled(false);
    SceneObject& neverActive = AddProbe(parent.CreateChild("b")).GetObject();
    m_engine.Step();
    // b was never active, so it ends without a single hook, teardown included.
    neverActive.DestroyNow();
    EXPECT_THAT(TakeTrace(), IsEmpty());

    // Creation needs only an active object: the disabled component is created here but not
    // activated.
    parent.SetActive(true);
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a.create"));

    probe.SetEnabled(true);
    m_engine.Step();
    parent.SetActive(false);
    m_engine.Step();
    parent.SetActive(true);
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a.activate", "a.first", "a.step", "a.deactivate", "a.activate", "a.step"));
}

TEST_F(Lifecycle, AnObjectDestroyedByASiblingDuringTheWalkIsSkipped) {
    Probe& a = AddRoot("a");
    Probe& b = AddRoot("b");
    const Handle<Probe> c = AddRoot("c");
    AddRoot("d");
    Settle();

    // Three ways to go in the middle of a walk. a is torn down at once, after its turn. c is
    // deactivated at once and no longer found, but its handle holds until the teardown at the end
    // of the frame. b destroys its own component while this action, which b owns, is still running
    // and reading its captures.
    b.On("step", [&] {
        a.GetObject().DestroyNow();
        c->GetObject().Destroy();
        b.DestroyNow();
        EXPECT_TRUE(c);
        EXPECT_EQ(m_engine.GetScenes().Find("/c"), nullptr);
    });
    m_engine.Step(2);

    EXPECT_THAT(m_trace, ElementsAre("a.step", "b.step", "a.deactivate", "a.teardown", "c.deactivate", "b.deactivate",
                                     "b.teardown", "d.step", "c.teardown", "d.step"));
    EXPECT_FALSE(c);
}

TEST_F(Lifecycle, AComponentAddedDuringTheWalkStartsInThatFrameAndStepsFromTheNext) {
    Probe& a = AddRoot("a");
    Settle();
    a.On("step", [&] {
        // b is created and activated inside this call and gets its first-frame hook in this frame,
        // but the walk under way does not step it.
        AddRoot("b");
        a.SetEnabled(false);
    });
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a.step", "b.create", "b.activate", "a.deactivate", "b.first"));
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("b.step"));
}

TEST_F(Lifecycle, AComponentSwitchedOffAndOnAgainDuringTheWalkStepsOnceInThatFrame) {
    Probe& a = AddRoot("a");
    Probe& b = AddRoot("b");
    Probe& c = AddRoot("c");
    Settle();
    b.On("step", [&] {
        // a has had its turn and must not get a second one; c has not and must still get it. a
        // moves to the end of the order while c keeps its place, so the next frame runs b, c, a.
        for (Probe* other : {&a, &c}) {
            other->SetEnabled(false);
            other->SetEnabled(true);
        }
    });
    m_engine.Step();
    std::erase_if(m_trace, [](const std::string& line) { return !line.ends_with(".step"); });
    EXPECT_THAT(TakeTrace(), ElementsAre("a.step", "b.step", "c.step"));
    m_engine.Step();
    std::erase_if(m_trace, [](const std::string& line) { return !line.ends_with(".step"); });
    EXPECT_THAT(TakeTrace(), ElementsAre("b.step", "c.step", "a.step"))
        << "The one that came back after its turn is last.";
}

TEST_F(Lifecycle, AnObjectMayHideItselfAtCreation) {
    auto popup = std::make_unique<SceneObject>(m_engine, "popup");
    SceneObject& object = *popup;
    AddProbe(object).On("create", [&] { object.SetActive(false); });
    AddProbe(object.CreateChild("row"));
    m_engine.GetScenes().GetActiveScene().AddObject(std::move(popup));
    m_engine.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("popup.create"));

    // The hooks run inside SetActive, without a frame, and the row is created before the popup is
    // activated.
    object.SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("row.create", "popup.activate", "row.activate"));
}

TEST_F(Lifecycle, DestroyingTheParentFromAnyHookOfAChildKeepsTheHooksPaired) {
    for (const char* hook : {"create", "activate", "first", "step", "deactivate", "teardown"}) {
        SCOPED_TRACE(hook);
        SceneObject& parent = m_engine.CreateObject("parent");
        const Handle<SceneObject> handle = parent;
        // Inactive while it is built: on an active object a probe would run "create" before On
        // could set the action.
        parent.SetActive(false);
        AddProbe(parent);
        AddProbe(parent.CreateChild("a")).On(hook, [&] { parent.DestroyNow(); });
        AddProbe(parent.CreateChild("b"));
        parent.SetActive(true);
        m_engine.Step();
        // For the last two hooks the parent is still alive here, as nothing has deactivated a yet;
        // destroying a sets them off.
        if (handle)
            parent.GetChild(0)->Destroy();
        m_engine.Step();

        EXPECT_FALSE(handle);
        const test::Trace trace = TakeTrace();
        for (const std::string name : {"parent", "a", "b"}) {
            const auto count = [&](const char* suffix) { return std::ranges::count(trace, name + suffix); };
            EXPECT_LE(count(".create"), 1) << name;
            // A probe that the destruction reached before its creation counts zero on both sides.
            EXPECT_EQ(count(".teardown"), count(".create")) << name;
            EXPECT_EQ(count(".deactivate"), count(".activate")) << name;
        }
    }
}

TEST_F(Lifecycle, ADeactivationHookCanRescueAChild) {
    Probe& slot = AddRoot("slot");
    const Handle<SceneObject> card = slot.GetObject().CreateChild("card");
    // The child leaves the tree during the hook, so the destruction must look at the children only
    // afterwards.
    slot.On("deactivate", [&] { card->SetParent(nullptr); });
    slot.GetObject().DestroyNow();
    m_engine.Step();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->IsActiveInHierarchy());
}

TEST_F(Lifecycle, FixedStepsFollowGameTimeAndAStallIsCapped) {
    struct Counter : Component {
        void FixedStep() override { ++steps; }
        int steps = 0;
    };
    const Counter& counter = m_engine.CreateObject("counter").AddComponent<Counter>();
    // 125 frames of 0.008 s make 1 s, or 50 fixed steps of 0.02 s.
    m_engine.Step(125, 0.008);
    EXPECT_EQ(counter.steps, 50);

    // A frame of 60 s counts as 0.25 s. The time of 1.25 s holds 62 fixed steps, which end at 1.24
    // s, with 0.01 s left over.
    m_engine.Step(1, 60);
    EXPECT_EQ(counter.steps, 62);
    EXPECT_FLOAT_EQ(m_engine.GetClock().GetDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(m_engine.GetClock().GetTime(), 1.25);
    EXPECT_DOUBLE_EQ(m_engine.GetClock().GetFixedTime(), 1.24);
}

TEST_F(Lifecycle, AnEngineEndsItsScenesThenItsKeptObjectsThenItsServices) {
    struct Service {
        test::Trace& trace;
        ~Service() { trace.push_back("service"); }
    };
    {
        Engine other;
        other.GetServices().Emplace<Service>(m_trace);
        Scene& scene = other.GetScenes().GetActiveScene();
        Probe& kept = AddProbe(scene.CreateObject("kept"));
        other.GetScenes().KeepAcrossLoads(kept.GetObject());
        // By then the engine is ending: the new object must get no hook, so "too late" does not
        // occur in the trace.
        kept.On("teardown", [&] { AddProbe(other.GetScenes().GetActiveScene().CreateObject("too late")); });
        AddProbe(scene.CreateObject("plain"));
        m_trace.clear();
    }
    EXPECT_THAT(m_trace,
                ElementsAre("plain.deactivate", "plain.teardown", "kept.deactivate", "kept.teardown", "service"));
}

} // namespace
} // namespace engine
