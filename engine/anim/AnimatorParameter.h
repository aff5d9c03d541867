#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace engine {

/// The hash of a parameter's name. A name converts to it, and a caller that asks every frame can keep it.
class AnimatorParameterId {
public:
    constexpr AnimatorParameterId() = default;

    template <std::convertible_to<std::string_view> Name>
    constexpr AnimatorParameterId(const Name& name) {
        for (const char byte : std::string_view(name))
            m_hash = (m_hash ^ static_cast<unsigned char>(byte)) * k_fnvPrime;
    }

    constexpr bool operator==(const AnimatorParameterId&) const = default;

private:
    static constexpr std::uint64_t k_fnvOffsetBasis = 0xCBF29CE484222325;
    static constexpr std::uint64_t k_fnvPrime = 0x100000001B3;

    std::uint64_t m_hash = k_fnvOffsetBasis;
};

/// A value through which code steers a state machine.
struct AnimatorParameter {
    /// A trigger is a boolean that the transition which tests it clears.
    enum class Kind { Bool, Integer, Trigger };

    AnimatorParameterId id;
    Kind kind = Kind::Bool;
    int value = 0;

    static constexpr AnimatorParameter Bool(AnimatorParameterId id, bool bValue = false) {
        return {id, Kind::Bool, bValue};
    }
    static constexpr AnimatorParameter Integer(AnimatorParameterId id, int value = 0) {
        return {id, Kind::Integer, value};
    }
    static constexpr AnimatorParameter Trigger(AnimatorParameterId id) { return {id, Kind::Trigger}; }

    /// Whether the two are the same parameter, whatever their values.
    constexpr bool IsSameAs(const AnimatorParameter& other) const { return id == other.id && kind == other.kind; }
};

/// A test that holds while a parameter has the expected value.
struct AnimatorCondition {
    AnimatorParameter expected;

    static constexpr AnimatorCondition IsTrue(AnimatorParameterId id) { return {AnimatorParameter::Bool(id, true)}; }
    static constexpr AnimatorCondition IsFalse(AnimatorParameterId id) { return {AnimatorParameter::Bool(id, false)}; }
    static constexpr AnimatorCondition Equals(AnimatorParameterId id, int value) {
        return {AnimatorParameter::Integer(id, value)};
    }
    static constexpr AnimatorCondition IsTriggered(AnimatorParameterId id) {
        return {{id, AnimatorParameter::Kind::Trigger, true}};
    }

    constexpr bool IsTrigger() const { return expected.kind == AnimatorParameter::Kind::Trigger; }
};

} // namespace engine
