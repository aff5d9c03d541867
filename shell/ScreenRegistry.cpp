/*
 * Keeps an ordered list of scene-building functions for each screen id and runs them one at a time
 * or all in a row. Register fills the map and the count and build calls read it, so a screen's
 * steps have to be there before a scene asks for them.
 */
#include "shell/ScreenRegistry.h"

#include "engine/core/Engine.h"

namespace kestrovan {

ScreenRegistry& ScreenRegistry::Build(engine::Scene& scene) {
    return scene.CreateObject("ScreenRegistry").AddComponent<ScreenRegistry>();
}

ScreenRegistry* ScreenRegistry::instance(engine::Engine& engine) {
    return engine.GetInstances().Find<ScreenRegistry>();
}

void ScreenRegistry::OnCreate() {
    // A registry whose registration is refused destroys its object and returns before
    // KeepAcrossLoads, so it is not carried into later scenes.
    if (!GetEngine().GetInstances().Register<ScreenRegistry>(*this)) {
        GetObject().Destroy();
        return;
    }
    GetEngine().GetScenes().KeepAcrossLoads(GetObject());
}

void ScreenRegistry::Register(ScreenId screen, engine::SceneBuilder step) {
    // The first step of a screen creates its list; later ones go to the end, so the order of
    // registration is the order of building.
    m_builders[screen].push_back(std::move(step));
}

std::vector<ScreenId> ScreenRegistry::GetRegistered() const {
    std::vector<ScreenId> screens;
    for (const auto& [screen, steps] : m_builders)
        screens.push_back(screen);
    return screens;
}

std::size_t ScreenRegistry::GetStepCount(ScreenId screen) const {
    const auto found = m_builders.find(screen);
    return found != m_builders.end() ? found->second.size() : 0;
}

void ScreenRegistry::BuildStep(ScreenId screen, std::size_t step, engine::Scene& scene) const {
    const auto found = m_builders.find(screen);
    // Steps count from 0: with three registered, 0 to 2 run and 3 is logged. The lookup is tested
    // first because the end iterator must not be read.
    if (found == m_builders.end() || step >= found->second.size()) {
        GetEngine().GetLog().Error("ScreenRegistry: the builder of the screen \"{}\" has no step {}; register the "
                                   "screen's steps before its scene loads",
                                   ToSceneName(screen), step);
        return;
    }
    found->second[step](scene);
}

void ScreenRegistry::BuildScreen(ScreenId screen, engine::Scene& scene) const {
    const auto found = m_builders.find(screen);
    if (found == m_builders.end()) {
        GetEngine().GetLog().Error("ScreenRegistry: nothing builds the screen \"{}\"; register its builder before "
                                   "its scene loads",
                                   ToSceneName(screen));
        return;
    }
    for (const engine::SceneBuilder& step : found->second)
        step(scene);
}

} // namespace kestrovan
