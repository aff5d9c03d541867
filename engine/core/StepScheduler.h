#pragma once

#include "engine/core/Component.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

/// Keeps, for each per-frame hook, the active components that override it, so that the others cost a frame nothing.
class StepScheduler {
public:
    void Add(Component& component);
    void Remove(Component& component);

    /// Calls the hook in the order of activation. A component activated meanwhile waits for the next call.
    void Run(StepHook hook);

private:
    /// A removed component leaves a hole, so that a walk in progress keeps its place.
    struct List {
        std::vector<Component*> components;
        bool bHasHoles = false;
    };

    /// A component that leaves the list of the walk in progress before its turn, and comes back in the same walk.
    struct Vacated {
        Component* component;
        std::uint32_t slot;
    };

    void Enlist(Component& component, std::size_t hook);
    void CloseHoles(std::size_t hook);
    void Call(Component& component, StepHook hook);

    std::array<List, k_stepHookCount> m_lists;
    /// The hook whose list is being walked, and the place of the walk in it.
    std::optional<std::size_t> m_walkedHook;
    std::size_t m_walkPosition = 0;
    std::vector<Vacated> m_vacated;
};

} // namespace engine
