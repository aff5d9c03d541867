#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace engine {

class Animator;

/// Code that is attached to a state. Each visit of the state has a fresh instance, which is told of the entry and then,
/// exactly once, of the exit.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnAnimStateEnter(Animator&) {}
    virtual void OnAnimStateExit(Animator&) {}
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

/// Each instance is constructed from copies of the arguments.
template <std::derived_from<StateBehaviour> T, class... Args>
StateBehaviourFactory MakeStateBehaviour(Args... args) {
    return [=] { return std::make_unique<T>(args...); };
}

} // namespace engine
