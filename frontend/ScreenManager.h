#pragma once

#include "engine/core/Component.h"
#include "library/saves/SaveDestination.h"

namespace engine {
class Scene;
}

namespace kestrovan {

/// The navigator of the front end. One lives for the whole run and carries what must outlast a change of scene.
class ScreenManager final : public engine::Component, public SaveDestination {
public:
    /// Adds the navigator to the start-up scene.
    static void Build(engine::Scene& scene);

    /// The registered navigator, else one found in the scenes, else a new one.
    static ScreenManager& instance(engine::Engine& engine);

    SaveFiles GetSaveFiles() const override { return {s_shortFilename, s_fullFilename}; }

    // The full paths of the current offline game's two files. Whoever starts or resumes such a game sets them.
    std::filesystem::path s_shortFilename;
    std::filesystem::path s_fullFilename;

private:
    void OnCreate() override;
};

} // namespace kestrovan
