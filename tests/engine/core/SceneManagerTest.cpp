/*
 * Registers scenes as functions that build their objects, loads them through the SceneManager and
 * reads from the trace what was ended, created and stepped. A load takes effect between frames, so
 * the cases step the engine before they look at the new scene. LoadAndSettle does both and clears
 * the trace, which leaves just the lines of what the case does next.
 */
#include "tests/engine/core/Probe.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::Probe;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A single instance in the client's usual way: the first one stays for good and any other removes itself.
class Navigator final : public Component {
    void OnCreate() override {
        // Register tells whether this one became the instance. The loser removes its whole object,
        // not just the component.
        if (GetEngine().GetInstances().Register<Navigator>(*this))
            GetEngine().GetScenes().KeepAcrossLoads(GetObject());
        else
            GetObject().Destroy();
    }
};

class Scenes : public testing::Test {
protected:
    void RegisterProbe(const std::string& scene, const std::string& object) {
        // A name may be registered more than once: the builders add up, so "Menu" below gets menu
        // and then music.
        m_scenes.Register(scene,
                          [this, object](Scene& built) { built.CreateObject(object).AddComponent<Probe>(m_trace); });
    }

    void LoadAndSettle(const std::string& scene, LoadMode mode = LoadMode::Replace) {
        m_scenes.Load(scene, mode);
        m_engine.Step();
        m_trace.clear();
    }

    test::Trace m_trace;
    test::TestEngine m_engine;
    SceneManager& m_scenes = m_engine.GetScenes();
};

/// Its task waits for ever, holding a local that looks at the component when the task is freed.
class Waiter final : public Component {
public:
    explicit Waiter(test::Trace& trace) : m_trace(trace) {}
    Waiter(const Waiter&) = delete;
    ~Waiter() override { m_trace.push_back("component freed"); }

private:
    struct Witness {
        explicit Witness(const Waiter* waiter) : owner(waiter) {}
        Witness(const Witness&) = delete;
        const Waiter* owner;
        // Looks at the component through a bare pointer, so the task has to be freed first. The
        // deleted copy keeps this to one line per task.
        ~Witness() { owner->m_trace.push_back("task freed"); }
    };

    void OnCreate() override { StartTask(Wait()); }

    Task Wait() {
        // The wait never ends, so this local is destroyed only when the suspended task itself is
        // freed.
        const Witness witness{this};
        co_await WaitUntil([] { return false; });
    }

    test::Trace& m_trace;
};

TEST_F(Scenes, ATaskWaitingInTheOldSceneIsFreedBeforeTheObjectsOfThatScene) {
    m_scenes.Register("Menu", [this](Scene& built) { built.CreateObject("menu").AddComponent<Waiter>(m_trace); });
    RegisterProbe("Game", "game");
    LoadAndSettle("Menu");
    m_scenes.Load("Game");
    m_engine.Step();
    std::erase_if(m_trace, [](const std::string& line) { return !line.ends_with("freed"); });
    EXPECT_THAT(m_trace, ElementsAre("task freed", "component freed"));
}

TEST_F(Scenes, ALoadFromAHookReplacesAllButTheKeptObjectsBetweenFrames) {
    RegisterProbe("Menu", "menu");
    RegisterProbe("Menu", "music");
    RegisterProbe("Overlay", "overlay");
    RegisterProbe("Game", "a");
    RegisterProbe("Game", "b");
    LoadAndSettle("Menu");
    LoadAndSettle("Overlay", LoadMode::Additive);
    EXPECT_EQ(m_scenes.GetActiveScene().GetName(), "Menu");
    m_scenes.KeepAcrossLoads(*m_scenes.Find("/music"));
    // The load asked for in a step does not cut the frame short: music and overlay still step.
    // Then the old scenes end, the later one first; a and b are both created before a is
    // activated; and music, being older, steps before them.
    m_scenes.Find("/menu")->GetComponent<Probe>()->On("step", [this] { m_scenes.Load("Game"); });

    m_engine.Step(2);

    EXPECT_EQ(m_trace, (test::Trace{"menu.step", "music.step", "overlay.step", "overlay.deactivate", "overlay.teardown",
                                    "menu.deactivate", "menu.teardown", "a.create", "b.create", "a.activate",
                                    "b.activate", "a.first", "b.first", "music.step", "a.step", "b.step"}));
    EXPECT_FALSE(m_scenes.IsLoaded("Overlay"));
}

