#pragma once

#include "engine/core/SceneLoad.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The registry of scenes by name, the scenes that are loaded, and the look-ups across them.
///
/// Scenes change only between frames, in the order in which the loads were asked for.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);

    /// Appends a step to the scene of that name. Each subsystem adds the steps for its own objects.
    void Register(const std::string& name, SceneBuilder builder);

    /// Builds and activates the scene in one go, at the start of the next frame.
    void Load(const std::string& name, LoadMode mode = LoadMode::Replace,
              std::source_location where = std::source_location::current());

    /// Runs one of the scene's builders in each frame, and activates the scene in a frame of its own.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Replace,
                                         std::source_location where = std::source_location::current());

    /// Whether a load is still to be finished: one whose builders run frame by frame, or whose activation waits.
    bool HasLoadsUnderWay() const { return !m_loads.empty(); }

    /// The scene of the last replacing load, where new root objects belong. Before the first load it has no name.
    Scene& GetActiveScene() const { return *m_scenes.front(); }
    bool IsLoaded(std::string_view name) const;

    /// Makes the object a root that no scene load destroys.
    void KeepAcrossLoads(SceneObject& object) { m_kept.Adopt(object); }

    /// Follows an absolute path such as "/Kestrovan Game", through inactive objects too.
    SceneObject* Find(std::string_view path) const;

    // These two see only objects that are active in the hierarchy.
    SceneObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent() const {
        const SceneObject* object = FindActive([](const SceneObject& each) { return each.GetComponent<T>(); });
        return object ? object->GetComponent<T>() : nullptr;
    }

private:
    friend class Engine;

    SceneObject* FindActive(const std::function<bool(const SceneObject&)>& matches) const;
    std::vector<const Scene*> GetSearchOrder() const;

    void AdvanceLoads();
    bool Advance(SceneLoad& load);
    void Activate(SceneLoad& load);
    void UnloadScenes();
    void UnloadEverything();

    Engine& m_engine;
    std::map<std::string, std::vector<SceneBuilder>> m_builders;
    Scene m_kept;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::vector<std::shared_ptr<SceneLoad>> m_loads;
};

} // namespace engine
