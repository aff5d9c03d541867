#pragma once

#include "engine/core/Component.h"
#include "framework/platform/TallScreenScenes.h"
#include "library/saves/SaveDestination.h"
#include "shell/ScreenId.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class AudioSource;
class Scene;
} // namespace engine

namespace kestrovan {

class AudioSettingsHandler;

/// A game that the run opens at start-up in place of the front end, as the command line asks for one that the front end
/// cannot start yet. A service of the engine; without it the start-up goes to the front end.
struct StartUpGame {
    std::function<void(engine::Engine&)> start;
};

/// The navigator of the front end. One lives for the whole run and carries what must outlast a change of scene.
///
/// The front end's screens are not built yet: going to them starts the next default game in the in-game scene, and
/// no screen registers with the navigator, so that every name pushed or gone to is one that it does not know.
///
/// The operations take the screens' names as text, as the scene data gives them; code passes a `ScreenId`.
class ScreenManager final : public engine::Component, public SaveDestination, public TallScreenScenes {
public:
    /// Adds the navigator to the start-up scene.
    static void Build(engine::Scene& scene);

    /// The registered navigator, else one found in the scenes, else a new one. Every screen asks for it by this name.
    static ScreenManager& instance(engine::Engine& engine);

    SaveFiles GetSaveFiles() const override { return {s_shortFilename, s_fullFilename}; }
    void SetUseIPhoneXScenes(bool bUse) override { m_bUseIPhoneXScenes = bUse; }

    /// Leaves the running game for the front end, which then shows `s_onStartScreen`. The running game passes
    /// (false, 0, false).
    void GoToFrontEndScreens(bool bSuppressLoadingScreen, float minimumLoadTime, bool bManualSceneActivation);

    /// Opens the screen over the current one. An unknown name is logged and the first screen is gone to instead.
    /// `navName` names the control that navigates.
    void PushScene(std::string_view scnName, std::string_view navName);
    void PushScene(ScreenId screen, std::string_view navName) { PushScene(ToSceneName(screen), navName); }
    /// Empties the stack and opens the screen. An unknown name other than the empty one is logged and changes nothing;
    /// the empty one ends in the fallback of a push.
    void GoToScene(std::string_view scnName, bool bSkipAnims, std::string_view navName);
    void GoToScene(ScreenId screen, bool bSkipAnims, std::string_view navName) {
        GoToScene(ToSceneName(screen), bSkipAnims, navName);
    }

    void SetOnStartScreen(ScreenId screen) { s_onStartScreen = ToSceneName(screen); }

    /// Loads the in-game scene behind the loading screen, for a game that the caller has started or resumed in the
    /// library. The front end's music ends and the start-game sound plays. Every caller passes -1, which is ignored.
    void LoadIntoGameScreen(std::int32_t roundNumber);

    // The full paths of the current offline game's two files. Whoever starts or resumes such a game sets them. These
    // three keep the `s_` of the static fields that they were, because there is only one navigator.
    std::filesystem::path s_shortFilename;
    std::filesystem::path s_fullFilename;
    /// The screen shown on the next return to the front end. Set it through `SetOnStartScreen`.
    std::string s_onStartScreen{ToSceneName(ScreenId::MainMenu)};
    /// The first screen, which is also shown in place of one that the navigator does not know.
    std::string m_firstSceneToShow{ToSceneName(ScreenId::TitleMenu)};
    std::string m_InGameSceneName{ToSceneName(ScreenId::InGameAlt)};
    /// Whether the scenes for screens with a notch are loaded; the device detection says, and this client has none.
    bool m_bUseIPhoneXScenes = false;

    std::string m_AudioHandlerPath = "/Audio";
    /// The object whose sound source plays as a game starts.
    std::string m_AudioStartObjectPath = "/Audio/AudioStartGame";

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    /// The front end's music ends as a game loads, which brings music of its own, and the start-game sound plays.
    void StartGameAudio();
    engine::Task WaitForInGameScene();

    engine::Handle<AudioSettingsHandler> m_audioHandler;
    engine::Handle<engine::AudioSource> m_startGameSource;
};

} // namespace kestrovan
