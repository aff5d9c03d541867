/*
 * Runs the client headless and checks that what it shows stays within the window, for three window
 * sizes. Two tables hold the cases: one keyed by screen id, one listing parts of the game's
 * screen. Both feed parameterized tests that meet in CheckCase, which starts a ClientWindow, lets
 * the case open its object, saves a screenshot and asks FindScreenFaults for complaints about that
 * object. Two further tests compare the first table with the client's registry, so a newly
 * registered screen without a case makes the suite fail.
 */
#include "app/Application.h"
#include "app/Scenes.h"
#include "board/InGameScene.h"
#include "board/tutorial/TutorialSceneBuilder.h"
#include "engine/backend/Backend.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/UILocalizedText.h"
#include "shell/LoadLevelSplashScreen.h"
#include "shell/ScreenRegistry.h"
#include "tests/player/ScreenFaults.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrovan {
namespace {

using engine::SceneObject;

struct WindowSize {
    int width;
    int height;
    // Goes into both the test's name and the picture's file name, so two windows must not share
    // one.
    const char* name;
};

// The three sizes have the same 16:9 shape, so the cases vary the scale of the layout and not its
// proportions.
constexpr WindowSize k_windows[] = {{1280, 720, "1280x720"}, {1920, 1080, "1920x1080"}, {2560, 1440, "2560x1440"}};

/// One headless run of the client in a window of the given size, which has opened the default game behind the
/// loading screen.
class ClientWindow {
public:
    /// Each builder of a scene takes a frame of its own, and the game scene waits for its sounds, a few a frame.
    static constexpr int k_frames = 40;

    // The whole run happens here: the settings are written while the arguments of m_application
    // are evaluated, then Run plays its 40 frames and returns. A case therefore starts from a
    // client that has stopped running by itself and moves on only through Step.
    explicit ClientWindow(const WindowSize& window)
        : m_application({.bHeadless = true, .frameLimit = k_frames}, GetFolders(m_home.GetPath(), window),
                        m_log.MakeLog()) {
        EXPECT_TRUE(m_application.Run());
        // A failed expectation is recorded but does not stop the constructor, so the case still
        // goes on and may report further failures that follow from this one.
        EXPECT_TRUE(GetEngine().GetScenes().IsLoaded(ToSceneName(ScreenId::InGameAlt)));
    }
    // The body runs before the members are destroyed, so the log is still there to read. Errors
    // logged while the application itself is being torn down come too late for this check.
    ~ClientWindow() { EXPECT_THAT(m_log.GetErrors(), testing::IsEmpty()); }

    engine::Engine& GetEngine() { return m_application.GetEngine(); }
    // Advances the client by frames of 20 ms, so Step(2) moves its time on by 0.04 s.
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            GetEngine().RunFrame(engine::ToMicroseconds(0.02));
    }

    void TakeScreenshot(const std::filesystem::path& file) {
        engine::Backend& backend = GetEngine().GetServices().Get<engine::Backend>();
        // Presenting is switched on before the step, so the frame that the step runs is one to be
        // presented and the picture shows the case's current state. It is not switched off again.
        backend.SetPresenting(true);
        Step(1);
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(backend.SaveScreenshot(file)) << file;
    }

private:
    static engine::Folders GetFolders(const std::filesystem::path& home, const WindowSize& window) {
        // The settings store needs a log, and this one drops its messages, so they do not count
        // among the errors that the destructor checks.
        engine::Log quiet([](engine::LogLevel, std::string_view) {});
        engine::SettingsStore settings(home / "config" / "settings.txt", quiet);
        settings.SetInt("Screen_Width", window.width);
        settings.SetInt("Screen_Height", window.height);
        settings.Save();
        const std::filesystem::path program = test::StandIn::GetFile().parent_path();
        return {home, home / "config", program, program / "assets"};
    }

    // The order of the members matters: the application's initializer uses the folder and the log,
    // so both must be constructed before it. Destruction runs the other way, so the application
    // goes while its folder, library and log still exist.
    test::TemporaryFolder m_home;
    test::StandIn m_standIn{standin::TestMode::Game};
    test::CapturedLog m_log;
    Application m_application;
};

/// What a case opens, returning the object that must lie inside the window with every text in its place.
struct ScreenCase {
    // Written with hyphens, as used in the picture's file name. The test's name gets underscores
    // in their place.
    std::string name;
    // Returns null when something on the way to the object is absent, which CheckCase reports as a
    // failure.
    std::function<SceneObject*(ClientWindow&)> open;
};

