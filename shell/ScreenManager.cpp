#include "shell/ScreenManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "framework/audio/AudioSettingsHandler.h"
#include "shell/LoadLevelSplashScreen.h"

namespace kestrovan {
namespace {

/// The in-game scene is loaded as part 0 of the loading sequence; the game itself reports part 1.
constexpr std::int32_t k_inGameLoadParts = 2;
constexpr std::int32_t k_sceneLoadPart = 0;

} // namespace

void ScreenManager::Build(engine::Scene& scene) {
    scene.CreateObject("ScreenManager - Startup").AddComponent<ScreenManager>();
}

ScreenManager& ScreenManager::instance(engine::Engine& engine) {
    return engine.GetInstances().FindOrCreate<ScreenManager>("ScreenManager");
}

void ScreenManager::OnCreate() {
    engine::Instances& instances = GetEngine().GetInstances();
    if (!instances.Register<ScreenManager>(*this)) {
        GetObject().Destroy();
        return;
    }
    instances.Register<SaveDestination>(*this);
    instances.Register<TallScreenScenes>(*this);
    GetEngine().GetScenes().KeepAcrossLoads(GetObject());
    s_onStartScreen = m_firstSceneToShow;
}

void ScreenManager::OnFirstFrame() {
    // A start that has failed goes no further; the loading screen says why.
    if (GetEngine().GetFailure())
        return;
    if (const StartUpGame* game = GetEngine().GetServices().Find<StartUpGame>(); game && game->start)
        game->start(GetEngine());
    else
        GoToFrontEndScreens(false, 0, false);
}

void ScreenManager::GoToFrontEndScreens(bool, float, bool) {
    // Until the front end is built, the game that would be chosen there is the default one, which the in-game scene
    // starts itself.
    LoadIntoGameScreen(-1);
}

void ScreenManager::PushScene(std::string_view scnName, std::string_view) {
    // No screen registers before the front end is built, so the navigator knows none of them.
    GetEngine().GetLog().Error("ScreenManager::PushScene() - Attempted to show menu not in menu manager: {}", scnName);
    GoToScene(m_firstSceneToShow, true, "");
}

void ScreenManager::GoToScene(std::string_view scnName, bool, std::string_view navName) {
    if (!scnName.empty()) {
        GetEngine().GetLog().Error("ScreenManager::GoToScene() - Attempted to show menu not in menu manager: {}",
                                   scnName);
        return;
    }
    PushScene(scnName, navName);
}

void ScreenManager::LoadIntoGameScreen(std::int32_t) {
    StartGameAudio();
    if (LoadLevelSplashScreen* loading = LoadLevelSplashScreen::instance(GetEngine()))
        loading->BeginLoadSequence(k_inGameLoadParts);
    StartTask(WaitForInGameScene());
}

void ScreenManager::StartGameAudio() {
    const engine::SceneManager& scenes = GetEngine().GetScenes();
    if (!m_audioHandler) {
        if (const engine::SceneObject* audio = scenes.Find(m_AudioHandlerPath))
            m_audioHandler = audio->GetComponent<AudioSettingsHandler>();
    }
    if (m_audioHandler) {
        m_audioHandler->StopAllMusic();
        if (const engine::SceneObject* startGame = scenes.Find(m_AudioStartObjectPath))
            m_startGameSource = startGame->GetComponent<engine::AudioSource>();
    }
    if (m_startGameSource)
        m_startGameSource->Play();
}

engine::Task ScreenManager::WaitForInGameScene() {
    const std::shared_ptr<engine::SceneLoad> load = GetEngine().GetScenes().LoadAsync(m_InGameSceneName);
    // The scene starts once the sounds that its build asked for are decoded, so that its first moves are heard and
    // its first frames are not also those that finish the sounds.
    load->SetActivationAllowed(false);
    const engine::Resources* resources = GetEngine().GetServices().Find<engine::Resources>();
    while (!load->IsDone()) {
        if (load->IsBuilt() && (!resources || !resources->HasPendingRequests()))
            load->SetActivationAllowed(true);
        if (LoadLevelSplashScreen* loading = LoadLevelSplashScreen::instance(GetEngine()))
            loading->SetProgressDisplay(load->GetProgress(), k_sceneLoadPart);
        co_await engine::NextFrame();
    }
    if (LoadLevelSplashScreen* loading = LoadLevelSplashScreen::instance(GetEngine()))
        loading->MarkLoadComplete(k_sceneLoadPart);
}

} // namespace kestrovan
