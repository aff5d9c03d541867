#include "engine/core/StepScheduler.h"

namespace engine {
namespace {

constexpr auto k_firstFrame = static_cast<std::size_t>(StepHook::FirstFrame);

} // namespace

void StepScheduler::Add(Component& component) {
    if (!component.m_bHadFirstFrame) {
        Enlist(component, k_firstFrame);
        return;
    }
    for (std::size_t hook = 0; hook < k_stepHookCount; ++hook) {
        if (hook != k_firstFrame && component.m_type->overridesHook[hook])
            Enlist(component, hook);
    }
}

void StepScheduler::Remove(Component& component) {
    for (std::size_t hook = 0; hook < k_stepHookCount; ++hook) {
        if (const std::uint32_t slot = std::exchange(component.m_stepSlots[hook], 0)) {
            m_lists[hook].components[slot - 1] = nullptr;
            m_lists[hook].bHasHoles = true;
        }
    }
}

void StepScheduler::Run(StepHook hook) {
    const auto index = static_cast<std::size_t>(hook);
    const std::vector<Component*>& components = m_lists[index].components;
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i])
            Call(*component, hook);
    }
    CloseHoles(index);
}

void StepScheduler::Enlist(Component& component, std::size_t hook) {
    m_lists[hook].components.push_back(&component);
    component.m_stepSlots[hook] = static_cast<std::uint32_t>(m_lists[hook].components.size());
}

void StepScheduler::CloseHoles(std::size_t hook) {
    List& list = m_lists[hook];
    if (!std::exchange(list.bHasHoles, false))
        return;
    std::erase(list.components, nullptr);
    std::uint32_t slot = 0;
    for (Component* component : list.components)
        component->m_stepSlots[hook] = ++slot;
}

void StepScheduler::Call(Component& component, StepHook hook) {
    switch (hook) {
    case StepHook::FirstFrame:
        Remove(component);
        component.m_bHadFirstFrame = true;
        Add(component);
        component.OnFirstFrame();
        break;
    case StepHook::FixedStep: component.FixedStep(); break;
    case StepHook::FrameStep: component.FrameStep(); break;
    case StepHook::LateFrameStep: component.LateFrameStep(); break;
    case StepHook::ImmediateGui: component.OnImmediateGui(); break;
    }
}

} // namespace engine
