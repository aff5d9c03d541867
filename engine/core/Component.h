#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/TypeId.h"

#include <array>
#include <cstdint>
#include <memory>
#include <source_location>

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

/// What the engine knows of one class of component. It is worked out at compile time.
struct ComponentType {
    TypeId id;
    TypeId family;
    std::array<bool, k_stepHookCount> overridesHook;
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

    /// Runs the task up to its first wait. Tasks stop when the object is deactivated or the component is destroyed.
    TaskId StartTask(Task task, std::source_location where = std::source_location::current());
    /// A task that stops itself still runs up to its next wait. One that has already ended is ignored.
    void StopTask(TaskId id);
    void StopAllTasks();

    /// Takes the component off its object at once, and tears it down at the end of the frame.
    void Destroy();
    /// Takes the component off its object and tears it down. Its memory lasts until the end of the frame.
    void DestroyNow();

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
        [](const Component& original) -> std::unique_ptr<Component> {
            if constexpr (std::is_copy_constructible_v<T>)
                return std::make_unique<T>(static_cast<const T&>(original));
            else
                return nullptr;
        }};
    return k_type;
}

} // namespace engine
