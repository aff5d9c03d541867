#pragma once

#include "engine/core/SceneManager.h"

#include <map>
#include <string>

namespace engine {

/// The application-wide single instances that are components. Their scenes own them; an entry goes with its component.
class Instances {
public:
    explicit Instances(SceneManager& scenes) : m_scenes(scenes) {}

    /// Makes `component` the instance of T, which is its class or an interface of it. Returns false, and changes
    /// nothing, when another component already is.
    template <class T, std::derived_from<T> U>
    bool Register(U& component) {
        Handle<Component>& registered = m_components[GetTypeId<T>()];
        if (!registered)
            registered = component;
        return registered == component;
    }

    template <class T>
    T* Find() const {
        const auto entry = m_components.find(GetTypeId<T>());
        return entry != m_components.end() ? dynamic_cast<T*>(entry->second.Get()) : nullptr;
    }

    /// The registered instance, else one found among the active objects, else one made on a new object of this name.
    template <std::derived_from<Component> T>
    T& FindOrCreate(std::string_view objectName) {
        if (T* registered = Find<T>())
            return *registered;
        T* found = m_scenes.FindComponent<T>();
        T& instance =
            found ? *found : m_scenes.GetActiveScene().CreateObject(std::string(objectName)).AddComponent<T>();
        Register<T>(instance);
        return instance;
    }

private:
    SceneManager& m_scenes;
    std::map<TypeId, Handle<Component>> m_components;
};

} // namespace engine
