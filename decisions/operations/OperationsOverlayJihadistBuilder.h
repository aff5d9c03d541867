#pragma once

namespace engine {
class Scene;
}

namespace kestrovan {

/// Builds the Jihadist operations overlay into the in-game scene, after the board, and hands it to the controller.
class OperationsOverlayJihadistBuilder {
public:
    static constexpr const char* k_path = "/Game Canvas/Operations Overlay Jihadist";

    static void Build(engine::Scene& scene);
};

} // namespace kestrovan
