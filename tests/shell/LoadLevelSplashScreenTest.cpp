/*
 * Checks the loading screen from its first build to the moment its canvas goes, by stepping a test
 * engine and reading the screen's state between steps. Progress is tracked per part of a load
 * sequence, and the percentage shown combines the parts. Later tests let ScreenManager start the
 * front end, where loading the game scene fills the first part, and look at what delays or
 * prevents the end: a failed start, a picture not yet whole, and resources still on their way. A
 * last test covers Network calls made when there is no network object.
 */
#include "shell/LoadLevelSplashScreen.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/Backend.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/draw/Mesh.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "library/LibraryServices.h"
#include "shell/Network.h"
#include "shell/ScreenManager.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoadingScreen : public testing::Test {
protected:
    // The step after Load lets the scene be built, so that GetScreen has an instance to return.
    LoadingScreen() {
        m_engine.GetScenes().Register("Startup", LoadLevelSplashScreen::Build);
        m_engine.GetScenes().Load("Startup");
        m_engine.Step();
    }

    // Dereferences the instance unchecked, so it relies on the constructor having built the
    // screen.
    LoadLevelSplashScreen& GetScreen() { return *LoadLevelSplashScreen::instance(m_engine); }

    test::UiTestEngine m_engine;
};

TEST_F(LoadingScreen, ShowsTheSumOfItsPartsUntilEveryPartIsComplete) {
    LoadLevelSplashScreen& screen = GetScreen();
    // With no sequence begun the screen counts as complete and stays hidden.
    EXPECT_TRUE(screen.m_bLoadSequenceComplete);
    EXPECT_FALSE(screen.m_loadingCanvas->IsActiveSelf());

    int completions = 0;
    screen.BeginLoadSequence(2);
    screen.SetPartCompleteCallback(0, [&] { ++completions; });
    EXPECT_TRUE(screen.m_loadingCanvas->IsActiveSelf());
    // Half of the first of two parts is (0.5 + 0) / 2, shown as 25%.
    EXPECT_TRUE(screen.SetProgressDisplay(0.5f, 0));
    EXPECT_EQ(screen.GetProgressText(), "25%");
    EXPECT_FALSE(screen.SetProgressDisplay(0.5f, 2)) << "A part outside the sequence";

    EXPECT_TRUE(screen.MarkLoadComplete(0));
    // A part completes once. The repeated call is turned down and must not run the callback again,
    // so the counter stays at 1.
    EXPECT_FALSE(screen.MarkLoadComplete(0));
    EXPECT_EQ(completions, 1);
    // The completed part counts in full, so half of the second gives (1 + 0.5) / 2, shown as 75%.
    EXPECT_TRUE(screen.SetProgressDisplay(0.5f, 1));
    EXPECT_EQ(screen.GetProgressText(), "75%");
    EXPECT_FALSE(screen.m_bLoadSequenceComplete);

    // The last part ends the sequence and hides the canvas within the call, without a step. From
    // then on both progress and completion are turned down until a new sequence begins.
    EXPECT_TRUE(screen.MarkLoadComplete(1));
    EXPECT_TRUE(screen.m_bLoadSequenceComplete);
    EXPECT_FALSE(screen.m_loadingCanvas->IsActiveSelf());
    EXPECT_FALSE(screen.SetProgressDisplay(0.9f, 1));
    EXPECT_FALSE(screen.MarkLoadComplete(1));
}

TEST_F(LoadingScreen, TheFirstStaysAcrossLoadsAndASecondRemovesItself) {
    LoadLevelSplashScreen* first = &GetScreen();
    m_engine.GetScenes().Load("Startup");
    m_engine.Step();
    EXPECT_EQ(LoadLevelSplashScreen::instance(m_engine), first);
    // The second screen's object has removed itself, and the first does not live in the newly
    // loaded scene, so that scene has no roots left.
    EXPECT_EQ(m_engine.GetScenes().GetActiveScene().GetRootCount(), 0);
}

TEST_F(LoadingScreen, GoingToTheFrontEndLoadsTheGameSceneAsTheFirstOfTwoParts) {
    m_engine.GetScenes().Register(std::string(ToSceneName(ScreenId::InGameAlt)), [](engine::Scene& scene) {
        scene.CreateObject("A");
        scene.CreateObject("B");
    });
    // Asking for the manager is all it takes here to create it and set off the load of the game
    // scene.
    ScreenManager::instance(m_engine);
    ASSERT_TRUE(
        m_engine.StepUntil([&] { return m_engine.GetScenes().IsLoaded(ToSceneName(ScreenId::InGameAlt)); }, 10));
    m_engine.Step();
    EXPECT_FALSE(GetScreen().m_bLoadSequenceComplete);
    // The scene's part is done and the second has not begun: (1 + 0) / 2 is 50%. The sequence
    // stays open until the test completes part 1 itself.
    EXPECT_EQ(GetScreen().GetProgressText(), "50%");
    EXPECT_FALSE(GetScreen().MarkLoadComplete(0)) << "The scene's part is complete.";
    EXPECT_TRUE(GetScreen().MarkLoadComplete(1));
}

