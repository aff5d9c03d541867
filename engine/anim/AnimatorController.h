#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/StateBehaviour.h"

#include <map>
#include <source_location>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

/// A number that states animate, such as an opacity or an offset.
struct AnimatedProperty {
    std::string name;
    /// Shows a value on the animator's object or below it.
    std::function<void(SceneObject&, float)> apply;
};

/// One state of a state machine, with what it shows.
struct AnimatorState {
    std::string name;
    std::string tag;
    /// The seconds after which the state has ended, and its curves stop or start over.
    float duration = 0;
    bool bLoop = false;
    /// By the name of their property. A property that has no curve here keeps its value.
    std::map<std::string, AnimationCurve> curves;
    std::vector<StateBehaviourFactory> behaviours;
};

/// A change of state that happens once all its conditions hold.
struct AnimatorTransition {
    /// Left empty, the transition starts from any state; from `to` itself only by a trigger.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    /// Whether it also waits for the end of the state that it leaves.
    bool bAfterStateEnd = false;
    /// The seconds over which the properties blend into the curves of the new state.
    float duration = 0;
};

/// The design of a state machine. It never changes, so any number of animators share one.
struct AnimatorController {
    /// With the values that they start from.
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatedProperty> properties;
    /// The first is where the machine starts.
    std::vector<AnimatorState> states;
    /// Of those that are due, the first is taken.
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(const AnimatorParameter& parameter) const;
};

/// A controller that has been checked and can be given to animators. It may be empty.
class SharedAnimatorController {
public:
    SharedAnimatorController() = default;
    /// Ends the program when the controller names a state, a property or a parameter that it does not have.
    explicit SharedAnimatorController(AnimatorController controller,
                                      std::source_location where = std::source_location::current());

    explicit operator bool() const { return m_controller != nullptr; }
    const AnimatorController* operator->() const { return m_controller.get(); }
    bool operator==(const SharedAnimatorController&) const = default;

private:
    std::shared_ptr<const AnimatorController> m_controller;
};

} // namespace engine
