/*
 * Supplies the runner for each tutorial game through a single registered source. Calling
 * `Register` again does nothing.
 */
#include "tutorials/driver/TutorialHostSource.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "tutorials/driver/TutorialHost.h"

namespace kestrovan {

void TutorialHostSource::Register(engine::Engine& engine) {
    if (engine.GetInstances().Find<TutorialRunnerSource>())
        return;
    engine::SceneObject& object = engine.GetScenes().GetActiveScene().CreateObject("Tutorial Host Source");
    // The object starts in the active scene, so without this a scene load would take the
    // registered component with it.
    engine.GetScenes().KeepAcrossLoads(object);
    engine.GetInstances().Register<TutorialRunnerSource>(object.AddComponent<TutorialHostSource>());
}

std::unique_ptr<TutorialRunner> TutorialHostSource::CreateTutorialRunner(KestrovanGame& game) {
    return std::make_unique<TutorialHost>(game);
}

} // namespace kestrovan
