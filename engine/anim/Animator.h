#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"

#include <optional>

namespace engine {

/// Runs an AnimatorController on its object. engine/anim/README.md gives the rules.
class Animator final : public Component {
public:
    using Location = std::source_location;

    Animator() = default;
    explicit Animator(SharedAnimatorController controller) : m_controller(std::move(controller)) {}
    /// A copy has the parameters of the original and starts in the state that the original is in.
    Animator(const Animator& other);

    const SharedAnimatorController& GetController() const { return m_controller; }
    /// The parameters keep their values, and the machine goes on in the state of the same name if there is one.
    void SetController(SharedAnimatorController controller);

    bool GetBool(AnimatorParameterId id, Location where = Location::current()) const;
    int GetInteger(AnimatorParameterId id, Location where = Location::current()) const;
    void SetBool(AnimatorParameterId id, bool bValue, Location where = Location::current());
    void SetInteger(AnimatorParameterId id, int value, Location where = Location::current());
    void SetTrigger(AnimatorParameterId id, Location where = Location::current());

    /// Starts a state from its beginning, without blending. An inactive animator will start in it.
    void Play(std::string_view stateName, Location where = Location::current());

    /// Both are empty while the animator is inactive or has no controller.
    std::string_view GetStateName() const { return m_state ? m_state->name : std::string_view(); }
    std::string_view GetStateTag() const { return m_state ? m_state->tag : std::string_view(); }
    /// Whether the properties are still blending into the current state.
    bool IsInTransition() const { return m_state && GetTimeInState() < m_blendTime; }

private:
    /// A call to a behaviour that has not been made yet.
    struct Notice {
        std::shared_ptr<StateBehaviour> behaviour;
        void (StateBehaviour::*call)(Animator&);
    };

    /// What one property shows, and what it showed when the current state began.
    struct PropertyValue {
        std::optional<float> shown;
        std::optional<float> blendStart;
    };

    void OnActivate() override;
    void LateFrameStep() override;
    void OnDeactivate() override;

    bool CheckDeclared(const AnimatorParameter& parameter, Location where) const;
    int Read(const AnimatorParameter& parameter) const;
    void Write(const AnimatorParameter& parameter);

    Microseconds GetTimeInState() const;
    bool IsDue(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    void Start(std::string_view stateName);
    /// With null, only leaves the current state.
    void SwitchTo(const AnimatorState* state, float blendSeconds = 0);
    void DeliverNotices();

    float Sample(const AnimationCurve& curve, std::optional<float> blendStart) const;
    void ShowProperties();

    SharedAnimatorController m_controller;
    /// The parameters that have been set. The others have the controller's values.
    std::vector<AnimatorParameter> m_parameters;
    std::string m_startState;

    const AnimatorState* m_state = nullptr;
    Microseconds m_enteredAt = 0;
    Microseconds m_blendTime = 0;
    /// Set once the properties show the last values of the state, so that a resting animator does next to nothing.
    bool m_bAtRest = false;
    std::vector<PropertyValue> m_values;
    std::vector<std::shared_ptr<StateBehaviour>> m_behaviours;
    std::vector<Notice> m_notices;
    bool m_bDelivering = false;
};

} // namespace engine
