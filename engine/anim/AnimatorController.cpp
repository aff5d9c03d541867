/*
 * Looks up a controller's states and parameters by linear search, and tests a whole controller
 * before it can be shared. The constructor of SharedAnimatorController runs the checks over each
 * state and transition, which use the same lookups, and only then moves the controller into
 * constant shared storage.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Check.h"
#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

namespace {

void CheckState(const AnimatorController& controller, const AnimatorState& state, std::source_location where) {
    // The duration is tested in microseconds, so a positive one that converts to 0 is refused too.
    Check(!state.bLoop || ToMicroseconds(state.duration) > 0, "A state that loops needs a duration.", where);
    for (const auto& [property, curve] : state.curves) {
        // Exactly one, so a property that is declared twice fails here just like a missing one.
        Check(std::ranges::count(controller.properties, property, &AnimatedProperty::name) == 1,
              "A state has a curve for a property that its controller does not declare.", where);
    }
}

void CheckTransition(const AnimatorController& controller, const AnimatorTransition& transition,
                     std::source_location where) {
    Check((transition.from.empty() || controller.FindState(transition.from)) && controller.FindState(transition.to),
          "A transition names a state that its controller does not have.", where);
    for (const AnimatorCondition& condition : transition.conditions) {
        // Id and kind must both match: an IsTrue test fails if the parameter is declared as a
        // trigger. The expected value plays no part.
        Check(controller.FindParameter(condition.expected),
              "A transition tests a parameter that its controller does not declare with that kind.", where);
    }
}

} // namespace

// The pointer leads into the vector, so it holds only while `states` is unchanged. Of two states
// with one name, the first is found.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &AnimatorState::name);
    return state == states.end() ? nullptr : &*state;
}

const AnimatorParameter* AnimatorController::FindParameter(const AnimatorParameter& parameter) const {
    const auto declared = std::ranges::find_if(parameters, [&](const auto& p) { return p.IsSameAs(parameter); });
    return declared == parameters.end() ? nullptr : &*declared;
}

SharedAnimatorController::SharedAnimatorController(AnimatorController controller, std::source_location where) {
    Check(!controller.states.empty(), "A controller needs a state to start in.", where);
    for (const AnimatorState& state : controller.states)
        CheckState(controller, state, where);
    for (const AnimatorTransition& transition : controller.transitions)
        CheckTransition(controller, transition, where);
    m_controller = std::make_shared<const AnimatorController>(std::move(controller));
}

} // namespace engine
