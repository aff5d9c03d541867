/*
 * Turns one War of Ideas state into rows that a display can draw, without touching a scene. Make
 * takes one of two routes: a non-Muslim country gets posture results at most, while a Muslim one
 * gets modifiers, their total and the die ranges that follow from it. Both routes append to fixed
 * arrays through AddModifier and AddResult, so the order of the calls is the order of the rows.
 */
#include "decisions/operations/OperationsOverlayUSPreview.h"

#include "library/events/PackedFields.h"

#include <string>
#include <tuple>

namespace kestrovan {
namespace {

// Failure states that leave a non-Muslim country's posture out of reach.
constexpr std::int32_t k_failureUnitedStates = 5;
constexpr std::int32_t k_failureFixedPosture = 6;
// The total below which no roll is an aid roll, and above which no roll falls short of success.
constexpr std::int32_t k_lowestAidTotal = -2;
constexpr std::int32_t k_highestAidTotal = 3;
// The roll that succeeds without modifiers.
constexpr std::int32_t k_successRoll = 5;

std::int32_t ToNumber(auto value) {
    return static_cast<std::int32_t>(value);
}

} // namespace

OperationsOverlayUSPreview OperationsOverlayUSPreview::Make(const GameData::PlayerWarOfIdeasState& state,
                                                            std::int32_t failureState, std::int32_t specialFlags) {
    OperationsOverlayUSPreview preview;
    preview.bMuslim = state.woiCountryReligion == Religion::Muslim1 || state.woiCountryReligion == Religion::Muslim2;
    if (!preview.bMuslim) {
        preview.targetRollValue = RollValue::FromPosture(state.woiCountryPosture);
        // In these two states the result list stays empty, though the target roll value is still
        // set. Otherwise the flag marks the row whose posture equals woiUsPosture.
        if (failureState != k_failureUnitedStates && failureState != k_failureFixedPosture) {
            for (const auto& [posture, minDie, maxDie] :
                 {std::tuple{Posture::Soft, 1, 4}, std::tuple{Posture::Hard, 5, 6}})
                preview.AddResult(
                    {TokenKind::Posture, ToNumber(posture), minDie, maxDie, state.woiUsPosture == posture});
        }
        return preview;
    }
    preview.targetRollValue = ToNumber(state.woiCountryGovernanceBefore);
    preview.bUntestedGovernance = state.woiCountryGovernanceBefore == Governance::None;
    preview.bShowTotal = true;
    // One value feeds both the row and the total: with flag 1 the row reads 0 and the total leaves
    // the adjustment out.
    const std::int32_t gwot = specialFlags == 1 ? 0 : state.woiGwotAdjust;
    if (state.woiShiftToGoodAdjust != 0)
        preview.AddModifier("${OPS_US_WoI_ShiftToGood}", state.woiShiftToGoodAdjust);
    preview.AddModifier("${OPS_US_WoI_GWOT}", gwot);
    preview.AddModifier("${OPS_US_WoI_Prestige}", state.woiPrestigeAdjust);
    if (state.woiAidMarkersAdjust != 0)
        preview.AddModifier("${OPS_US_WoI_Aid}", state.woiAidMarkersAdjust);
    if (state.woiAdjacentGoodCountryAdjust != 0 && state.woiAdjacentGoodCountryInstanceID != 0)
        preview.AddModifier("${OPS_US_WoI_Adjacent}", state.woiAdjacentGoodCountryAdjust);
    // The adjacent adjustment counts even where its row is not shown.
    const std::int32_t total = state.woiShiftToGoodAdjust + gwot + state.woiPrestigeAdjust + state.woiAidMarkersAdjust +
                               state.woiAdjacentGoodCountryAdjust;
    preview.total = total;
    if (state.woiAidMarkersAdjust == 0 && total >= k_lowestAidTotal && total <= k_highestAidTotal) {
        // The aid die is the one just short of success: a total of -2 gives 6 and a total of 3
        // gives 1, while -3 or 4 would ask for a 7 or a 0.
        const std::int32_t aidDie = k_successRoll - 1 - total;
        preview.AddResult({TokenKind::Aid, k_aidDisplayToken, aidDie, aidDie, false});
    }
    const Result success = state.woiCountryAlignmentBefore == Alignment::Ally
                               ? Result{TokenKind::Governance, ToNumber(state.woiCountryGovernanceBefore) - 1}
                               : Result{TokenKind::Alignment, ToNumber(Alignment::Ally)};
    // The lower end is not clamped: a total of 1 gives 4 to 6, but -2 gives 7 to 6, which no die
    // meets.
    preview.AddResult({success.token, success.value, k_successRoll - total, k_highestDie, false});
    return preview;
}

std::string OperationsOverlayUSPreview::DiceModifierPrefix(std::int32_t number) {
    return (number > 0 ? "+" : "") + std::to_string(number);
}

// The key is kept as a view, so its text must outlive the preview, as the literals passed by Make
// do. A modifier beyond the array's five places is dropped.
void OperationsOverlayUSPreview::AddModifier(std::string_view key, std::int32_t value) {
    if (m_modifierCount < m_modifiers.size())
        m_modifiers[m_modifierCount++] = {key, value};
}

void OperationsOverlayUSPreview::AddResult(const Result& result) {
    if (m_resultCount < m_results.size())
        m_results[m_resultCount++] = result;
}

} // namespace kestrovan