TEST_F(Scenes, AnAsynchronousLoadReportsProgressAndStaysUnseenUntilReleased) {
    for (const char* object : {"a", "b", "c"})
        RegisterProbe("Game", object);
    const Handle<SceneObject> old = m_engine.CreateObject("old");
    const std::shared_ptr<SceneLoad> load = m_scenes.LoadAsync("Game");
    load->SetActivationAllowed(false);

    std::vector<float> progress;
    // A step runs one of the three builders, and the activation counts as the fourth part: 0, 1/4,
    // 2/4, then 3/4 for as long as the load is held.
    for (int frame = 0; frame < 6; ++frame, m_engine.Step())
        progress.push_back(load->GetProgress());
    EXPECT_THAT(progress, ElementsAre(0, 0.25f, 0.5f, 0.75f, 0.75f, 0.75f));
    EXPECT_THAT(m_trace, IsEmpty());
    EXPECT_EQ(m_scenes.Find("/a"), nullptr);
    EXPECT_TRUE(old && !load->IsDone());

    load->SetActivationAllowed(true);
    m_engine.Step();
    EXPECT_TRUE(!old && load->IsDone());
    EXPECT_EQ(load->GetProgress(), 1);
    EXPECT_TRUE(m_scenes.Find("/c")->IsActiveInHierarchy());
}

TEST_F(Scenes, AnAdditiveLoadWaitsForTheReplacingLoadBeforeIt) {
    RegisterProbe("Game", "game");
    RegisterProbe("Background", "background");
    const auto game = m_scenes.LoadAsync("Game");
    const auto background = m_scenes.LoadAsync("Background", LoadMode::Additive);
    // Were the background loaded while the game is held, the replacing load would then remove it
    // and the last check would fail.
    game->SetActivationAllowed(false);
    m_engine.Step(10);
    game->SetActivationAllowed(true);

    ASSERT_TRUE(m_engine.StepUntil([&] { return background->IsDone(); }));
    EXPECT_TRUE(m_scenes.IsLoaded("Game") && m_scenes.IsLoaded("Background"));
}

TEST_F(Scenes, AnUnknownSceneIsReportedAndChangesNothing) {
    const Handle<SceneObject> object = m_engine.CreateObject("object");
    // Done at once, so code that waits for the load does not wait for ever.
    EXPECT_TRUE(m_scenes.LoadAsync("Nowhere")->IsDone());
    m_engine.Step();
    EXPECT_TRUE(object);
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(Scenes, PathsReachInactiveObjectsButTagsAndTypesDoNot) {
    // This first "Audio" has no child, so a path search must go on to the second root of that
    // name.
    m_engine.CreateObject("Audio");
    SceneObject& sound = m_engine.CreateObject("Audio").CreateChild("Start Game");
    sound.SetTag("Sound");
    const Probe& probe = sound.AddComponent<Probe>(m_trace);
    EXPECT_EQ(m_scenes.FindWithTag("Sound"), &sound);
    EXPECT_EQ(m_scenes.FindComponent<Probe>(), &probe);

    sound.GetParent()->SetActive(false);
    EXPECT_EQ(m_scenes.FindWithTag("Sound"), nullptr);
    EXPECT_EQ(m_scenes.FindComponent<Probe>(), nullptr);
    EXPECT_EQ(m_scenes.Find("/Audio/Start Game"), &sound);
    // A path starts with a slash at a root and gives whole names: "/Audio/Start" is only the
    // beginning of one.
    for (const char* path : {"", "/", "Audio", "/Start Game", "/Audio/Start"})
        EXPECT_EQ(m_scenes.Find(path), nullptr) << path;
}

TEST_F(Scenes, ASingleInstanceOutlivesItsSceneAndItsDoubles) {
    m_scenes.Register("Startup", [](Scene& scene) { scene.CreateObject("Double").AddComponent<Navigator>(); });
    Instances& instances = m_engine.GetInstances();
    Navigator& first = instances.FindOrCreate<Navigator>("Navigator");
    LoadAndSettle("Startup");
    EXPECT_EQ(&instances.FindOrCreate<Navigator>("Navigator"), &first);
    EXPECT_EQ(m_scenes.Find("/Double"), nullptr);

    first.GetObject().DestroyNow();
    EXPECT_EQ(instances.Find<Navigator>(), nullptr);
    // With no instance left, the scene's own Navigator registers and stays, and FindOrCreate
    // returns it instead of making another.
    LoadAndSettle("Startup");
    EXPECT_EQ(instances.FindOrCreate<Navigator>("Navigator").GetObject().GetName(), "Double");
}

} // namespace
} // namespace engine
