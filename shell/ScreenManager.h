#pragma once

#include "engine/core/Component.h"
#include "framework/platform/TallScreenScenes.h"
#include "library/saves/SaveDestination.h"

#include <string>
#include <string_view>

namespace engine {
class AudioSource;
class Scene;
} // namespace engine

namespace kestrovan {

class AudioSettingsHandler;

/// The navigator of the front end. One lives for the whole run and carries what must outlast a change of scene.
///
/// The front end's screens are not built yet: going to them starts the next default game in the in-game scene.
class ScreenManager final : public engine::Component, public SaveDestination, public TallScreenScenes {
public:
    static constexpr std::string_view k_inGameScene = "InGameAlt";

    /// Adds the navigator to the start-up scene.
    static void Build(engine::Scene& scene);

    /// The registered navigator, else one found in the scenes, else a new one. Every screen asks for it by this name.
    static ScreenManager& instance(engine::Engine& engine);

    SaveFiles GetSaveFiles() const override { return {s_shortFilename, s_fullFilename}; }
    void SetUseIPhoneXScenes(bool bUse) override { m_bUseIPhoneXScenes = bUse; }

    /// Leaves the running game for the front end, which then shows `s_onStartScreen`. The running game passes
    /// (false, 0, false).
    void GoToFrontEndScreens(bool bSuppressLoadingScreen, float minimumLoadTime, bool bManualSceneActivation);

    // The full paths of the current offline game's two files. Whoever starts or resumes such a game sets them. These
    // three keep the `s_` of the static fields that they were, because there is only one navigator.
    std::filesystem::path s_shortFilename;
    std::filesystem::path s_fullFilename;
    /// The screen shown on the next return to the front end.
    std::string s_onStartScreen;
    /// Whether the scenes for screens with a notch are loaded; the device detection says, and this client has none.
    bool m_bUseIPhoneXScenes = false;

    std::string m_AudioHandlerPath = "/Audio";
    /// The object whose sound source plays as a game starts.
    std::string m_AudioStartObjectPath = "/Audio/AudioStartGame";

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void LoadInGameScene();
    /// The front end's music ends as a game loads, which brings music of its own, and the start-game sound plays.
    void StartGameAudio();
    engine::Task WaitForInGameScene();

    engine::Handle<AudioSettingsHandler> m_audioHandler;
    engine::Handle<engine::AudioSource> m_startGameSource;
};

} // namespace kestrovan