/// One case for every screen that the client registers.
const std::map<ScreenId, ScreenCase>& GetCases() {
    // Built on the first call and kept for the rest of the run, so the references handed out stay
    // valid.
    static const std::map<ScreenId, ScreenCase> cases{
        {ScreenId::LoadingScreen,
         {"loading-screen",
          [](ClientWindow& client) -> SceneObject* {
              LoadLevelSplashScreen* loading = LoadLevelSplashScreen::instance(client.GetEngine());
              if (!loading)
                  return nullptr;
              // The client has finished loading by now, so a new sequence is begun to bring the
              // canvas back. With a single part, 0.45 of part 0 is 45% of the whole, and as the
              // part is not completed the canvas stays up for the picture.
              loading->BeginLoadSequence(1);
              loading->SetProgressDisplay(0.45f, 0);
              client.Step(2);
              return loading->m_loadingCanvas.Get();
          }}},
        {ScreenId::InGameAlt,
         {"in-game",
          [](ClientWindow& client) { return client.GetEngine().GetScenes().Find(InGameScene::k_canvasPath); }}},
        {ScreenId::PauseScreen,
         {"pause-screen",
          [](ClientWindow& client) -> SceneObject* {
              engine::SceneManager& scenes = client.GetEngine().GetScenes();
              SceneObject* pause = scenes.Find("/Game Canvas/Button Pause");
              auto* button = pause ? pause->GetComponent<engine::Button>() : nullptr;
              if (!button)
                  return nullptr;
              // The screen is opened by a click on the pause button and not by activating it
              // directly, so the case also depends on the button's handler. A click that leaves
              // the screen hidden is caught by the check in CheckCase that the object is active.
              button->GetClicked().Invoke();
              return scenes.Find("/Game Canvas/Pause Screen");
          }}},
    };
    return cases;
}

/// Shows the tutorial's panel in the game, with a text and the bottom controls of one kind of step, where the step
/// with the scripts' most used placement puts it.
SceneObject* OpenTutorialPanel(ClientWindow& client, const char* shown) {
    SceneObject* root = client.GetEngine().GetScenes().Find(TutorialSceneBuilder::k_rootPath);
    SceneObject* panel = root ? root->FindChild("Tutorial Panel") : nullptr;
    if (!panel)
        return nullptr;
    engine::RectTransform& rect = engine::RectTransform::Of(*panel);
    // Both anchors are the middle of the parent's right edge, and the position is counted from
    // there. In a parent 1280 units wide, -360 puts the panel's position at 920.
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.SetAnchoredPosition({-360, 32});
    panel->FindChild("Text")->GetComponent<UILocalizedText>()->SetKeyText(
        "Your cells wait in the box below the map. Drag a card onto Recruit to bring some of them into a Muslim "
        "country: each operations point rolls one die, and a roll at or under the country's governance places a cell.");
    // The three controls exclude one another, so the two not asked for are switched off: for
    // "Double Button", the prompt and the single confirm button go. The comparison goes through
    // string_view because comparing two char pointers would compare addresses and not text.
    for (const char* bottom : {"Prompt", "Button Confirm", "Double Button"}) {
        SceneObject* control = panel->FindChild(bottom);
        if (!control)
            return nullptr;
        control->SetActive(std::string_view(bottom) == shown);
    }
    // The labels of the hidden controls get the text as well, so this loop need not know which one
    // is shown. The double button has a confirm button of its own, hence the longer path.
    for (const char* label : {"Prompt", "Button Confirm/Text", "Double Button/Button Confirm/Text"})
        panel->FindChild(label)->GetComponent<UILocalizedText>()->SetKeyText("${Tutorial_Prompt_ContinueMobile}");
    // The root comes on last, so the panel is first active with its place, text and controls
    // already set.
    root->SetActive(true);
    return panel;
}

/// Parts of the game's screen that show only at times, each a case of its own.
const std::vector<ScreenCase>& GetPartCases() {
    // The tests refer to these cases by index, so the order here decides which number stands for
    // which case.
    static const std::vector<ScreenCase> cases{
        {"tutorial-panel-confirm", [](ClientWindow& client) { return OpenTutorialPanel(client, "Button Confirm"); }},
        {"tutorial-panel-previous", [](ClientWindow& client) { return OpenTutorialPanel(client, "Double Button"); }},
        {"tutorial-panel-prompt", [](ClientWindow& client) { return OpenTutorialPanel(client, "Prompt"); }},
    };
    return cases;
}

/// The registered screens that have no case here.
std::vector<ScreenId> FindUncovered(const ScreenRegistry& registry, const std::map<ScreenId, ScreenCase>& cases) {
    // Looks in one direction only: a case for a screen that is not registered does not show up
    // here, but fails in CheckCase on its step count.
    std::vector<ScreenId> uncovered;
    std::ranges::copy_if(registry.GetRegistered(), std::back_inserter(uncovered),
                         [&](ScreenId screen) { return !cases.contains(screen); });
    return uncovered;
}

// Turns the ids into names so that a failed expectation prints which screens are meant.
std::vector<std::string> NamesOf(const std::vector<ScreenId>& screens) {
    std::vector<std::string> names;
    for (const ScreenId screen : screens)
        names.emplace_back(ToSceneName(screen));
    return names;
}

