/*
 * Keeps one list of components per step hook and calls them in order, while components may come
 * and go during the walk. A component's slot is its list index plus one, and 0 means not listed.
 * Removal only leaves a null, and Run closes the gaps once its walk is over.
 */
#include "engine/core/StepScheduler.h"

#include <algorithm>

namespace engine {
namespace {

constexpr auto k_firstFrame = static_cast<std::size_t>(StepHook::FirstFrame);

} // namespace

void StepScheduler::Add(Component& component) {
    // Until its first frame a component is in the first-frame list alone, so no other step hook
    // reaches it earlier.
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
            // Only a component whose turn is still ahead is remembered: with the walk at index 2,
            // slot 5 (index 4) qualifies and slot 3 does not.
            if (m_walkedHook == hook && slot - 1 > m_walkPosition)
                m_vacated.push_back({&component, slot});
        }
    }
}

void StepScheduler::Run(StepHook hook) {
    const auto index = static_cast<std::size_t>(hook);
    const std::vector<Component*>& components = m_lists[index].components;
    m_walkedHook = index;
    // The count is fixed at the start, so components appended during the walk wait. Indexing stays
    // valid when an append reallocates the vector.
    for (std::size_t count = components.size(); m_walkPosition < count; ++m_walkPosition) {
        if (Component* component = components[m_walkPosition])
            Call(*component, hook);
    }
    m_walkedHook.reset();
    m_walkPosition = 0;
    m_vacated.clear();
    CloseHoles(index);
}

void StepScheduler::Enlist(Component& component, std::size_t hook) {
    // One that is switched off and on again before its turn keeps its turn: it steps once in the walk, not never.
    if (m_walkedHook == hook) {
        const auto vacated = std::ranges::find(m_vacated, &component, &Vacated::component);
        if (vacated != m_vacated.end()) {
            const std::uint32_t slot = vacated->slot;
            m_vacated.erase(vacated);
            if (!m_lists[hook].components[slot - 1]) {
                m_lists[hook].components[slot - 1] = &component;
                component.m_stepSlots[hook] = slot;
                return;
            }
        }
    }
    m_lists[hook].components.push_back(&component);
    component.m_stepSlots[hook] = static_cast<std::uint32_t>(m_lists[hook].components.size());
}

void StepScheduler::CloseHoles(std::size_t hook) {
    List& list = m_lists[hook];
    if (!std::exchange(list.bHasHoles, false))
        return;
    std::erase(list.components, nullptr);
    std::uint32_t slot = 0;
    // Closing a gap shifts later components: A, null, C becomes A in slot 1 and C in slot 2.
    for (Component* component : list.components)
        component->m_stepSlots[hook] = ++slot;
}

void StepScheduler::Call(Component& component, StepHook hook) {
    switch (hook) {
    case StepHook::FirstFrame:
        // The flag must be set before Add, or Add would list the component for a first frame
        // again. Listing precedes the hook, so a removal made inside it finds the slots.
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
