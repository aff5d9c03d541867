#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

SceneObject* FindActiveIn(SceneObject& object, const std::function<bool(const SceneObject&)>& matches) {
    if (!object.IsActiveInHierarchy())
        return nullptr;
    SceneObject* found = matches(object) ? &object : nullptr;
    for (int i = 0; !found && i < object.GetChildCount(); ++i)
        found = FindActiveIn(*object.GetChild(i), matches);
    return found;
}

} // namespace

SceneManager::SceneManager(Engine& engine) : m_engine(engine), m_kept(engine, "") {
    m_kept.Activate();
    m_scenes.emplace_back(std::make_unique<Scene>(engine, ""))->Activate();
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    m_builders[name].push_back(std::move(builder));
}

void SceneManager::Load(const std::string& name, LoadMode mode, std::source_location where) {
    LoadAsync(name, mode, where)->m_bSpreadOverFrames = false;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name, LoadMode mode, std::source_location where) {
    auto load = std::make_shared<SceneLoad>();
    const auto builders = m_builders.find(name);
    if (builders == m_builders.end()) {
        m_engine.GetLog().Misuse(fmt::format("There is no scene \"{}\". Register it before loading it.", name), where);
        return load;
    }
    load->m_scene = std::make_unique<Scene>(m_engine, name);
    load->m_builders = builders->second;
    load->m_mode = mode;
    load->m_bSpreadOverFrames = true;
    m_loads.push_back(load);
    return load;
}

bool SceneManager::IsLoaded(std::string_view name) const {
    return std::ranges::any_of(m_scenes, [name](const auto& scene) { return scene->GetName() == name; });
}

SceneObject* SceneManager::Find(std::string_view path) const {
    for (const Scene* scene : GetSearchOrder()) {
        if (SceneObject* found = scene->Find(path))
            return found;
    }
    return nullptr;
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) const {
    return FindActive([tag](const SceneObject& object) { return object.GetTag() == tag; });
}

SceneObject* SceneManager::FindActive(const std::function<bool(const SceneObject&)>& matches) const {
    for (const Scene* scene : GetSearchOrder()) {
        for (int i = 0; i < scene->GetRootCount(); ++i) {
            if (SceneObject* found = FindActiveIn(*scene->GetRoot(i), matches))
                return found;
        }
    }
    return nullptr;
}

// The kept objects come first, so that a single instance wins over its double in a scene that was loaded again.
std::vector<const Scene*> SceneManager::GetSearchOrder() const {
    std::vector<const Scene*> scenes{&m_kept};
    for (const auto& scene : m_scenes)
        scenes.push_back(scene.get());
    return scenes;
}

void SceneManager::AdvanceLoads() {
    // A load that the new scene's own hooks ask for waits for the next frame.
    for (std::size_t waiting = m_loads.size(); waiting > 0 && Advance(*m_loads.front()); --waiting)
        m_loads.erase(m_loads.begin());
}

bool SceneManager::Advance(SceneLoad& load) {
    while (load.m_builtCount < load.m_builders.size()) {
        load.m_builders[load.m_builtCount++](*load.m_scene);
        if (load.m_bSpreadOverFrames)
            return false;
    }
    if (load.m_bActivationAllowed)
        Activate(load);
    return load.IsDone();
}

void SceneManager::Activate(SceneLoad& load) {
    if (load.m_mode == LoadMode::Replace) {
        UnloadScenes();
        m_scenes.clear();
    }
    m_scenes.emplace_back(std::move(load.m_scene))->Activate();
}

void SceneManager::UnloadScenes() {
    for (const auto& scene : m_scenes | std::views::reverse)
        scene->Unload();
    // What was destroyed earlier may still refer to these scenes' objects, so it goes while they are in memory.
    m_engine.FlushDestruction();
}

void SceneManager::UnloadEverything() {
    // The active scene stays in memory, inert, for any object that a kept object's teardown still creates.
    UnloadScenes();
    m_kept.Unload();
    m_engine.FlushDestruction();
    // A caller may hold a load for longer than the engine lives, but not the objects built for it.
    for (const auto& load : m_loads)
        load->m_scene.reset();
}

} // namespace engine