/// The client's registry, without the client's run.
class RegistryFixture {
public:
    RegistryFixture() : m_registry(ScreenRegistry::Build(m_engine.GetScenes().GetActiveScene())) {
        RegisterScreens(m_registry);
    }
    ScreenRegistry& Get() { return m_registry; }

private:
    // Declared before the reference, because the registry is built in this engine's active scene.
    test::TestEngine m_engine;
    ScreenRegistry& m_registry;
};

TEST(ScreenCases, CoverEveryScreenThatTheClientRegisters) {
    RegistryFixture registry;
    EXPECT_THAT(NamesOf(FindUncovered(registry.Get(), GetCases())), testing::IsEmpty())
        << "each needs a case in this file";
}

TEST(ScreenCases, NameAScreenThatIsRegisteredWithoutACase) {
    RegistryFixture registry;
    // The table has no case for this screen, so registering it must make it the one name reported.
    // This shows that the coverage test above can fail.
    registry.Get().Register(ScreenId::Rulebook, [](engine::Scene&) {});
    EXPECT_THAT(NamesOf(FindUncovered(registry.Get(), GetCases())), testing::ElementsAre("Rulebook"));
}

using ScreenParam = std::tuple<ScreenId, WindowSize>;

class ScreenAtWindowSize : public testing::TestWithParam<ScreenParam> {};

/// Opens the case in a window of its own, keeps its picture under the build folder and finds its faults.
void CheckCase(const ScreenCase& tested, const WindowSize& window, std::optional<ScreenId> screen) {
    ClientWindow client(window);
    // Parts of a screen have no id of their own and pass none. For a registered screen the
    // registry must hold at least one step.
    if (screen) {
        ASSERT_NE(ScreenRegistry::instance(client.GetEngine()), nullptr);
        ASSERT_TRUE(ScreenRegistry::instance(client.GetEngine())->GetStepCount(*screen) > 0) << tested.name;
    }
    SceneObject* root = tested.open(client);
    ASSERT_NE(root, nullptr) << tested.name;
    // Gives what the opening changed two frames to take effect before the object is judged.
    client.Step(2);
    ASSERT_TRUE(root->IsActiveInHierarchy()) << tested.name;

    // Saved ahead of the check for faults, so a case that fails it still leaves its picture, for
    // example pause-screen-1280x720.png. The folder is relative to the directory the tests are
    // started from.
    client.TakeScreenshot(std::filesystem::current_path() / "screenshots" / "screens" /
                          (tested.name + "-" + window.name + ".png"));
    EXPECT_THAT(
        player::FindScreenFaults(*root, {0, 0, static_cast<float>(window.width), static_cast<float>(window.height)}),
        testing::IsEmpty())
        << tested.name;
}

TEST_P(ScreenAtWindowSize, LiesInsideTheWindowWithEveryTextInItsPlace) {
    const auto& [screen, window] = GetParam();
    // The parameters come from the keys of the same map, so at() finds the case.
    CheckCase(GetCases().at(screen), window, screen);
}

std::vector<ScreenId> CasesScreens() {
    std::vector<ScreenId> screens;
    for (const auto& [screen, tested] : GetCases())
        screens.push_back(screen);
    return screens;
}

// Three screens times three windows give nine tests.
INSTANTIATE_TEST_SUITE_P(EveryCase, ScreenAtWindowSize,
                         testing::Combine(testing::ValuesIn(CasesScreens()), testing::ValuesIn(k_windows)),
                         [](const testing::TestParamInfo<ScreenParam>& tested) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "loading-screen" at 1280x720 becomes
                             // loading_screen_1280x720.
                             std::string name =
                                 GetCases().at(std::get<0>(tested.param)).name + "_" + std::get<1>(tested.param).name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

using PartParam = std::tuple<std::size_t, WindowSize>;

class ScenePartAtWindowSize : public testing::TestWithParam<PartParam> {};

TEST_P(ScenePartAtWindowSize, LiesInsideTheWindowWithEveryTextInItsPlace) {
    const auto& [part, window] = GetParam();
    CheckCase(GetPartCases().at(part), window, std::nullopt);
}

// Range leaves out its end, so the three parts give the indices 0 to 2, and with the three windows
// nine tests.
INSTANTIATE_TEST_SUITE_P(EveryPart, ScenePartAtWindowSize,
                         testing::Combine(testing::Range<std::size_t>(0, GetPartCases().size()),
                                          testing::ValuesIn(k_windows)),
                         [](const testing::TestParamInfo<PartParam>& tested) {
                             std::string name = GetPartCases().at(std::get<0>(tested.param)).name + "_" +
                                                std::get<1>(tested.param).name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
} // namespace kestrovan
