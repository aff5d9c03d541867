#pragma once

#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// One step of building a scene. A later step finds the objects of the earlier ones with Scene::Find.
using SceneBuilder = std::function<void(Scene&)>;

enum class LoadMode {
    /// Unloads every loaded scene first; only the kept objects stay.
    Replace,
    Additive,
};

/// The progress of one scene load, and the switch that holds back its activation.
class SceneLoad {
public:
    /// From 0 to 1. It reaches 1 only when the scene is active.
    float GetProgress() const;

    /// The scene is active, or the load has failed.
    bool IsDone() const { return !m_scene; }
    /// Every step of the scene has been built, and it waits only to be activated.
    bool IsBuilt() const { return m_scene && m_builtCount == m_builders.size(); }

    /// While this is off, the built scene waits, and so do the loads that were asked for after it.
    void SetActivationAllowed(bool bAllowed) { m_bActivationAllowed = bAllowed; }

private:
    friend class SceneManager;

    std::unique_ptr<Scene> m_scene;
    std::vector<SceneBuilder> m_builders;
    std::size_t m_builtCount = 0;
    LoadMode m_mode = LoadMode::Replace;
    bool m_bSpreadOverFrames = false;
    bool m_bActivationAllowed = true;
};

} // namespace engine
