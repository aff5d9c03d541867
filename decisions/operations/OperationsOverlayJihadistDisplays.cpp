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
constexpr std::int32_t k_islamistRule = 4;

void SetText(const engine::Handle<engine::RichLabel>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void ShowButton(const engine::Handle<engine::Button>& button, bool bShown) {
    if (button && button->GetObject().IsActiveSelf() != bShown)
        button->GetObject().SetActive(bShown);
}

KestrovanToken* AsToken(engine::SceneObject* object) {
    return object ? object->GetComponent<KestrovanToken>() : nullptr;
}

} // namespace

OperationsOverlayJihadist::OperationsTargetDisplay* OperationsOverlayJihadist::GetRow(std::int32_t index) {
    return m_ActiveTargetDisplays ? overlay_parts::GetAt(*m_ActiveTargetDisplays, index) : nullptr;
}

OperationsOverlayJihadist::OperationsAttemptEntry* OperationsOverlayJihadist::GetEntry(std::int32_t index) {
    return overlay_parts::GetAt(m_OperationsAttempts, index);
}

void OperationsOverlayJihadist::HideResultArea(OperationsTargetDisplay& row) {
    for (const auto* part : {&row.m_RollResult, &row.m_SuccessResult, &row.m_ResultSuccessObj, &row.m_ResultFailureObj,
                             &row.m_initialTestObj, &row.m_resultInsufficentObj, &row.m_autoSuccessLabel})
        SetShown(*part, false);
}

// The label keeps to one rule wherever it is written, so a later open step never shows a packed value.
void OperationsOverlayJihadist::SetRollLabel(OperationsTargetDisplay& row, std::int32_t rollValue) const {
    const RollValue roll = RollValue::Read(rollValue, m_protocol.m_ActiveDisplayType);
    SetText(row.m_TargetRollValue, roll.recruitNumber ? "REC " + std::to_string(*roll.recruitNumber) : "");
}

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
    OperationsAttemptEntry* entry = GetEntry(index);
    if (!entry)
        return;
    entry->m_TargetCountry = country;
    entry->m_TargetRollValue = rollValue;
    overlay_parts::DestroyToken(m_TokenManager.Get(), entry->m_TargetRollToken.Get());
    entry->m_TargetRollToken = nullptr;
    OperationsTargetDisplay* row = GetRow(index);
    if (!row)
        return;
    if (!country) {
        SetText(row->m_TargetCountryName, "");
        SetText(row->m_TargetRollValue, "");
        SetShown(row->m_TargetRoll, false);
        HideResultArea(*row);
        return;
    }
    SetText(row->m_TargetCountryName, overlay_parts::GetCountryName(GetEngine(), country));
    SetShown(row->m_TargetRoll, true);
    SetRollLabel(*row, rollValue);
    ShowJihadButtons(*row, rollValue);
    if (IsJihadShown())
        rollValue &= ~RollValue::k_majorJihadFlag;
    bool bInitialTest = false;
    if (row->m_LocatorTargetRollToken) {
        engine::SceneObject* token = MakeRollToken(rollValue);
        if (rollValue == 0) {
            entry->m_bGetGoveranceAfterRoll = true;
            bInitialTest = true;
        }
        entry->m_TargetRollToken = token;
        overlay_parts::Place(token, row->m_LocatorTargetRollToken.Get());
    }
    bInitialTest = bInitialTest || (country->IsCountryMuslim() ? country->GetCountryGovernance() == 0
                                                               : country->GetCountryPosture() == 0);
    for (const auto* part :
         {&row->m_RollResult, &row->m_SuccessResult, &row->m_ResultSuccessObj, &row->m_ResultFailureObj})
        SetShown(*part, false);
    SetShown(row->m_initialTestObj, bInitialTest);
    if (row->m_initialTestLabel)
        row->m_initialTestLabel->SetKeyText(country->IsCountryMuslim() ? "OPS_GovernanceTest" : "OPS_PostureTest");
}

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
    OperationsAttemptEntry* entry = GetEntry(index);
    if (!entry)
        return;
    entry->m_SourceCountry = country;
    if (OperationsTargetDisplay* row = GetRow(index))
        SetText(row->m_SourceCountryName, overlay_parts::GetCountryName(GetEngine(), country));
}

void OperationsOverlayJihadist::SetCell(std::int32_t index, std::int32_t instanceID, bool bFacedown) {
    OperationsAttemptEntry* entry = GetEntry(index);
    if (!entry)
        return;
    overlay_parts::DestroyToken(m_TokenManager.Get(), entry->m_CellToken.Get());
    entry->m_CellToken = nullptr;
    OperationsTargetDisplay* row = GetRow(index);
    if (!row)
        return;
    engine::SceneObject* cell = !m_TokenManager   ? nullptr
                                : instanceID != 0 ? m_TokenManager->CreateTemporaryTokenFromInstanceID(instanceID)
                                                  : m_TokenManager->CreateTokenByType(k_cellType, 0);
    entry->m_CellToken = cell;
    if (!cell) {
        SetShown(row->m_DisplayCell, false);
        return;
    }
    if (KestrovanToken* token = AsToken(cell))
        token->SetTokenFacedown(bFacedown);
    SetShown(row->m_DisplayCell, true);
    overlay_parts::Place(cell, row->m_LocatorCellToken.Get());
}

