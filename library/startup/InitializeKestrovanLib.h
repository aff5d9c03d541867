#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace kestrovan {

/// The component of the start-up scene that brings the rules library up, on the installed script files. A library that
/// is missing, or lacks entry points, fails the start: the reason is logged and kept as the engine's failure.
class InitializeKestrovanLib final : public engine::Component {
public:
    static void Build(engine::Scene& scene);

private:
    void OnCreate() override;
};

} // namespace kestrovan
