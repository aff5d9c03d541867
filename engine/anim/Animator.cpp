/*
 * Runs a state machine that drives properties of its object from curves. Activation enters a
 * state; each late frame step then shows the curves' values and takes at most one due transition.
 * Every change of state goes through SwitchTo, which queues the exit and enter calls for the
 * behaviours and lets DeliverNotices make them in order. Behaviours and applied properties can
 * call back into the animator, so the code checks its state again after them. Parameters that were
 * set override the controller's values until deactivation.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Engine.h"
#include "engine/math/Scalar.h"

#include <algorithm>

namespace engine {

namespace {

/// Goes from 0 to 1 like its argument, but starts and stops gently.
float EaseInOut(float fraction) {
    // A quarter of the way gives 0.0625 * 2.5 = 0.156, and half gives 0.5.
    return fraction * fraction * (3 - 2 * fraction);
}

} // namespace

// Only settings are copied. The current state, its behaviours and its times stay at their defaults
// until the copy is activated.
Animator::Animator(const Animator& other)
    : Component(other), m_controller(other.m_controller), m_parameters(other.m_parameters),
      m_startState(other.m_state ? other.m_state->name : other.m_startState) {}

void Animator::SetController(SharedAnimatorController controller) {
    if (controller == m_controller)
        return;
    // The swap leaves the old controller alive until its state has been left.
    std::swap(m_controller, controller);
    // The name is a view into the old controller's state, which the parameter still holds after
    // the swap.
    if (IsActiveAndEnabled())
        Start(GetStateName());
}

bool Animator::GetBool(AnimatorParameterId id, Location where) const {
    const auto parameter = AnimatorParameter::Bool(id);
    return CheckDeclared(parameter, where) && Read(parameter) != 0;
}

int Animator::GetInteger(AnimatorParameterId id, Location where) const {
    const auto parameter = AnimatorParameter::Integer(id);
    return CheckDeclared(parameter, where) ? Read(parameter) : 0;
}

void Animator::SetBool(AnimatorParameterId id, bool bValue, Location where) {
    if (const auto parameter = AnimatorParameter::Bool(id, bValue); CheckDeclared(parameter, where))
        Write(parameter);
}

void Animator::SetInteger(AnimatorParameterId id, int value, Location where) {
    if (const auto parameter = AnimatorParameter::Integer(id, value); CheckDeclared(parameter, where))
        Write(parameter);
}

void Animator::SetTrigger(AnimatorParameterId id, Location where) {
    if (const auto parameter = AnimatorCondition::IsTriggered(id).expected; CheckDeclared(parameter, where))
        Write(parameter);
}

void Animator::Play(std::string_view stateName, Location where) {
    const AnimatorState* state = m_controller ? m_controller->FindState(stateName) : nullptr;
    if (!state)
        GetEngine().GetLog().Misuse("The animator has no such state. Give it a controller that has.", where);
    else if (IsActiveAndEnabled())
        SwitchTo(state);
    else
        m_startState = stateName;
}

void Animator::OnActivate() {
    // The stored name is taken out before the start, so it serves one activation only, and a name
    // stored by a behaviour during the start is kept.
    Start(std::exchange(m_startState, {}));
}

void Animator::LateFrameStep() {
    if (!m_state)
        return;
    ShowProperties();
    // Applying a property may have deactivated the animator, which leaves no state to go on from.
    if (!m_state)
        return;
    const auto& transitions = m_controller->transitions;
    // When several transitions are due, the first in the controller's list wins.
    const auto due = std::ranges::find_if(transitions, [this](const auto& transition) { return IsDue(transition); });
    if (due != transitions.end())
        Take(*due);
}

void Animator::OnDeactivate() {
    // The parameters go first, so behaviours already read the controller's values in their exit
    // calls.
    m_parameters.clear();
    SwitchTo(nullptr);
}

bool Animator::CheckDeclared(const AnimatorParameter& parameter, Location where) const {
    // Without a controller any parameter is kept, for the controller that may come later.
    if (!m_controller || m_controller->FindParameter(parameter))
        return true;
    GetEngine().GetLog().Misuse("The animator's controller has no such parameter. Check its name and kind.", where);
    return false;
}

int Animator::Read(const AnimatorParameter& parameter) const {
    for (const AnimatorParameter& set : m_parameters) {
        if (set.IsSameAs(parameter))
            return set.value;
    }
    // The lookup is dereferenced unchecked, so the parameter must be declared. The getters make
    // sure of it through CheckDeclared, and IsDue relies on the controller to declare what its
    // conditions use.
    return m_controller ? m_controller->FindParameter(parameter)->value : 0;
}

void Animator::Write(const AnimatorParameter& parameter) {
    // Removing the old entry first keeps one entry for each parameter.
    std::erase_if(m_parameters, [&](const AnimatorParameter& set) { return set.IsSameAs(parameter); });
    m_parameters.push_back(parameter);
}

Microseconds Animator::GetTimeInState() const {
    return GetEngine().GetClock().GetNow() - m_enteredAt;
}

bool Animator::IsDue(const AnimatorTransition& transition) const {
    // An empty `from` means any state. Such a transition may re-enter the current state only if it
    // has a trigger, which Take uses up; with other conditions it would restart the state every
    // frame while they hold.
    const bool bStartsHere = transition.from.empty()
                                 ? transition.to != m_state->name ||
                                       std::ranges::any_of(transition.conditions, &AnimatorCondition::IsTrigger)
                                 : transition.from == m_state->name;
    if (!bStartsHere || (transition.bAfterStateEnd && GetTimeInState() < ToMicroseconds(m_state->duration)))
        return false;
    // A transition without conditions passes this test at once.
    return std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
        return Read(condition.expected) == condition.expected.value;
    });
}

void Animator::Take(const AnimatorTransition& transition) {
    // Triggers are used up before the switch, so one that an enter call sets again is not lost.
    // Bools and integers keep their values.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.IsTrigger())
            Write(AnimatorParameter::Trigger(condition.expected.id));
    }
    SwitchTo(m_controller->FindState(transition.to), transition.duration);
}

void Animator::Start(std::string_view stateName) {
    if (!m_controller) {
        SwitchTo(nullptr);
        return;
    }
    // The values run parallel to the controller's properties. Emptying them means that the first
    // state has nothing to blend from and shows its curves directly.
    m_values.assign(m_controller->properties.size(), {});
    const AnimatorState* named = m_controller->FindState(stateName);
    // An unknown name falls back to the first state, so a controller needs at least one.
    SwitchTo(named ? named : &m_controller->states.front());
}

void Animator::SwitchTo(const AnimatorState* state, float blendSeconds) {
    for (auto& behaviour : std::exchange(m_behaviours, {}))
        m_notices.push_back({std::move(behaviour), &StateBehaviour::OnAnimStateExit});

    m_state = state;
    if (state) {
        m_enteredAt = GetEngine().GetClock().GetNow();
        m_blendTime = ToMicroseconds(blendSeconds);
        m_bAtRest = false;
        // Blending starts from what is shown now, even halfway through another blend, so the
        // property does not jump.
        for (PropertyValue& value : m_values)
            value.blendStart = value.shown;
        // The notice shares ownership of the behaviour, which therefore lives until its call even
        // if the state is left before that.
        for (const StateBehaviourFactory& create : state->behaviours)
            m_notices.push_back({m_behaviours.emplace_back(create()), &StateBehaviour::OnAnimStateEnter});
        // The properties are shown before the notices go out, so enter calls find the object as
        // the new state begins.
        ShowProperties();
    }
    DeliverNotices();
}

void Animator::DeliverNotices() {
    // A behaviour may change the state again. The notices of that change queue up here, so the order always holds.
    if (std::exchange(m_bDelivering, true))
        return;
    // Calls may append to the queue and move its storage, hence the index and the notice moved
    // into a local.
    for (std::size_t i = 0; i < m_notices.size(); ++i) {
        const Notice notice = std::move(m_notices[i]);
        std::invoke(notice.call, *notice.behaviour, *this);
    }
    m_notices.clear();
    m_bDelivering = false;
}

float Animator::Sample(const AnimationCurve& curve, std::optional<float> blendStart) const {
    const Microseconds time = GetTimeInState();
    const Microseconds duration = ToMicroseconds(m_state->duration);
    // A loop of 2 seconds is at 1 second after 5. It needs a duration above zero for the
    // remainder; other states hold their last value.
    const Microseconds curveTime = m_state->bLoop ? time % duration : std::min(time, duration);
    const float value = curve.Evaluate(static_cast<float>(ToSeconds(curveTime)));
    // This also covers a blend time of zero, which the division below could not take.
    if (!blendStart || time >= m_blendTime)
        return value;
    return Lerp(*blendStart, value, EaseInOut(static_cast<float>(time) / static_cast<float>(m_blendTime)));
}

void Animator::ShowProperties() {
    if (m_bAtRest)
        return;
    // The flag is set before the values are applied, so the final ones are still shown once. With
    // a duration of 1 second and a blend of 1.5, rest begins at 1.5; a looping state never rests.
    m_bAtRest = !m_state->bLoop && GetTimeInState() >= std::max(m_blendTime, ToMicroseconds(m_state->duration));

    // Showing a property may deactivate the object or swap the controller.
    const SharedAnimatorController controller = m_controller;
    const AnimatorState& state = *m_state;
    // The loop stops as soon as a property's effect has changed the state. A property without a
    // curve in this state is left as it was.
    for (std::size_t i = 0; m_state == &state && i < m_values.size(); ++i) {
        const AnimatedProperty& property = controller->properties[i];
        if (const auto curve = state.curves.find(property.name); curve != state.curves.end()) {
            m_values[i].shown = Sample(curve->second, m_values[i].blendStart);
            property.apply(GetObject(), *m_values[i].shown);
        }
    }
}

} // namespace engine
