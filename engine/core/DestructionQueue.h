#pragma once

#include "engine/core/SceneObject.h"

#include <memory>
#include <vector>

namespace engine {

/// Owns what has been destroyed until the end of the frame, when no walk and no hook can still be using it.
class DestructionQueue {
public:
    void Add(std::unique_ptr<SceneObject> object) { m_objects.push_back(std::move(object)); }
    void Add(std::unique_ptr<Component> component) { m_components.push_back(std::move(component)); }

    /// Tears down everything queued, including what the teardown hooks queue in turn.
    void TearDownAll();
    void FreeAll();

private:
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace engine