TEST_F(LoadingScreen, AFailedStartShowsItsReasonForGoodAndLoadsNoGame) {
    // The scene is registered and could be loaded, so its absence later comes from the failed
    // start and not from an unknown name.
    m_engine.GetScenes().Register(std::string(ToSceneName(ScreenId::InGameAlt)),
                                  [](engine::Scene& scene) { scene.CreateObject("Board"); });
    // The failure is set before the manager is created, so the manager finds it when it starts.
    m_engine.SetFailure("The rules library cannot be loaded - libRules.so: no such file");
    ScreenManager::instance(m_engine);
    m_engine.Step(3);

    LoadLevelSplashScreen& screen = GetScreen();
    EXPECT_FALSE(m_engine.GetScenes().IsLoaded(ToSceneName(ScreenId::InGameAlt)));
    EXPECT_TRUE(screen.m_loadingCanvas->IsActiveSelf());
    EXPECT_FALSE(screen.m_progressFrame->IsActiveSelf());
    EXPECT_FALSE(screen.m_progressLabel->GetObject().IsActiveSelf());
    EXPECT_TRUE(screen.m_failureLabel->GetObject().IsActiveSelf());
    // The label joins a fixed message and the engine's own reason, with a blank line between them.
    EXPECT_EQ(screen.m_failureLabel->GetText(),
              "There is an installation error with this application, Please re-install!\n\n"
              "The rules library cannot be loaded - libRules.so: no such file");
    EXPECT_EQ(screen.GetFailureText(), screen.m_failureLabel->GetText());

    // Nothing that loads afterwards takes the reason away.
    screen.BeginLoadSequence(1);
    // The sequence itself still works and accepts its completion. Only the hiding of the canvas is
    // held back once a failure is shown.
    EXPECT_TRUE(screen.MarkLoadComplete(0));
    m_engine.Step(2);
    EXPECT_TRUE(screen.m_loadingCanvas->IsActiveSelf());
    EXPECT_TRUE(screen.m_failureLabel->GetObject().IsActiveSelf());
}

/// A mesh as large as a map over the whole screen, which the renderer keeps as tiles that come a few a frame.
class MapLikeGraphic final : public engine::Graphic {
    void Paint(engine::DrawList& list, const engine::Matrix& transform, engine::Color color) override {
        // The mesh is built at the first paint and the same object is handed over afterwards. It
        // takes its size from the rectangle at that moment and does not follow a later change.
        if (!m_mesh) {
            auto mesh = std::make_shared<engine::Mesh>();
            const engine::Rect& rect = GetRectTransform().GetRect();
            constexpr int k_cells = 40;
            const engine::Vector2 cell{rect.width / k_cells, rect.height / k_cells};
            // 40 rows of 40 cells with two triangles each give 3200 triangles.
            for (int row = 0; row < k_cells; ++row) {
                for (int column = 0; column < k_cells; ++column) {
                    const engine::Vector2 at = rect.Min() + engine::Vector2{cell.x * static_cast<float>(column),
                                                                            cell.y * static_cast<float>(row)};
                    // The green part grows with the row, from 0.3 in the first to 0.69 in the
                    // last, so the rows differ in color.
                    const engine::Color shade{0.2f, 0.3f + 0.01f * static_cast<float>(row), 0.5f};
                    // The two triangles share the diagonal from the cell's minimum corner to the
                    // opposite one and together cover the cell.
                    mesh->AddTriangle({at, at + engine::Vector2{cell.x, 0}, at + cell}, shade);
                    mesh->AddTriangle({at, at + cell, at + engine::Vector2{0, cell.y}}, shade);
                }
            }
            m_mesh = std::move(mesh);
        }
        list.AddMesh(transform, m_mesh, color);
    }

    // Null until the first paint.
    std::shared_ptr<const engine::Mesh> m_mesh;
};

