#include "app/Scenes.h"

#include "engine/core/SceneManager.h"
#include "frontend/ScreenManager.h"
#include "library/startup/InitializeKestrovanLib.h"

namespace kestrovan {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register("Startup", InitializeKestrovanLib::Build);
    scenes.Register("Startup", ScreenManager::Build);
}

void LoadFirstScene(engine::SceneManager& scenes) {
    scenes.Load("Startup");
}

} // namespace kestrovan
