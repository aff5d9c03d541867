#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TreeWalks.h"

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HandleRedirection;
class Scene;

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalValues };

/// A builder of a fresh object tree that belongs to no scene yet.
using ObjectTemplate = std::function<std::unique_ptr<SceneObject>(Engine&)>;

/// A node of a scene, which owns its children and its components.
///
/// An object made with the constructor or with Clone is loose: none of its hooks runs until it is added to a loaded
/// scene, so a builder can fill in fields and references first. Pointers returned here are null for "not found" and
/// stay safe to use until the end of the frame; keep a Handle for longer.
class SceneObject final : public HandleTarget {
public:
    SceneObject(Engine& engine, std::string name) : m_engine(engine), m_name(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;

    Engine& GetEngine() const { return m_engine; }
    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// The absolute scene path, such as "/Audio/AudioStartGame".
    std::string GetPath() const;

    bool IsActiveSelf() const { return m_bActiveSelf; }
    /// The object and all its ancestors are active, and its scene is loaded.
    bool IsActiveInHierarchy() const { return m_bActiveInHierarchy; }
    void SetActive(bool bActive);

    /// Null for a root of a scene and for the top of a loose tree.
    SceneObject* GetParent() const { return m_parent && !m_parent->m_anchoredScene ? m_parent : nullptr; }
    /// Null for a loose or destroyed object.
    Scene* GetScene() const;
    /// Makes the object the last child of `parent`; with null, a root of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose,
                   std::source_location where = std::source_location::current());
    /// True for the object itself too.
    bool IsDescendantOf(const SceneObject& ancestor) const;

    SceneObject& CreateChild(std::string name);
    /// Adds a loose tree as the last child, keeping its local values.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject* GetChild(int index) const {
        return index >= 0 && index < GetChildCount() ? m_children[static_cast<std::size_t>(index)].get() : nullptr;
    }
    /// A snapshot, for a walk that may move or destroy children.
    std::vector<Handle<SceneObject>> GetChildren() const;
    /// Follows a relative path such as "Panel/Title", through inactive objects too.
    SceneObject* FindChild(std::string_view path) const;

    int GetSiblingIndex() const;
    /// An index out of range means the nearer end.
    void SetSiblingIndex(int index, std::source_location where = std::source_location::current());
    void SetAsLastSibling(std::source_location where = std::source_location::current());

    /// On an active object, the component's OnCreate and OnActivate run before this returns. A class that cannot work
    /// without a component of another names it as `RequiredComponent`, and the object gets one first if it lacks it.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        if constexpr (requires { typename T::RequiredComponent; })
            GetOrAddComponent<typename T::RequiredComponent>();
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::GetTypeOf<T>());
        return added;
    }

    template <std::derived_from<Component> T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// T may be a base class or an interface. A final class or a FamilyBase is found without a dynamic cast.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (T* match = As<T>(*component))
                return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : m_components) {
            if (T* match = As<T>(*component))
                matches.push_back(match);
        }
        return matches;
    }

    /// The first one whose own switch is on.
    template <std::derived_from<Component> T>
    T* GetEnabledComponent() const {
        for (const auto& component : m_components) {
            if (T* match = As<T>(*component); match && match->IsEnabled())
                return match;
        }
        return nullptr;
    }

    /// Allocates nothing. This is the component walk of engine/core/TreeWalks.h: the visitor may add components to the
    /// object, and a component that it destroys leaves only when the walk ends.
    template <std::derived_from<Component> T>
    void ForEachEnabledComponent(auto visit) const {
        const TreeWalks::Scope walk = EnterComponentWalk();
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            if (T* match = As<T>(*m_components[i]); match && match->IsEnabled())
                visit(*match);
        }
    }

    /// Whether a component of the object plays that role. It costs one test of a bit.
    template <Role T>
    bool HasRole() const {
        return (m_roleMask & (std::uint32_t{1} << k_roleOf<T>)) != 0;
    }

    /// The first component of that kind that passes the test. Allocates nothing.
    template <class T>
    T* FindComponent(auto predicate) const {
        if constexpr (Role<T>) {
            if (!HasRole<T>())
                return nullptr;
        }
        for (const auto& component : m_components) {
            if (T* match = As<T>(*component); match && predicate(*match))
                return match;
        }
        return nullptr;
    }

    /// Looks on the object and then on its ancestors, nearest first.
    template <class T>
    T* FindInParents() const {
        T* match = GetComponent<T>();
        return match || !m_parent ? match : m_parent->FindInParents<T>();
    }

    /// Looks on the object and then on its descendants, active or not, depth first.
    template <class T>
    T* FindInChildren() const {
        T* match = GetComponent<T>();
        for (std::size_t i = 0; !match && i < m_children.size(); ++i)
            match = m_children[i]->FindInChildren<T>();
        return match;
    }

    /// A loose copy of the whole tree. Handles that pointed into the tree point into the copy.
    std::unique_ptr<SceneObject> Clone(std::source_location where = std::source_location::current()) const;

    /// Deactivates the object and takes it out of the hierarchy at once, and tears it down at the end of the frame.
    void Destroy(std::source_location where = std::source_location::current());
    /// As Destroy, but the teardown hooks run and the handles are emptied before this returns, or during a walk over the
    /// tree as soon as it ends (engine/core/TreeWalks.h).
    void DestroyNow(std::source_location where = std::source_location::current());
    void DestroyChildren(std::source_location where = std::source_location::current());
    bool IsDestroyed() const { return m_bDestroyed; }

private:
    friend class Component;
    friend class DestructionQueue;
    friend class Scene;

    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>)
            return component.m_type->id == GetTypeId<T>() ? static_cast<T*>(&component) : nullptr;
        else if constexpr (FamilyBase<T>)
            return component.m_type->family == GetTypeId<T>() ? static_cast<T*>(&component) : nullptr;
        else if constexpr (Role<T>)
            return component.GetRole<T>();
        else
            return dynamic_cast<T*>(&component);
    }

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    std::unique_ptr<Component> ReleaseComponent(const Component& component);

    TreeWalks::Scope EnterComponentWalk() const;
    /// During a walk over the tree, logs the change as a misuse, keeps it for the end of the walk and returns true.
    template <class Change>
    bool DeferDuringWalk(std::string_view change, Change apply, std::source_location where);

    const char* FindObstacleToMove(const SceneObject* parent) const;
    void RefuseMove(const char* obstacle, std::source_location where) const;
    void Link(std::unique_ptr<SceneObject> child);
    /// Takes the object from its parent and gives it to `parent`, or returns it when that is null.
    std::unique_ptr<SceneObject> Relink(SceneObject* parent, Keep keep);
    void Notify(void (Component::*hook)());

    void UpdateActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void CollectTree(std::vector<SceneObject*>& objects);
    void TearDown();

    void AnnounceTree(HandleRedirection& redirection) const;
    std::unique_ptr<SceneObject> CopyTree(HandleRedirection& redirection, std::source_location where) const;

    Engine& m_engine;
    std::string m_name;
    std::string m_tag;
    Transform m_transform{*this};
    SceneObject* m_parent = nullptr;
    /// Set only on a scene's anchor, the hidden object whose children are the scene's roots.
    Scene* m_anchoredScene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    /// The roles that the components play, together.
    std::uint32_t m_roleMask = 0;
    bool m_bActiveSelf = true;
    bool m_bActiveInHierarchy = false;
    bool m_bDestroyed = false;
    bool m_bTornDown = false;
};

} // namespace engine