TEST_F(LoadingScreen, StaysUpUntilTheMapUnderItShowsWhole) {
    const test::TemporaryFolder folder;
    m_engine.GetServices().Emplace<engine::Folders>(engine::Folders{.assets = folder / "assets"});
    m_engine.GetServices().Emplace<engine::SettingsStore>(folder / "settings.txt", m_engine.GetLog());
    ASSERT_TRUE(engine::InstallHeadlessBackend(m_engine, {}));
    const auto& backend = m_engine.GetServices().Get<engine::Backend>();
    engine::SceneObject& canvas = m_engine.CreateCanvas();
    engine::RectTransform::Of(canvas.CreateChild("Map")).Stretch();
    canvas.GetChild(0)->AddComponent<MapLikeGraphic>();

    LoadLevelSplashScreen& screen = GetScreen();
    screen.BeginLoadSequence(1);
    m_engine.Step();
    // A precondition: if the picture were whole already, the rest of the test would not show any
    // waiting.
    ASSERT_FALSE(backend.IsPictureWhole()) << "the map's tiles come over frames";
    EXPECT_TRUE(screen.MarkLoadComplete(0));
    EXPECT_TRUE(screen.m_bLoadSequenceComplete) << "only the canvas waits";
    // The canvas goes in the frame after the first whole picture.
    int frames = 0;
    bool bWasWhole = false;
    // Whether the picture is whole is read before the step, and the canvas after it, so the canvas
    // must go in exactly the step that begins with a whole picture. The limit of 30 ends the loop
    // if that does not happen.
    while (screen.m_loadingCanvas->IsActiveSelf() && frames < 30) {
        bWasWhole = backend.IsPictureWhole();
        m_engine.Step();
        ++frames;
        EXPECT_EQ(screen.m_loadingCanvas->IsActiveSelf(), !bWasWhole) << "frame " << frames;
    }
    // Guards against a pass in which the canvas went almost at once.
    EXPECT_GT(frames, 2);
    EXPECT_FALSE(screen.m_loadingCanvas->IsActiveSelf());
}

TEST_F(LoadingScreen, TheGameSceneStartsOnceTheResourcesThatItsBuildAskedForHaveArrived) {
    auto& resources = m_engine.GetServices().Emplace<engine::Resources>(m_engine, "");
    // Makes a clip in memory that carries the path as its name, so the test needs no sound files.
    resources.SetLoader<engine::AudioClip>([](const std::string& path) {
        return engine::Result<std::shared_ptr<const engine::AudioClip>>(
            std::make_shared<const engine::AudioClip>(engine::AudioClip{.name = path}));
    });
    // More than a frame finishes.
    constexpr int k_clips = 2 * engine::Resources::k_requestsPerFrame + 1;
    m_engine.GetScenes().Register(std::string(ToSceneName(ScreenId::InGameAlt)), [&resources](engine::Scene& scene) {
        scene.CreateObject("Board");
        // These requests are issued while the scene is being built, and the scene must not count
        // as loaded until they are all done.
        for (int i = 0; i < k_clips; ++i)
            resources.LoadAsync<engine::AudioClip>(fmt::format("Clip {}", i));
    });
    ScreenManager::instance(m_engine);
    // Steps until the build has run and issued its requests, which is where the wait to be tested
    // begins.
    ASSERT_TRUE(m_engine.StepUntil([&] { return resources.HasPendingRequests(); }, 10));
    int frames = 0;
    while (resources.HasPendingRequests() && frames < 10) {
        EXPECT_FALSE(m_engine.GetScenes().IsLoaded(ToSceneName(ScreenId::InGameAlt))) << frames;
        m_engine.Step();
        ++frames;
    }
    // With N requests a frame, 2N + 1 need three frames. The frame that issued them may already
    // have finished N, and the N + 1 left still take two.
    EXPECT_GE(frames, 2);
    EXPECT_TRUE(m_engine.StepUntil([&] { return m_engine.GetScenes().IsLoaded(ToSceneName(ScreenId::InGameAlt)); }, 3));
}

TEST(Network, WithoutOneThereIsNothingToReconnect) {
    test::StandIn standIn;
    test::TestEngine engine;
    InstallLibraryServices(engine, test::StandIn::GetFile());
    EXPECT_EQ(Network::m_Network(engine), nullptr);
    // With no network object the call ends in a logged error, which names Disconnect, and nothing
    // reaches the library.
    Network::PrepareForReconnect(engine);
    EXPECT_THAT(engine.GetErrors(), ElementsAre("Error! -- Network.Disconnect(): NO NETWORK OBJECT EXISTS"));
    EXPECT_THAT(standIn.TakeCalls(), IsEmpty());
}

} // namespace
} // namespace kestrovan
