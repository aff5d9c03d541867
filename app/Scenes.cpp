#include "app/Scenes.h"

#include "board/InGameScene.h"
#include "board/TutorialRunner.h"
#include "decisions/DecisionPopupsScene.h"
#include "decisions/operations/OperationsOverlayJihadistBuilder.h"
#include "decisions/operations/OperationsOverlayUSBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "framework/achievements/AchievementManagerWrapper.h"
#include "framework/audio/AmbianceController.h"
#include "framework/audio/AudioSettingsHandler.h"
#include "framework/audio/MusicHandler_Brimhold.h"
#include "framework/input/KeybindManager.h"
#include "framework/localization/InitializeLocalizationService.h"
#include "framework/platform/AndroidSplitBinaryLoader.h"
#include "framework/platform/PlatformManager.h"
#include "framework/resources/ResourceManager.h"
#include "library/startup/InitializeKestrovanLib.h"
#include "screens/pause/PauseScreenBuilder.h"
#include "shell/LoadLevelSplashScreen.h"
#include "shell/ScreenManager.h"
#include "shell/ScreenRegistry.h"

#include <array>

namespace kestrovan {
namespace {

constexpr const char* k_firstScene = "Installation";

using SceneStep = void (*)(engine::Scene&);

/// Until the front end is built, every game in the scene is a default game but a tutorial's, which its start has begun
/// before the load. The pause screen is built in the board's frame, from the registry, so that the scene takes as many
/// frames to build as it did when the board built it.
void BuildBoardAndPauseScreen(engine::Scene& scene) {
    if (TutorialStartMark::Of(scene.GetEngine().GetServices()).bPending)
        InGameScene::Build(scene);
    else
        InGameScene::BuildWithDefaultGame(scene);
    if (const ScreenRegistry* registry = ScreenRegistry::instance(scene.GetEngine()))
        registry->BuildScreen(ScreenId::PauseScreen, scene);
}

constexpr std::array<SceneStep, 6> k_inGameSteps{
    BuildBoardAndPauseScreen,          DecisionPopupsScene::Build,   OperationsOverlayJihadistBuilder::Build,
    OperationsOverlayUSBuilder::Build, MusicHandler_Brimhold::Build, AmbianceController::Build,
};

/// The registry comes first, in the first scene, and the screens are built from it. The window's first picture is
/// the loading screen, from the first frame on: it shows while the scripts are copied and the library starts, until
/// the game's own load sequence takes it over, and it says why when the start fails. Both are kept across the loads.
void BuildRegistryAndLoader(engine::Scene& scene) {
    ScreenRegistry& registry = ScreenRegistry::Build(scene);
    RegisterScreens(registry);
    registry.BuildScreen(ScreenId::LoadingScreen, scene);
    if (const engine::SceneObject* screen = scene.Find("/LoadLevelSplashScreen"))
        screen->GetComponent<LoadLevelSplashScreen>()->BeginLoadSequence(1);
    AndroidSplitBinaryLoader::Build(scene);
    if (const engine::SceneObject* loader = scene.Find("/Loader"))
        loader->GetComponent<AndroidSplitBinaryLoader>()->m_bShowsMessage = false;
}

void BuildInGameStep(std::size_t step, engine::Scene& scene) {
    engine::Engine& engine = scene.GetEngine();
    if (const ScreenRegistry* registry = ScreenRegistry::instance(engine))
        registry->BuildStep(ScreenId::InGameAlt, step, scene);
    else
        engine.GetLog().Error("The in-game scene is built from the screens' registry, which the first scene makes");
}

} // namespace

void RegisterScreens(ScreenRegistry& registry) {
    registry.Register(ScreenId::LoadingScreen, LoadLevelSplashScreen::Build);
    registry.Register(ScreenId::PauseScreen, PauseScreenBuilder::Build);
    for (const SceneStep step : k_inGameSteps)
        registry.Register(ScreenId::InGameAlt, step);
}

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(k_firstScene, BuildRegistryAndLoader);
    scenes.Register(k_firstScene, AudioSettingsHandler::Build);
    scenes.Register("Startup", InitializeLocalizationService::Build);
    scenes.Register("Startup", InitializeKestrovanLib::Build);
    scenes.Register("Startup", ScreenManager::Build);
    scenes.Register("Startup", ResourceManager::Build);
    scenes.Register("Startup", KeybindManager::Build);
    scenes.Register("Startup", PlatformManager::Build);
    scenes.Register("Startup", AchievementManagerWrapper::Build);
    // The scene builds one step a frame as it loads, each from the registry.
    const std::string inGame(ToSceneName(ScreenId::InGameAlt));
    for (std::size_t step = 0; step < k_inGameSteps.size(); ++step)
        scenes.Register(inGame, [step](engine::Scene& scene) { BuildInGameStep(step, scene); });
}

void LoadFirstScene(engine::SceneManager& scenes) {
    scenes.Load(k_firstScene);
}

} // namespace kestrovan
