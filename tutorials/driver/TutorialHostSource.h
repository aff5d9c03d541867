#pragma once

#include "board/TutorialRunner.h"
#include "engine/core/Component.h"

namespace engine {
class Engine;
}

namespace kestrovan {

/// Gives each tutorial game a `TutorialHost` on the script that the tutorial's start chose. It lives for the run, on an
/// object kept across the scene loads.
class TutorialHostSource final : public engine::Component, public TutorialRunnerSource {
public:
    /// Makes and registers one, unless a source is registered already.
    static void Register(engine::Engine& engine);

    std::unique_ptr<TutorialRunner> CreateTutorialRunner(KestrovanGame& game) override;
};

} // namespace kestrovan
