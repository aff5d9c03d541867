/*
 * Takes a component through its life: created once its object is active, switched on and off, then
 * released from its object and torn down. SetEnabled and Destroy change their own flag first, then
 * let UpdateActivation work out the active state from all the conditions together. Destroy hands
 * the released component to the destruction queue, while DestroyNow also tears it down at once.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

SceneObject& Component::GetObject() const {
    Check(m_object, "A component has no object inside its constructor. Use OnCreate.");
    return *m_object;
}

Transform& Component::GetTransform() const {
    return GetObject().GetTransform();
}

Engine& Component::GetEngine() const {
    return GetObject().GetEngine();
}

template <class Change>
bool Component::DeferDuringWalk(Change apply, std::source_location where) {
    TreeWalks& walks = GetEngine().GetTreeWalks();
    if (!walks.IsWalking())
        return false;
    // The handle is empty if the component was torn down before the walk ends, and the change is
    // then dropped.
    const auto applyToSelf = [self = Handle<Component>(*this), apply = std::move(apply)] {
        if (self)
            apply(*self);
    };
    walks.Defer(fmt::format("A component of \"{}\"", m_object->GetPath()), "be destroyed", applyToSelf, where);
    return true;
}

void Component::SetEnabled(bool bEnabled) {
    m_bEnabled = bEnabled;
    UpdateActivation();
}

TaskId Component::StartTask(Task task, std::source_location where) {
    if (m_bDestroyed || !GetObject().IsActiveInHierarchy()) {
        GetEngine().GetLog().Misuse(
            fmt::format("A task cannot start on the inactive object \"{}\". Activate it first.", m_object->GetPath()),
            where);
        return TaskId::None;
    }
    return GetEngine().m_tasks.Start(*this, std::move(task));
}

void Component::StopTask(TaskId id) {
    GetEngine().m_tasks.Stop(*this, id);
}

void Component::StopAllTasks() {
    GetEngine().m_tasks.StopAll(*this);
}

void Component::Destroy(std::source_location where) {
    if (m_bDestroyed || DeferDuringWalk([where](Component& self) { self.Destroy(where); }, where))
        return;
    // Set before any hook runs, so that a Destroy called from OnDeactivate returns at once instead
    // of releasing the component twice.
    m_bDestroyed = true;
    StopAllTasks();
    UpdateActivation();
    GetEngine().m_destruction.Add(m_object->ReleaseComponent(*this));
}

void Component::DestroyNow(std::source_location where) {
    if (!m_bDestroyed && DeferDuringWalk([where](Component& self) { self.DestroyNow(where); }, where))
        return;
    Destroy(where);
    TearDown();
}

void Component::CreateIfDue() {
    if (m_stage != Stage::New || m_bDestroyed || !m_object->IsActiveInHierarchy())
        return;
    m_stage = Stage::Creating;
    OnCreate();
    // OnCreate may have torn the component down, and TornDown must then stay.
    if (m_stage == Stage::Creating)
        m_stage = Stage::Created;
}

void Component::UpdateActivation() {
    const bool bActive = m_stage == Stage::Created && m_bEnabled && !m_bDestroyed && m_object->IsActiveInHierarchy();
    if (bActive == m_bActive)
        return;
    // Stored before the hook, so that a nested call compares with the new state.
    m_bActive = bActive;
    if (bActive) {
        GetEngine().m_steps.Add(*this);
        OnActivate();
    } else {
        GetEngine().m_steps.Remove(*this);
        OnDeactivate();
    }
}

void Component::TearDown() {
    // When a hook destroys an object that is in the middle of being deactivated, this component's turn is still to
    // come.
    UpdateActivation();
    // A second TearDown finds TornDown here and skips OnTeardown, as does a component still at
    // New.
    const Stage stage = std::exchange(m_stage, Stage::TornDown);
    if (stage == Stage::Creating || stage == Stage::Created)
        OnTeardown();
    RevokeHandles();
}

} // namespace engine
