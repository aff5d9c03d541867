/*
 * Creates and finds the front end's navigator, which registers itself both under its own type and
 * as the save destination.
 */
#include "frontend/ScreenManager.h"

#include "engine/core/Engine.h"

namespace kestrovan {

void ScreenManager::Build(engine::Scene& scene) {
    scene.CreateObject("ScreenManager - Startup").AddComponent<ScreenManager>();
}

ScreenManager& ScreenManager::instance(engine::Engine& engine) {
    return engine.GetInstances().FindOrCreate<ScreenManager>("ScreenManager");
}

void ScreenManager::OnCreate() {
    engine::Instances& instances = GetEngine().GetInstances();
    // A navigator that is refused registration leaves before it can become the save destination.
    if (!instances.Register<ScreenManager>(*this)) {
        GetObject().Destroy();
        return;
    }
    instances.Register<SaveDestination>(*this);
    GetEngine().GetScenes().KeepAcrossLoads(GetObject());
}

} // namespace kestrovan
