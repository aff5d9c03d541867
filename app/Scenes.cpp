#include "app/Scenes.h"

#include "board/InGameScene.h"
#include "decisions/DecisionPopupsScene.h"
#include "decisions/operations/OperationsOverlayJihadistBuilder.h"
#include "decisions/operations/OperationsOverlayUSBuilder.h"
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
#include "shell/LoadLevelSplashScreen.h"
#include "shell/ScreenManager.h"

namespace kestrovan {
namespace {

constexpr const char* k_firstScene = "Installation";

/// The window's first picture is the loading screen, from the first frame on: it shows while the scripts are copied and
/// the library starts, until the game's own load sequence takes it over, and it says why when the start fails. It is
/// kept across the loads.
void BuildLoaderWithLoadingScreen(engine::Scene& scene) {
    LoadLevelSplashScreen::Build(scene);
    if (const engine::SceneObject* screen = scene.Find("/LoadLevelSplashScreen"))
        screen->GetComponent<LoadLevelSplashScreen>()->BeginLoadSequence(1);
    AndroidSplitBinaryLoader::Build(scene);
    if (const engine::SceneObject* loader = scene.Find("/Loader"))
        loader->GetComponent<AndroidSplitBinaryLoader>()->m_bShowsMessage = false;
}

} // namespace

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(k_firstScene, BuildLoaderWithLoadingScreen);
    scenes.Register(k_firstScene, AudioSettingsHandler::Build);
    scenes.Register("Startup", InitializeLocalizationService::Build);
    scenes.Register("Startup", InitializeKestrovanLib::Build);
    scenes.Register("Startup", ScreenManager::Build);
    scenes.Register("Startup", ResourceManager::Build);
    scenes.Register("Startup", KeybindManager::Build);
    scenes.Register("Startup", PlatformManager::Build);
    scenes.Register("Startup", AchievementManagerWrapper::Build);
    // Until the front end is built, every game in the scene is a default game.
    const std::string inGame(ScreenManager::k_inGameScene);
    scenes.Register(inGame, InGameScene::BuildWithDefaultGame);
    scenes.Register(inGame, DecisionPopupsScene::Build);
    scenes.Register(inGame, OperationsOverlayJihadistBuilder::Build);
    scenes.Register(inGame, OperationsOverlayUSBuilder::Build);
    scenes.Register(inGame, MusicHandler_Brimhold::Build);
    scenes.Register(inGame, AmbianceController::Build);
}

void LoadFirstScene(engine::SceneManager& scenes) {
    scenes.Load(k_firstScene);
}

} // namespace kestrovan
