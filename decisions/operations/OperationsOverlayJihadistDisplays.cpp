/*
 * Fills the overlay's target rows and manages the placeholder cells on the map. Most row work is
 * delegated to m_rows, which receives a fresh context on each call; the code here adds the jihad
 * buttons, the roll token, the initial test notice and the result marks. SetTargetDisplayCount
 * prepares the rows, SetTargetCountry fills one, and SetResultDie and SetSuccessResult then show
 * its outcome. A roll value encodes both the token to show and, for a jihad, whether it is a major
 * one.
 */
#include "decisions/operations/OperationsOverlayJihadist.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/countries/KestrovanCountry.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tracks/KestrovanAvailableUnitTrack.h"
#include "decisions/operations/OverlayParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/UILocalizedText.h"

#include <string>

// The rows of the panels, and the placeholder cells that recruits and travellers leave on the map.

namespace kestrovan {
namespace {

constexpr std::int32_t k_cellType = 1;
// Upper end of the roll values that MakeRollToken reads as plain governance, 1 to 4.
constexpr std::int32_t k_islamistRule = 4;

using overlay_parts::SetText;

void ShowButton(const engine::Handle<engine::Button>& button, bool bShown) {
    // Compares the button's own active flag, not its state in the hierarchy, so the right value is
    // stored even while a parent is hidden, and SetActive is skipped when nothing changes.
    if (button && button->GetObject().IsActiveSelf() != bShown)
        button->GetObject().SetActive(bShown);
}

using overlay_parts::AsToken;

} // namespace

OperationsRowsContext OperationsOverlayJihadist::GetRowsContext() {
    return {GetEngine(), m_TokenManager.Get(), GetControls().m_TemplateDisplayDice, ""};
}

void OperationsOverlayJihadist::HideResultArea(OperationsTargetDisplay& row) {
    for (const auto* part : {&row.m_RollResult, &row.m_SuccessResult, &row.m_ResultSuccessObj, &row.m_ResultFailureObj,
                             &row.m_initialTestObj, &row.m_resultInsufficentObj, &row.m_autoSuccessLabel})
        SetShown(*part, false);
}

// Shows one of the two buttons, chosen by the major jihad flag in the roll value, so the caller
// must pass the value with that flag still in it. Both start out not interactable;
// UpdateSelectionState enables them once the library offers the matching option.
void OperationsOverlayJihadist::ShowJihadButtons(OperationsTargetDisplay& row, std::int32_t rollValue) const {
    if (!IsJihadShown())
        return;
    const bool bMajor = (rollValue & RollValue::k_majorJihadFlag) != 0;
    ShowButton(row.m_ButtonMinorJihad, !bMajor);
    ShowButton(row.m_ButtonMajorJihad, bMajor);
    for (const auto* button : {&row.m_ButtonMinorJihad, &row.m_ButtonMajorJihad})
        if (*button)
            (*button)->SetInteractable(false);
}

void OperationsOverlayJihadist::SetTargetCountry(std::int32_t index, KestrovanCountry* country,
                                                 std::int32_t rollValue) {
    OperationsTargetDisplay* row = m_rows.SetTargetCountry(GetRowsContext(), index, country, rollValue);
    if (!row)
        return;
    // A null country empties the row: its result parts are hidden and no token or test notice is
    // set up.
    if (!country) {
        HideResultArea(*row);
        return;
    }
    OperationsAttemptEntry& entry = *GetEntry(index);
    ShowJihadButtons(*row, rollValue);
    // The flag has served its purpose once the buttons are chosen. Left in, a governance of 3 with
    // the flag set would miss the plain range 1 to 4 in MakeRollToken and get no governance token.
    if (IsJihadShown())
        rollValue &= ~RollValue::k_majorJihadFlag;
    bool bInitialTest = false;
    if (row->m_LocatorTargetRollToken) {
        engine::SceneObject* token = MakeRollToken(rollValue);
        // Zero means the country is untested: the entry is marked so that its governance is
        // fetched after the roll, and the row announces an initial test.
        if (rollValue == 0) {
            entry.m_bGetGoveranceAfterRoll = true;
            bInitialTest = true;
        }
        // The entry records the token, so that the token on the row can be found again from the
        // attempt. It can be null when the roll value matches no known kind.
        entry.m_TargetRollToken = token;
        overlay_parts::Place(token, row->m_LocatorTargetRollToken.Get());
    }
    // A country can need the test even when the roll value is not zero or the row has no token
    // locator, so its own state is checked too: governance 0 for a Muslim country, posture 0 for
    // others.
    bInitialTest = bInitialTest || (country->IsCountryMuslim() ? country->GetCountryGovernance() == 0
                                                               : country->GetCountryPosture() == 0);
    // A row may still show the outcome of an earlier attempt, so its die and result marks are
    // hidden until SetResultDie and SetSuccessResult bring new ones.
    for (const auto* part :
         {&row->m_RollResult, &row->m_SuccessResult, &row->m_ResultSuccessObj, &row->m_ResultFailureObj})
        SetShown(*part, false);
    SetShown(row->m_initialTestObj, bInitialTest);
    if (row->m_initialTestLabel)
        row->m_initialTestLabel->SetKeyText(country->IsCountryMuslim() ? "OPS_GovernanceTest" : "OPS_PostureTest");
}

// Decodes a roll value into a token. Values 1 to 4 are governance, a value with the posture flag
// carries the posture in its low byte (flag plus 2 gives posture 2), 0 is the untested token, and
// the rest is matched against the special tokens. Returns null without a token manager or for an
// unknown value.
engine::SceneObject* OperationsOverlayJihadist::MakeRollToken(std::int32_t rollValue) {
    if (!m_TokenManager)
        return nullptr;
    if (rollValue >= 1 && rollValue <= k_islamistRule)
        return m_TokenManager->CreateTokenGovernance(rollValue);
    if ((rollValue & RollValue::k_postureFlag) != 0)
        return m_TokenManager->CreateTokenPosture(rollValue & 0xFF);
    if (rollValue == 0)
        return m_TokenManager->CreateTokenByType(DisplayToken::k_untested, 0);
    for (std::size_t special = 0; special < DisplayToken::k_special.size(); ++special) {
        if (rollValue == RollValue::FromSpecial(special))
            return m_TokenManager->CreateTokenByType(DisplayToken::k_special[special], 0);
    }
    return nullptr;
}

void OperationsOverlayJihadist::SetSourceCountry(std::int32_t index, KestrovanCountry* country) {
    m_rows.SetSourceCountry(GetRowsContext(), index, country);
}

void OperationsOverlayJihadist::SetCell(std::int32_t index, std::int32_t instanceID, bool bFacedown) {
    m_rows.SetCell(GetRowsContext(), index, instanceID, bFacedown);
}

void OperationsOverlayJihadist::SetResultDie(std::int32_t index, std::int32_t die) {
    // The sound plays only when the rows report that the die was set, so a refused die stays
    // silent.
    if (m_rows.SetResultDie(GetRowsContext(), index, die))
        PlayDiceSound();
}

// A result of 1 shows "+" and the success mark, 0 shows "-" and the failure mark. Any other value
// still opens the result area, but with neither mark and with the icon text left as it was.
void OperationsOverlayJihadist::SetSuccessResult(std::int32_t index, std::int32_t result) {
    OperationsTargetDisplay* row = GetRow(index);
    if (!row)
        return;
    SetShown(row->m_SuccessResult, true);
    if (result == 1 || result == 0)
        SetText(row->m_TextResultIcon, result == 1 ? "+" : "-");
    SetShown(row->m_ResultSuccessObj, result == 1);
    SetShown(row->m_ResultFailureObj, result == 0);
}

void OperationsOverlayJihadist::SetTargetDisplayCount(std::int32_t count, std::int32_t warningCount) {
    // The rows are sized first, and only then is the active list read, because the loop below must
    // run over the list as it stands after this call.
    m_rows.SetTargetDisplayCount(GetRowsContext(), count);
    std::vector<OperationsTargetDisplay>* rows = m_rows.GetActive();
    if (!rows)
        return;
    for (std::size_t index = 0; index < rows->size(); ++index) {
        OperationsTargetDisplay& row = (*rows)[index];
        // A warningCount of 0 means no warning. Otherwise it is the first index to be coloured:
        // with 5 rows and a warningCount of 3, rows 3 and 4 get the warning colour and rows 0 to 2
        // the base colour.
        if (row.m_TargetBackground)
            row.m_TargetBackground->SetColor(warningCount != 0 && static_cast<std::int32_t>(index) >= warningCount
                                                 ? m_recruitBackgroundWarningColor
                                                 : m_recruitBackgroundBaseColor);
        // Both buttons are cleared first, since ShowJihadButtons does nothing outside a jihad and
        // would leave them over from an earlier display. Rows that already have a target country
        // then get theirs back from the stored roll value.
        ShowButton(row.m_ButtonMinorJihad, false);
        ShowButton(row.m_ButtonMajorJihad, false);
        const OperationsAttemptEntry* entry = GetEntry(static_cast<std::int32_t>(index));
        if (entry && entry->m_TargetCountry.Get())
            ShowJihadButtons(row, entry->m_TargetRollValue);
        HideResultArea(row);
    }
}

void OperationsOverlayJihadist::ClearOperationsAttempts(bool bSkipZero) {
    m_rows.ClearOperationsAttempts(m_TokenManager.Get(), bSkipZero);
}

void OperationsOverlayJihadist::ResetPlaceholderCells() {
    for (std::size_t row = 0; row < k_placeholderCount; ++row)
        DestroyPlaceholderCell(static_cast<std::int32_t>(row));
}

// The row indexes the array directly, so it must lie between 0 and k_placeholderCount - 1. The
// handle is cleared after the token is destroyed, which marks the slot as empty.
void OperationsOverlayJihadist::DestroyPlaceholderCell(std::int32_t row) {
    engine::Handle<engine::SceneObject>& placeholder = m_RecruitPlaceholderCells[static_cast<std::size_t>(row)];
    overlay_parts::DestroyToken(m_TokenManager.Get(), placeholder.Get());
    placeholder = nullptr;
}

void OperationsOverlayJihadist::SetPlaceholderCell(std::int32_t row, engine::SceneObject* cell,
                                                   KestrovanCountry* destination) {
    // This overwrites the slot without destroying what it held. Call DestroyPlaceholderCell first
    // if the slot is in use, or the old token can no longer be reached through the array.
    m_RecruitPlaceholderCells[static_cast<std::size_t>(row)] = cell;
    KestrovanToken* token = AsToken(cell);
    if (!token)
        return;
    token->SetTokenFacedown(true);
    // Without a destination the cell is only turned face down. With one, it takes the country's
    // travel colour and is added to that country's tokens.
    if (destination) {
        token->SetTravelColor(destination->GetTravelColorIndexDestination());
        destination->AddToken(token);
    }
}

KestrovanAvailableUnitTrack* OperationsOverlayJihadist::GetCellTrack() const {
    return m_KestrovanGame ? m_KestrovanGame->GetAvailableCellTrack().Get() : nullptr;
}

// Travel colours are reset in two places, the available cell track and the token manager. Each is
// skipped on its own when it is missing.
void OperationsOverlayJihadist::ResetTravelColors() {
    if (KestrovanAvailableUnitTrack* track = GetCellTrack())
        track->ResetAllTokenColors();
    if (m_TokenManager)
        m_TokenManager->ResetAllTravelColors();
}

// Helpers.

engine::SceneObject* OperationsOverlayJihadist::MakeDie(std::int32_t die, KestrovanAnimationLocator* locator) {
    return overlay_parts::MakeDie(GetEngine(), GetControls().m_TemplateDisplayDice, die, locator);
}

void OperationsOverlayJihadist::PlayDiceSound() {
    if (m_KestrovanGame)
        m_KestrovanGame->PlayDiceRollSound();
}

} // namespace kestrovan
