#pragma once

#include "engine/core/SceneObject.h"

#include <memory>
#include <string>

namespace engine {

/// A named set of root objects that are loaded and unloaded together. No hook runs in it until it is loaded.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& GetEngine() const { return m_anchor->GetEngine(); }
    const std::string& GetName() const { return m_anchor->GetName(); }
    bool IsLoaded() const { return m_anchor->IsActiveInHierarchy(); }

    SceneObject& CreateObject(std::string name) { return m_anchor->CreateChild(std::move(name)); }
    SceneObject& AddObject(std::unique_ptr<SceneObject> object) { return m_anchor->AddChild(std::move(object)); }

    int GetRootCount() const { return m_anchor->GetChildCount(); }
    SceneObject* GetRoot(int index) const { return m_anchor->GetChild(index); }

    /// Follows an absolute path such as "/Audio/AudioStartGame", through inactive objects too.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneManager;
    friend class SceneObject;

    void Activate();
    void Unload();
    void Adopt(SceneObject& object) { object.SetParent(m_anchor.get()); }

    std::unique_ptr<SceneObject> m_anchor;
};

} // namespace engine
