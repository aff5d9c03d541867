#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/TypeId.h"

#include <array>
#include <cstdint>
#include <memory>
#include <source_location>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class Engine;
class SceneObject;
class Transform;

/// The hooks that the frame loop calls from lists.
enum class StepHook : std::uint8_t { FirstFrame, FixedStep, FrameStep, LateFrameStep, ImmediateGui };
inline constexpr std::size_t k_stepHookCount = 5;

/// A base class that is looked up often declares `using Family = ` itself, and is then found without a dynamic cast.
/// No class derived from it may declare another family.
template <class T>
concept FamilyBase = std::same_as<typename T::Family, T>;

template <class T>
constexpr TypeId GetFamilyId() {
    if constexpr (requires { typename T::Family; })
        return GetTypeId<typename T::Family>();
    else
        return nullptr;
}

/// An interface that the engine looks for on many components in a frame, such as a pointer handler, derives from
/// ComponentRole with a number of its own. Which roles a class plays is then known from its type at compile time, and
/// a component is found in a role without a dynamic cast.
inline constexpr std::size_t k_roleCount = 8;

template <std::size_t N>
requires(N < k_roleCount) class ComponentRole {
protected:
    ComponentRole() = default;
    ~ComponentRole() = default;
};

namespace detail {
template <std::size_t N>
constexpr std::size_t RoleNumber(const ComponentRole<N>*) {
    return N;
}
} // namespace detail

/// A class that plays exactly one role, and the number of that role.
template <class T>
concept Role = requires {
    detail::RoleNumber(static_cast<const T*>(nullptr));
};

template <Role T>
inline constexpr std::size_t k_roleOf = detail::RoleNumber(static_cast<const T*>(nullptr));

/// Gives the component's ComponentRole<N> part, or null when its class plays no such role.
using RoleCast = void* (*)(Component&);

/// What the engine knows of one class of component. It is worked out at compile time.
struct ComponentType {
    TypeId id;
    TypeId family;
    std::array<bool, k_stepHookCount> overridesHook;
    /// Null for each role that the class does not play.
    std::array<RoleCast, k_roleCount> roles;
    /// A bit for each role that the class plays.
    std::uint32_t roleMask;
    /// Returns null for a class that cannot be copied.
    std::unique_ptr<Component> (*copy)(const Component&);
};

/// A behaviour or a piece of data attached to a scene object. engine/README.md gives the order of its hooks.
///
/// A component is cloned by its copy constructor. The constructors run before the component has an object, so whatever
/// needs the object or the engine belongs in OnCreate.
class Component : public HandleTarget {
public:
    SceneObject& GetObject() const;
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    /// The component's own switch. A disabled component gets no steps, but its tasks go on.
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool bEnabled);

    /// True from OnActivate to OnDeactivate: the component is enabled and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_bActive; }

    /// The component in that role, or null when its class does not play it.
    template <Role T>
    T* GetRole() {
        const RoleCast cast = m_type ? m_type->roles[k_roleOf<T>] : nullptr;
        return cast ? static_cast<T*>(static_cast<ComponentRole<k_roleOf<T>>*>(cast(*this))) : nullptr;
    }

    /// Runs the task up to its first wait. Tasks stop when the object is deactivated or the component is destroyed.
    TaskId StartTask(Task task, std::source_location where = std::source_location::current());
    /// A task that stops itself still runs up to its next wait. One that has already ended is ignored.
    void StopTask(TaskId id);
    void StopAllTasks();

    /// Takes the component off its object at once, and tears it down at the end of the frame.
    void Destroy(std::source_location where = std::source_location::current());
    /// Takes the component off its object and tears it down. Its memory lasts until the end of the frame.
    void DestroyNow(std::source_location where = std::source_location::current());

protected:
    Component() = default;
    Component(const Component& other) : HandleTarget(other), m_bEnabled(other.m_bEnabled) {}

    /// Once, when the object is first active in the hierarchy, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the component's first step of any kind.
    virtual void OnFirstFrame() {}
    virtual void FixedStep() {}
    virtual void FrameStep() {}
    virtual void LateFrameStep() {}
    virtual void OnImmediateGui() {}
    virtual void OnDeactivate() {}
    /// Once, and only after an OnCreate.
    virtual void OnTeardown() {}

    /// The component has been put on its object, or the object under a parent. Unlike every other hook, this one also
    /// runs in loose and inactive trees. It is for geometry that depends on the parent, and must change nothing else.
    virtual void OnPlaced() {}
    /// The object has been given another parent.
    virtual void OnParentChanged() {}
    /// A child of the object has been added, removed, moved among its siblings, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class DestructionQueue;
    friend class SceneObject;
    friend class StepScheduler;
    friend class TaskScheduler;

    enum class Stage : std::uint8_t { New, Creating, Created, TornDown };

    template <class T>
    static const ComponentType& GetTypeOf();
    template <class T, std::size_t N>
    static constexpr RoleCast GetRoleCast();
    template <class T, std::size_t... N>
    static constexpr std::array<RoleCast, k_roleCount> GetRoleCasts(std::index_sequence<N...>) {
        return {GetRoleCast<T, N>()...};
    }

    /// During a walk over the tree, logs the change as a misuse, keeps it for the end of the walk and returns true.
    template <class Change>
    bool DeferDuringWalk(Change apply, std::source_location where);

    void CreateIfDue();
    void UpdateActivation();
    void TearDown();

    SceneObject* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    /// For each hook, the component's place in the scheduler's list counted from 1, or 0 when it is not listed.
    std::array<std::uint32_t, k_stepHookCount> m_stepSlots{};
    std::uint32_t m_taskCount = 0;
    Stage m_stage = Stage::New;
    bool m_bEnabled = true;
    bool m_bActive = false;
    bool m_bHadFirstFrame = false;
    bool m_bDestroyed = false;
};

template <class T, std::size_t N>
constexpr RoleCast Component::GetRoleCast() {
    if constexpr (std::is_base_of_v<ComponentRole<N>, T>)
        return
            [](Component& component) -> void* { return static_cast<ComponentRole<N>*>(static_cast<T*>(&component)); };
    else
        return nullptr;
}

// The formatter loses its place in the requirements below, for the rest of the file.
// clang-format off
template <class T>
const ComponentType& Component::GetTypeOf() {
    // A hook that T does not override is still a member of Component. An override is a member of another class, or is
    // not accessible from here; either way the requirement fails.
    using Inherited = void (Component::*)();
    static constexpr ComponentType k_type{
        GetTypeId<T>(),
        GetFamilyId<T>(),
        {true,
         !requires { { &T::FixedStep } -> std::same_as<Inherited>; },
         !requires { { &T::FrameStep } -> std::same_as<Inherited>; },
         !requires { { &T::LateFrameStep } -> std::same_as<Inherited>; },
         !requires { { &T::OnImmediateGui } -> std::same_as<Inherited>; }},
        GetRoleCasts<T>(std::make_index_sequence<k_roleCount>{}),
        []<std::size_t... N>(std::index_sequence<N...>) {
            return ((std::uint32_t{std::is_base_of_v<ComponentRole<N>, T>} << N) | ...);
        }(std::make_index_sequence<k_roleCount>{}),
        [](const Component& original) -> std::unique_ptr<Component> {
            if constexpr (std::is_copy_constructible_v<T>)
                return std::make_unique<T>(static_cast<const T&>(original));
            else
                return nullptr;
        }};
    return k_type;
}

} // namespace engine
