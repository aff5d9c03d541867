#pragma once

#include "library/records/BoardValues.h"
#include "library/records/SelectionHint.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

// The fields of the operations display (event 25) and of the tests and prestige rolls that it shows (events 33 and
// 51), which pack several values into one number. The library writes them and the overlays read them with these same
// functions, so the two cannot drift apart.

namespace kestrovan {

/// What a record of the operations display does, from `operations_event` bits 0 to 7.
enum class OperationStep : std::uint8_t {
    Finish = 0, ///< The operation is over: its outcome is shown, and the display closes.
    Open = 1,
    Target = 2,
    Source = 3, ///< A source, or the reward of a Disrupt.
    Result = 4, ///< A die and its outcome in a target row.
    PlotReveal = 5,
};

namespace OperationsEvent {

inline constexpr std::int32_t k_stepMask = 0xFF;
inline constexpr std::int32_t k_bannerFlag = 0x10000; ///< Shows the side's banner with the panel.

constexpr std::int32_t Make(OperationStep step, bool bBanner = false) {
    return static_cast<std::int32_t>(step) | (bBanner ? k_bannerFlag : 0);
}

/// The step of the field, or none for a value that neither overlay knows.
constexpr std::optional<OperationStep> GetStep(std::int32_t field) {
    const auto value = static_cast<std::uint8_t>(field & k_stepMask);
    if (value > static_cast<std::uint8_t>(OperationStep::PlotReveal))
        return std::nullopt;
    return static_cast<OperationStep>(value);
}

constexpr bool HasBanner(std::int32_t field) {
    return (field & k_bannerFlag) != 0;
}

} // namespace OperationsEvent

/// The overlay that shows an operation of this code. Reserves (0xA030) belong to the side of the acting player, which
/// the record's `operations_player_index` names, so they give `EPlayer::NONE` here like every unknown code.
constexpr EPlayer GetOperationSide(std::int32_t operationsType) {
    switch (static_cast<SelectionHint>(operationsType)) {
    case SelectionHint::Recruit:
    case SelectionHint::Travel:
    case SelectionHint::Jihad:
    case SelectionHint::Plot:
    case SelectionHint::PlotToken:
    case SelectionHint::ResolvePlot:
    case SelectionHint::ScenarioSetup: return EPlayer::JIHADIST;
    case SelectionHint::WarOfIdeas:
    case SelectionHint::Deploy:
    case SelectionHint::Disrupt:
    case SelectionHint::Alert:
    case SelectionHint::Reassessment:
    case SelectionHint::TestCountry: return EPlayer::US;
    default: return EPlayer::NONE;
    }
}

/// The display tokens that a roll value can show besides the governance, alignment and posture tokens.
namespace DisplayToken {
inline constexpr std::int16_t k_untested = 39;
inline constexpr std::int16_t k_outsideEveryRow = 40; ///< A War of Ideas die that no result row holds.
/// The tokens of roll values 5, 6 and 7.
inline constexpr std::array<std::int16_t, 3> k_special = {6, 37, 38};
} // namespace DisplayToken

/// What the target row of an operation shows, from `target_country_roll_value` at a target step.
struct RollValue {
    static constexpr std::int32_t k_postureFlag = 0x100;
    static constexpr std::int32_t k_governanceAlignmentFlag = 0x200; ///< The US overlay's only.
    static constexpr std::int32_t k_recruitLabelFlag = 0x80;         ///< The label reads "REC n".
    static constexpr std::int32_t k_majorJihadFlag = 0x40;           ///< Read only during a Jihad.
    static constexpr std::int32_t k_lowBits = 0xF;

    /// One of `DisplayToken`, or 0 when the row shows a governance, an alignment, a posture or nothing.
    std::int16_t displayToken = 0;
    Governance governance = Governance::None;
    Alignment alignment = Alignment::None;
    Posture posture = Posture::None;
    std::optional<std::int32_t> recruitNumber;
    bool bMajorJihad = false;

    bool operator==(const RollValue&) const = default;

    static constexpr std::int32_t FromGovernance(Governance governance) {
        return static_cast<std::int32_t>(governance);
    }
    static constexpr std::int32_t FromPosture(Posture posture) {
        return k_postureFlag | static_cast<std::int32_t>(posture);
    }
    static constexpr std::int32_t FromGovernanceAndAlignment(Governance governance, Alignment alignment) {
        return k_governanceAlignmentFlag | static_cast<std::int32_t>(governance) << 4 |
               static_cast<std::int32_t>(alignment);
    }
    /// A roll value of 5, 6 or 7, shown by the matching `DisplayToken::k_special`.
    static constexpr std::int32_t FromSpecial(std::size_t index) { return 5 + static_cast<std::int32_t>(index); }
    static constexpr std::int32_t WithRecruitLabel(std::int32_t number) {
        return k_recruitLabelFlag | (number & k_lowBits);
    }

