/*
 * A scene's roots hang under one anchor object, whose active state switches them together.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : m_anchor(std::make_unique<SceneObject>(engine, std::move(name))) {
    m_anchor->m_anchoredScene = this;
    m_anchor->m_bActiveSelf = false;
}

SceneObject* Scene::Find(std::string_view path) const {
    // "/Audio/X" is looked up as "Audio/X" under the anchor; without the slash nothing is found.
    return path.starts_with('/') ? m_anchor->FindChild(path.substr(1)) : nullptr;
}

void Scene::Activate() {
    m_anchor->SetActive(true);
}

void Scene::Unload() {
    m_anchor->SetActive(false);
    m_anchor->TearDown();
}

} // namespace engine
