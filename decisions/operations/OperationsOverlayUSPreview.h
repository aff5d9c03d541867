#pragma once

#include "library/records/OperationStates.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kestrovan {

/// What the War of Ideas panel shows for one country, worked out from the library's answer alone: the target row's
/// token, the die modifiers and their total, and which die results do what. The overlay draws it; keeping the
/// arithmetic here lets it be checked without a scene.
struct OperationsOverlayUSPreview {
    /// The token that a result row shows.
    enum class TokenKind : std::uint8_t {
        Posture,    ///< `value` is the posture.
        Aid,        ///< The display token of type 5: the roll that places aid.
        Governance, ///< `value` is the governance.
        Alignment,  ///< `value` is the alignment.
    };

    struct Modifier {
        std::string_view key;
        std::int32_t value = 0;

        bool operator==(const Modifier&) const = default;
    };

    struct Result {
        TokenKind token = TokenKind::Posture;
        std::int32_t value = 0;
        std::int32_t minDie = 0;
        std::int32_t maxDie = 0;
        bool bPrestigeBonus = false;

        bool operator==(const Result&) const = default;
    };

    static constexpr std::int32_t k_aidDisplayToken = 5;
    static constexpr std::int32_t k_lowestDie = 1;
    static constexpr std::int32_t k_highestDie = 6;
    /// A failure state at or above this shows no note.
    static constexpr std::int32_t k_failureStates = 9;

    /// The roll value of the target row (the table of the operations display).
    std::int32_t targetRollValue = 0;
    bool bMuslim = false;
    /// The country's governance has not been tested yet.
    bool bUntestedGovernance = false;
    /// Muslim countries show their modifiers and total; other countries only their posture rows.
    bool bShowTotal = false;
    std::int32_t total = 0;

    std::span<const Modifier> GetModifiers() const { return {m_modifiers.data(), m_modifierCount}; }
    std::span<const Result> GetResults() const { return {m_results.data(), m_resultCount}; }

    /// `specialFlags` 1 is the flag of a target step, whose roll takes no GWOT adjustment.
    static OperationsOverlayUSPreview Make(const GameData::PlayerWarOfIdeasState& state, std::int32_t failureState,
                                           std::int32_t specialFlags);

    /// A die modifier as it is written: "+2", "0", "-1".
    static std::string DiceModifierPrefix(std::int32_t number);

private:
    void AddModifier(std::string_view key, std::int32_t value);
    void AddResult(const Result& result);

    std::array<Modifier, 5> m_modifiers{};
    std::size_t m_modifierCount = 0;
    std::array<Result, 3> m_results{};
    std::size_t m_resultCount = 0;
};

} // namespace kestrovan
