#include "app/Scenes.h"

#include "engine/core/SceneManager.h"

namespace kestrovan {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register("Startup", [](engine::Scene&) {});
}

void LoadFirstScene(engine::SceneManager& scenes) {
    scenes.Load("Startup");
}

} // namespace kestrovan