    /// Reads a roll value as the overlay of this operation does.
    static constexpr RollValue Read(std::int32_t value, std::int32_t operationsType) {
        RollValue roll;
        if ((value & k_recruitLabelFlag) != 0)
            roll.recruitNumber = value & k_lowBits;
        if (static_cast<SelectionHint>(operationsType) == SelectionHint::Jihad) {
            roll.bMajorJihad = (value & k_majorJihadFlag) != 0;
            value &= ~k_majorJihadFlag;
        }
        if ((value & k_governanceAlignmentFlag) != 0) {
            if (GetOperationSide(operationsType) == EPlayer::US) {
                roll.governance = ReadEnum<Governance>(value >> 4 & k_lowBits, Governance::IslamistRule);
                roll.alignment = ReadEnum<Alignment>(value & k_lowBits, Alignment::Adversary);
            }
        } else if ((value & k_postureFlag) != 0) {
            roll.posture = ReadEnum<Posture>(value & 0xFF, Posture::Hard);
        } else if (value == 0) {
            roll.displayToken = DisplayToken::k_untested;
        } else if (value <= static_cast<std::int32_t>(Governance::IslamistRule)) {
            roll.governance = static_cast<Governance>(value);
        } else if (value <= FromSpecial(DisplayToken::k_special.size() - 1)) {
            roll.displayToken = DisplayToken::k_special[static_cast<std::size_t>(value - FromSpecial(0))];
        }
        return roll;
    }

private:
    /// A value that no token shows gives none.
    template <class Enum>
    static constexpr Enum ReadEnum(std::int32_t value, Enum highest) {
        return value <= static_cast<std::int32_t>(highest) ? static_cast<Enum>(value) : Enum::None;
    }
};

/// `operations_points` of a Reserves record (0xA030).
struct ReservesValue {
    std::int32_t before = 0;
    std::int32_t after = 0;
    std::int32_t ops = 0;

    bool operator==(const ReservesValue&) const = default;

    constexpr std::int32_t Pack() const { return (before & 0xF) | (after & 0xF) << 4 | ops << 8; }

    /// The US overlay shows four bits of the operations value, the Jihadist overlay eight.
    static constexpr ReservesValue Read(std::int32_t points, EPlayer side) {
        const std::int32_t opsMask = side == EPlayer::US ? 0xF : 0xFF;
        return {points & 0xF, points >> 4 & 0xF, points >> 8 & opsMask};
    }
};

/// The plots of one country at the open step of a plot resolution (0xA074): `operations_points` holds the faces,
/// `available_cells` the count and `target_country_roll_value` which of them bring backlash.
struct PlotFaces {
    static constexpr std::size_t k_maxPlots = 15; ///< Two bits of each face fit in the 32 bits of the field.

    std::int32_t faces = 0;
    std::int32_t count = 0;
    std::int32_t backlash = 0;

    /// Plot values run from 1 to 4.
    constexpr void Add(std::int32_t face, bool bBacklash) {
        faces |= ((face - 1) & 3) << 2 * count;
        backlash |= static_cast<std::int32_t>(bBacklash) << count;
        ++count;
    }
    constexpr std::int32_t GetFace(std::int32_t index) const { return (faces >> 2 * index & 3) + 1; }
    constexpr bool HasBacklash(std::int32_t index) const { return (backlash >> index & 1) != 0; }
};

/// `countryData` of a country test (event 33).
struct CountryTestData {
    static constexpr std::int32_t k_governanceTest = 1;
    static constexpr std::int32_t k_postureTest = 2;

    std::int32_t kind = k_postureTest; ///< Any value but `k_governanceTest` is a posture test.
    std::int32_t die = 0;
    std::int32_t newValue = 0; ///< The new governance or posture.

    bool operator==(const CountryTestData&) const = default;

    constexpr bool IsGovernanceTest() const { return kind == k_governanceTest; }
    constexpr std::int32_t Pack() const { return (kind & 0xF) | (die & 0xF) << 4 | (newValue & 0xF) << 8; }
    static constexpr CountryTestData Read(std::int32_t data) { return {data & 0xF, data >> 4 & 0xF, data >> 8 & 0xF}; }
};

/// `prestigeData` and `dieRolls` of a prestige roll (event 51).
struct PrestigeRollData {
    /// A direction die below this lowers the prestige, and so does one of this value with the penalty.
    static constexpr std::int32_t k_lowerBelow = 5;

    std::int32_t before = 0;
    std::int32_t after = 0;
    std::int32_t directionDie = 0;
    std::array<std::int32_t, 2> amountDice{};

    bool operator==(const PrestigeRollData&) const = default;

    static constexpr std::int32_t GetThreshold(bool bPenalty) { return bPenalty ? k_lowerBelow + 1 : k_lowerBelow; }
    constexpr bool IsLowering(bool bPenalty) const { return directionDie < GetThreshold(bPenalty); }
    /// The lower amount die; a tie gives either.
    constexpr std::int32_t GetAmount() const { return std::min(amountDice[0], amountDice[1]); }
    /// The shift of the prestige that the dice make, before the track's ends stop it.
    constexpr std::int32_t GetShift(bool bPenalty) const { return IsLowering(bPenalty) ? -GetAmount() : GetAmount(); }

    constexpr std::int32_t PackPrestige() const { return (before & 0xF) | (after & 0xF) << 4; }
    constexpr std::int32_t PackDice() const {
        return (directionDie & 0xF) | (amountDice[0] & 0xF) << 4 | (amountDice[1] & 0xF) << 8;
    }
    static constexpr PrestigeRollData Read(std::int32_t prestigeData, std::int32_t dieRolls) {
        return {
            prestigeData & 0xF, prestigeData >> 4 & 0xF, dieRolls & 0xF, {dieRolls >> 4 & 0xF, dieRolls >> 8 & 0xF}};
    }
};

} // namespace kestrovan
