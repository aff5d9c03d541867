#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneLoad.h"
#include "shell/ScreenId.h"

#include <cstddef>
#include <map>
#include <vector>

namespace engine {
class Scene;
}

namespace kestrovan {

/// The builders of the screens by their id. The screens and online play come after the shell, so the program
/// registers their builders here, and whatever builds a scene that shows a screen asks for it by its id without
/// naming its class. One lives for the whole run.
///
/// A screen's builder has steps, as a scene has, so that a scene that a screen makes up whole still builds one step a
/// frame.
class ScreenRegistry final : public engine::Component {
public:
    /// Adds the registry to the start-up scene. The builders can be registered at once, before it is created.
    static ScreenRegistry& Build(engine::Scene& scene);

    /// The registered registry, or null.
    static ScreenRegistry* instance(engine::Engine& engine);

    /// Appends a step to the screen's builder.
    void Register(ScreenId screen, engine::SceneBuilder step);

    /// The screens that have a builder, in the order of `ScreenId`.
    std::vector<ScreenId> GetRegistered() const;
    std::size_t GetStepCount(ScreenId screen) const;

    /// Runs one step of the screen's builder; one that the screen lacks is logged and builds nothing.
    void BuildStep(ScreenId screen, std::size_t step, engine::Scene& scene) const;
    /// Runs every step of the screen's builder; a screen without one is logged and builds nothing.
    void BuildScreen(ScreenId screen, engine::Scene& scene) const;

private:
    void OnCreate() override;

    std::map<ScreenId, std::vector<engine::SceneBuilder>> m_builders;
};

} // namespace kestrovan
