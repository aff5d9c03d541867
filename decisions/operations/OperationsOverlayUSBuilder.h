#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

/// Builds the US operations overlay into the in-game scene, after the board, and hands it to the controller.
class OperationsOverlayUSBuilder {
public:
    static constexpr const char* k_path = "/Game Canvas/Operations Overlay US";

    static void Build(engine::Scene& scene);
};

} // namespace kestrovan
