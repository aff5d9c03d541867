#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace kestrovan {

/// Marks in the log where the start-up scene begins with the texts, and fails the start when the installation lacks a
/// worksheet that the texts are loaded from. The service itself is made by its first user.
class InitializeLocalizationService final : public engine::Component {
public:
    static void Build(engine::Scene& scene);

private:
    void OnCreate() override;
};

} // namespace kestrovan