void OperationsOverlayJihadist::SetResultDie(std::int32_t index, std::int32_t die) {
    OperationsAttemptEntry* entry = GetEntry(index);
    if (!entry)
        return;
    if (entry->m_ResultDieToken)
        entry->m_ResultDieToken->Destroy();
    entry->m_ResultDieToken = nullptr;
    OperationsTargetDisplay* row = GetRow(index);
    if (!row)
        return;
    engine::SceneObject* copy = die >= 1 ? MakeDie(die, row->m_LocatorDieRollToken.Get()) : nullptr;
    SetShown(row->m_RollResult, copy != nullptr);
    if (!copy)
        return;
    entry->m_ResultDieToken = copy;
    PlayDiceSound();
}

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
    if (!m_ActiveTargetDisplays)
        return;
    for (std::size_t index = 0; index < m_ActiveTargetDisplays->size(); ++index) {
        OperationsTargetDisplay& row = (*m_ActiveTargetDisplays)[index];
        const auto number = static_cast<std::int32_t>(index);
        SetShown(row.m_TargetRoot, number < count);
        if (row.m_TargetBackground)
            row.m_TargetBackground->SetColor(warningCount != 0 && number >= warningCount
                                                 ? m_recruitBackgroundWarningColor
                                                 : m_recruitBackgroundBaseColor);
        ShowButton(row.m_ButtonMinorJihad, false);
        ShowButton(row.m_ButtonMajorJihad, false);
        SetShown(row.m_RemoveButton, false);
        const OperationsAttemptEntry* entry =
            index < m_OperationsAttempts.size() ? &m_OperationsAttempts[index] : nullptr;
        SetText(row.m_SourceCountryName,
                overlay_parts::GetCountryName(GetEngine(), entry ? entry->m_SourceCountry.Get() : nullptr));
        const KestrovanCountry* country = entry ? entry->m_TargetCountry.Get() : nullptr;
        SetText(row.m_TargetCountryName, overlay_parts::GetCountryName(GetEngine(), country));
        SetShown(row.m_TargetRoll, country != nullptr);
        if (country) {
            SetRollLabel(row, entry->m_TargetRollValue);
            ShowJihadButtons(row, entry->m_TargetRollValue);
        } else {
            SetText(row.m_TargetRollValue, "");
        }
        HideResultArea(row);
        if (!entry || !entry->m_CellToken)
            SetShown(row.m_DisplayCell, false);
    }
}

void OperationsOverlayJihadist::ClearOperationsAttempts(bool bSkipZero) {
    for (std::size_t index = bSkipZero ? 1 : 0; index < m_OperationsAttempts.size(); ++index) {
        OperationsAttemptEntry& entry = m_OperationsAttempts[index];
        entry.m_SourceCountry = nullptr;
        entry.m_TargetCountry = nullptr;
        entry.m_TargetRollValue = 0;
        entry.m_bGetGoveranceAfterRoll = false;
        overlay_parts::DestroyToken(m_TokenManager.Get(), entry.m_CellToken.Get());
        overlay_parts::DestroyToken(m_TokenManager.Get(), entry.m_TargetRollToken.Get());
        if (entry.m_ResultDieToken)
            entry.m_ResultDieToken->Destroy();
        entry.m_CellToken = nullptr;
        entry.m_TargetRollToken = nullptr;
        entry.m_ResultDieToken = nullptr;
    }
}

void OperationsOverlayJihadist::ResetPlaceholderCells() {
    for (std::size_t row = 0; row < k_placeholderCount; ++row)
        DestroyPlaceholderCell(static_cast<std::int32_t>(row));
}

void OperationsOverlayJihadist::DestroyPlaceholderCell(std::int32_t row) {
    engine::Handle<engine::SceneObject>& placeholder = m_RecruitPlaceholderCells[static_cast<std::size_t>(row)];
    overlay_parts::DestroyToken(m_TokenManager.Get(), placeholder.Get());
    placeholder = nullptr;
}

void OperationsOverlayJihadist::SetPlaceholderCell(std::int32_t row, engine::SceneObject* cell,
                                                   KestrovanCountry* destination) {
    m_RecruitPlaceholderCells[static_cast<std::size_t>(row)] = cell;
    KestrovanToken* token = AsToken(cell);
    if (!token)
        return;
    token->SetTokenFacedown(true);
    if (destination) {
        token->SetTravelColor(destination->GetTravelColorIndexDestination());
        destination->AddToken(token);
    }
}

KestrovanAvailableUnitTrack* OperationsOverlayJihadist::GetCellTrack() const {
    return m_KestrovanGame ? m_KestrovanGame->GetAvailableCellTrack().Get() : nullptr;
}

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
