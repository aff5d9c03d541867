/*
 * Fills the panel rows of the US operations overlay with targets, modifiers, results, dice and
 * governance tests. Selecting a War of Ideas target asks the library for the player's state,
 * clears the old rows, builds a preview from the state and writes it row by row; a rolled die is
 * later matched against the ranges stored in those rows. The modifier and result counters give the
 * next free row, so the clear methods must run before a new set is added. The active row pointers
 * pick the panel in use and may be null. Result tokens and dice are handed to m_protocol, through
 * which ClearResultDisplays destroys them.
 */
#include "decisions/operations/OperationsOverlayUS.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/trays/TrayToggle.h"
#include "decisions/operations/OverlayParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimateObject.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/UILocalizedText.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

#include <string>

// The rows of the panels: what a target, a modifier or a result row shows, and the War of Ideas preview.

namespace kestrovan {
namespace {

using Preview = OperationsOverlayUSPreview;

using overlay_parts::SetText;

void HideLocatorObject(const engine::Handle<KestrovanAnimationLocator>& locator) {
    if (locator && locator->GetObject().IsActiveSelf())
        locator->GetObject().SetActive(false);
}

} // namespace

// Callers treat null as no such row, so an index has to be tested through the result.
OperationsOverlayUS::OperationsTargetDisplay* OperationsOverlayUS::GetRow(std::vector<OperationsTargetDisplay>& rows,
                                                                          std::int32_t index) {
    return overlay_parts::GetAt(rows, index);
}

// Built anew for each call, so the troop track label follows the operation showing at that moment;
// it is empty for all but Deploy.
OperationsRowsContext OperationsOverlayUS::GetRowsContext() {
    return {GetEngine(), m_TokenManager.Get(), GetControls().m_TemplateDisplayDice,
            IsShowing(SelectionHint::Deploy) ? overlay_parts::Localize(GetEngine(), "${Key_TroopTrack}") : ""};
}

// m_rows fills the row itself; this adds the roll token, and only when there is a country and a
// locator to hold it.
void OperationsOverlayUS::SetTargetCountry(std::int32_t index, KestrovanCountry* country, std::int32_t rollValue) {
    OperationsTargetDisplay* row = m_rows.SetTargetCountry(GetRowsContext(), index, country, rollValue);
    if (!row || !country || !row->m_LocatorTargetRollToken)
        return;
    engine::SceneObject* token = MakeRollToken(rollValue, row->m_LocatorTargetRollToken.Get());
    // A roll that yields no token shows as untested. That includes a governance and alignment roll
    // without an alignment: its governance token is already placed, and the untested one stands in
    // for the alignment.
    if (!token && m_TokenManager)
        token = m_TokenManager->CreateTokenByType(DisplayToken::k_untested, 0);
    // The entry records this token, while the governance token beside it is kept by the protocol.
    GetEntry(index)->m_TargetRollToken = token;
    overlay_parts::Place(token, row->m_LocatorTargetRollToken.Get());
}

// Returns at most one token, which the caller places. The first match wins: the governance and
// alignment pair, then a display token, then governance, then posture. A roll with both a display
// token and a posture thus shows only the display token. The locator is used only for the extra
// governance token of the pair.
engine::SceneObject* OperationsOverlayUS::MakeRollToken(std::int32_t rollValue, KestrovanAnimationLocator* locator) {
    if (!m_TokenManager)
        return nullptr;
    const RollValue roll = RollValue::Read(rollValue, static_cast<std::int32_t>(SelectionHint::WarOfIdeas));
    // The flag is tested on the raw value, before the decoded fields, because such a roll carries
    // two results and needs two tokens.
    if ((rollValue & RollValue::k_governanceAlignmentFlag) != 0) {
        // The governance goes beside the alignment, and is cleared with the result rows.
        if (roll.governance != Governance::None)
            m_protocol.PlaceKept(m_TokenManager->CreateTokenGovernance(static_cast<std::int32_t>(roll.governance)),
                                 locator);
        return roll.alignment != Alignment::None
                   ? m_TokenManager->CreateTokenAlignment(static_cast<std::int32_t>(roll.alignment))
                   : nullptr;
    }
    if (roll.displayToken != 0)
        return m_TokenManager->CreateTokenByType(roll.displayToken, 0);
    if (roll.governance != Governance::None)
        return m_TokenManager->CreateTokenGovernance(static_cast<std::int32_t>(roll.governance));
    if (roll.posture != Posture::None)
        return m_TokenManager->CreateTokenPosture(static_cast<std::int32_t>(roll.posture));
    return nullptr;
}

void OperationsOverlayUS::SetSourceCountry(std::int32_t index, KestrovanCountry* country) {
    m_rows.SetSourceCountry(GetRowsContext(), index, country);
}

// m_rows takes the flip flag the other way round, hence the negation. SelectAlertTarget passes
// false for a facedown plot, and m_rows then receives true.
void OperationsOverlayUS::SetCell(std::int32_t index, std::int32_t instanceID, bool bFlipCell,
                                  bool bSetBacklashVisible) {
    // Without a token the row shows no cell: only the Jihadist overlay's rows make a new one.
    if (instanceID == 0)
        m_rows.RemoveCell(GetRowsContext(), index);
    else
        m_rows.SetCell(GetRowsContext(), index, instanceID, !bFlipCell, bSetBacklashVisible);
}

void OperationsOverlayUS::SetTargetDisplayCount(std::int32_t count) {
    m_rows.SetTargetDisplayCount(GetRowsContext(), count);
}

// Modifiers beyond the last row are dropped: with 3 rows and a count of 3, a fourth call changes
// nothing. No active panel has the same effect.
void OperationsOverlayUS::AddModifierDisplay(std::string_view key, std::int32_t value) {
    if (!m_ActiveModifierDisplays || m_ModifierDisplayCount < 0 ||
        static_cast<std::size_t>(m_ModifierDisplayCount) >= m_ActiveModifierDisplays->size())
        return;
    OperationsModifierDisplay& row = (*m_ActiveModifierDisplays)[static_cast<std::size_t>(m_ModifierDisplayCount++)];
    SetShown(row.m_ModifierRoot, true);
    SetText(row.m_ModifierLabel, overlay_parts::Localize(GetEngine(), key));
    SetText(row.m_ModifierValue, Preview::DiceModifierPrefix(value));
}

// Stores the die range along with the visuals, since SetResultDie later finds the winning row by
// that range.
void OperationsOverlayUS::AddResultDisplay(engine::SceneObject* token, std::int32_t minDie, std::int32_t maxDie,
                                           bool bPrestigeBonus, std::int32_t forceUseIndex) {
    const auto keep = [this](engine::SceneObject* object) { m_protocol.PlaceKept(object, nullptr); };
    if (!m_ActiveResultDisplays || m_ResultDisplayCount < 0 ||
        static_cast<std::size_t>(m_ResultDisplayCount) >= m_ActiveResultDisplays->size()) {
        // A token that finds no row is not lost in the scene: the next clear destroys it.
        keep(token);
        return;
    }
    const std::int32_t count = m_ResultDisplayCount++;
    // An index outside the rows, such as the -1 from ShowPreview, means the next free row. The
    // counter moves on in both cases, and a full panel turns a forced row away too.
    const bool bForced = forceUseIndex >= 0 && static_cast<std::size_t>(forceUseIndex) < m_ActiveResultDisplays->size();
    OperationsResultDisplay& row = (*m_ActiveResultDisplays)[static_cast<std::size_t>(bForced ? forceUseIndex : count)];
    row.m_minDieRoll = minDie;
    row.m_maxDieRoll = maxDie;
    SetShown(row.m_ResultRoot, true);
    SetShown(row.m_ResultPrestigeBonus, bPrestigeBonus);
    m_protocol.PlaceKept(token, row.m_ResultTokenLocator.Get());
    if (!row.m_ResultDiceLocator)
        return;
    // One die is made for each face in the range, both ends included: 2 to 4 asks for three dice.
    // A negative minimum starts at 0, and a maximum below the start makes none.
    for (std::int32_t die = std::max(minDie, 0); die <= maxDie; ++die)
        MakeDie(die, row.m_ResultDiceLocator.Get());
}

void OperationsOverlayUS::AddTroopDisplay(engine::SceneObject* token) {
    if (!m_ActiveResultDisplays || m_ActiveResultDisplays->empty()) {
        m_protocol.PlaceKept(token, nullptr);
        return;
    }
    // All troop tokens share the first row, so the count is raised to 1 and not increased: three
    // tokens still leave it at 1. A result added later then goes to row 1 and not over the troops.
    m_ResultDisplayCount = std::max(m_ResultDisplayCount, 1);
    OperationsResultDisplay& row = m_ActiveResultDisplays->front();
    SetShown(row.m_ResultRoot, true);
    m_protocol.PlaceKept(token, row.m_ResultTokenLocator.Get());
}

// Shows the rolled die beside the result row whose range holds it, and lights that row. It needs
// the rows filled first, as only rows up to the current count are searched.
void OperationsOverlayUS::SetResultDie(std::int32_t index, std::int32_t die) {
    if (!m_ActiveResultDisplays || m_ActiveResultDisplays->empty())
        return;
    OperationsTargetDisplay* target = GetRow(index);
    const std::vector<engine::ObjectTemplate>& dice = GetControls().m_TemplateDisplayDice;
    // The die indexes the templates directly, and slot 0 is never a roll: with 7 templates, 1 to 6
    // pass, while 0 and 7 hide the roll result. Testing for less than 1 first keeps a negative die
    // from becoming a huge index.
    if (die < 1 || static_cast<std::size_t>(die) >= dice.size() || !dice[static_cast<std::size_t>(die)]) {
        if (target)
            SetShown(target->m_RollResult, false);
        return;
    }
    OperationsResultDisplay* found = nullptr;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number of rows.
    const auto rows = std::min<std::size_t>(static_cast<std::size_t>(std::max(m_ResultDisplayCount, 0)),
                                            m_ActiveResultDisplays->size());
    for (std::size_t row = 0; row < rows && !found; ++row) {
        OperationsResultDisplay& result = (*m_ActiveResultDisplays)[row];
        // Both ends count, and the first matching row wins. With rows 1 to 2, 3 to 4 and 5 to 6, a
        // 4 lands in the second.
        if (result.m_minDieRoll <= die && die <= result.m_maxDieRoll)
            found = &result;
    }
    constexpr std::size_t k_outsideRow = 2;
    if (!found) {
        // A die that no row holds goes beside the token of no result, in row 2 where the panel has one.
        if (m_ActiveResultDisplays->size() <= k_outsideRow) {
            if (target)
                SetShown(target->m_RollResult, false);
            return;
        }
        // The range 0 to 0 cannot catch a later die, because dice below 1 have already returned
        // above.
        AddResultDisplay(m_TokenManager ? m_TokenManager->CreateTokenByType(DisplayToken::k_outsideEveryRow, 0)
                                        : nullptr,
                         0, 0, false, static_cast<std::int32_t>(k_outsideRow));
        found = &(*m_ActiveResultDisplays)[k_outsideRow];
    }
    if (target)
        SetShown(target->m_RollResult, true);
    // ClearResultDisplays switches this locator off, so it has to be activated again for the die
    // to be seen.
    if (found->m_RolledDiceLocator)
        found->m_RolledDiceLocator->GetObject().SetActive(true);
    MakeDie(die, found->m_RolledDiceLocator.Get());
    if (m_KestrovanGame)
        m_KestrovanGame->PlayDiceRollSound();
    SetShown(found->m_RolledResultGlow, true);
}

void OperationsOverlayUS::ClearOperationsAttempts() {
    m_rows.ClearOperationsAttempts(m_TokenManager.Get());
}

// Resetting the count makes the next AddModifierDisplay start again at the first row.
void OperationsOverlayUS::ClearModifierDisplays() {
    for (const OperationsModifierDisplay& row : m_WarOfIdeasModifierDisplays)
        SetShown(row.m_ModifierRoot, false);
    m_ModifierDisplayCount = 0;
}

void OperationsOverlayUS::ClearResultDisplays() {
    m_protocol.DestroyResultDisplayTokens(m_TokenManager.Get());
    // All three panels are cleared, not just the active one, so nothing stays behind when the
    // operation changes. The list holds pointers, so the loop changes the members themselves and
    // not copies.
    for (auto* rows : {&m_WarOfIdeasResultDisplays, &m_DeployTroopDisplays, &m_DisruptRewardDisplays}) {
        for (OperationsResultDisplay& row : *rows) {
            // Ranges left from an earlier operation would catch a later die.
            row.m_minDieRoll = OperationsResultDisplay::k_noDie;
            row.m_maxDieRoll = OperationsResultDisplay::k_noDie;
            // The ranges are reset before this test, so that even a row without a root cannot
            // match a die.
            if (!row.m_ResultRoot)
                continue;
            SetShown(row.m_ResultRoot, false);
            SetShown(row.m_ResultPrestigeBonus, false);
            SetShown(row.m_RolledResultGlow, false);
            HideLocatorObject(row.m_RolledDiceLocator);
        }
    }
    m_bDisruptTroopsPlaced = false;
    m_ResultDisplayCount = 0;
}

void OperationsOverlayUS::ClearGovernanceDisplays() {
    for (OperationsGovernanceTestDisplay* display : {&m_WarOfIdeasGovernanceDisplay, &m_DeployGovernanceDisplay}) {
        SetShown(display->m_GovernanceRoot, false);
        // Both tokens are destroyed before their handles are dropped; the other way round, nothing
        // would be left to destroy them by.
        overlay_parts::DestroyToken(m_TokenManager.Get(), display->m_ResultToken.Get());
        overlay_parts::DestroyToken(m_TokenManager.Get(), display->m_DieToken.Get());
        display->m_ResultToken = nullptr;
        display->m_DieToken = nullptr;
        SetShown(display->m_NewPrestigeBanner, false);
    }
}

// The War of Ideas preview.

void OperationsOverlayUS::SelectWarOfIdeasTarget(KestrovanCountry* target_country, bool bPredictive, bool bNeedReserves,
                                                 std::int32_t specialFlags) {
    // No target, no library and no state from the library all end in the same empty optional, and
    // the library is asked only when both others exist.
    auto* library = GetEngine().GetServices().Find<KestrovanLib>();
    const std::optional<GameData::PlayerWarOfIdeasState> state =
        target_country && library
            ? library->GetGamePlayerWarOfIdeasState(m_ActivePlayerIndex, target_country->GetCountryInstanceID())
            : std::nullopt;
    // Without a state the whole panel is emptied, and the buttons are updated last, against the
    // cleared target.
    if (!state) {
        SetTargetCountry(0, nullptr, 0);
        ClearModifierDisplays();
        ClearResultDisplays();
        ClearGovernanceDisplays();
        UpdateSelectionState(true);
        SetShown(m_WarOfIdeasInvalidCountryObject, false);
        SetShown(m_WarOfIdeasTotalModifier, false);
        return;
    }
    // The library pointer needs no test here: a state can only have come from it.
    const std::int32_t failure =
        library->GetGameWarOfIdeasFailureState(m_ActivePlayerIndex, target_country->GetCountryInstanceID());
    ClearModifierDisplays();
    ClearResultDisplays();
    ClearGovernanceDisplays();
    // Only a prediction changes the reserves marker and opens the tray; otherwise both stay as
    // they are.
    if (bPredictive) {
        SetShown(GetControls().m_UsedReservesObject, bNeedReserves);
        OpenTray();
    }
    if (m_WarOfIdeasInvalidCountryObject && m_WarOfIdeasInvalidCountryText) {
        // Failure 0 and codes past the end of the table give no note, so the lookup below stays in
        // range. When reserves are needed the note is left out, as the reserves marker is shown
        // instead.
        const bool bNote = bPredictive && !bNeedReserves && failure >= 1 &&
                           failure < static_cast<std::int32_t>(s_warOfIdeasFailureStates.size());
        if (bNote)
            m_WarOfIdeasInvalidCountryText->SetKeyText(s_warOfIdeasFailureStates[static_cast<std::size_t>(failure)]);
        SetShown(m_WarOfIdeasInvalidCountryObject, bNote);
    }
    // The rows must be clear by now, because the preview appends from the current counts.
    ShowPreview(*target_country, Preview::Make(*state, failure, specialFlags));
    // Comes after the preview because the War of Ideas buttons judge the country held in entry 0,
    // which the preview has just been given.
    UpdateSelectionState(true);
}

// Writes the target first, then the modifiers and results in the preview's order, so that order
// decides which row each one gets.
void OperationsOverlayUS::ShowPreview(KestrovanCountry& country, const Preview& preview) {
    SetTargetCountry(0, &country, preview.targetRollValue);
    SetShown(m_WarOfIdeasUntestedGovernanceObject, preview.bUntestedGovernance);
    SetShown(m_WarOfIdeasTotalModifier, preview.bShowTotal);
    for (const Preview::Modifier& modifier : preview.GetModifiers())
        AddModifierDisplay(modifier.key, modifier.value);
    if (preview.bShowTotal)
        SetText(m_WarOfIdeasTotalModifierText, Preview::DiceModifierPrefix(preview.total));
    // A null token still takes a row, with its range and dice, so the rolled die can find it.
    for (const Preview::Result& result : preview.GetResults())
        AddResultDisplay(MakePreviewToken(result), result.minDie, result.maxDie, result.bPrestigeBonus, -1);
}

// The kind decides how the value is read: for Aid it is a token type, for the others a value of
// that kind. An unlisted kind falls through to null.
engine::SceneObject* OperationsOverlayUS::MakePreviewToken(const Preview::Result& result) {
    if (!m_TokenManager)
        return nullptr;
    switch (result.token) {
    case Preview::TokenKind::Posture: return m_TokenManager->CreateTokenPosture(result.value);
    case Preview::TokenKind::Aid: return m_TokenManager->CreateTokenByType(result.value, 0);
    case Preview::TokenKind::Governance: return m_TokenManager->CreateTokenGovernance(result.value);
    case Preview::TokenKind::Alignment: return m_TokenManager->CreateTokenAlignment(result.value);
    }
    return nullptr;
}

// The Alert target.

void OperationsOverlayUS::SelectAlertTarget(KestrovanToken* target_plot, KestrovanCountry* target_country) {
    // Clearing comes first, so nothing of an earlier operation stays beside the new target.
    ClearModifierDisplays();
    ClearResultDisplays();
    ClearGovernanceDisplays();
    SetShown(m_AlertStartingText, false);
    SetTargetCountry(0, target_country, 0);
    // Without a plot, the cell and the backlash row keep their state.
    if (target_plot) {
        SetCell(0, target_plot->GetTokenInstanceID(), !target_plot->IsTokenFacedown(),
                target_plot->GetPlotBacklashVisible());
        // Row 3 is the backlash row here; a panel with fewer rows skips it.
        if (OperationsTargetDisplay* backlash = GetRow(3); backlash && backlash->m_TargetRoot)
            SetShown(backlash->m_TargetRoot, target_plot->GetPlotBacklashVisible());
    }
    OpenTray();
    // Runs after SetCell because the Alert branch reads the plot from the cell token of entry 0.
    UpdateSelectionState(true);
}

// Helpers.

void OperationsOverlayUS::OpenTray() {
    if (m_TrayToggle)
        m_TrayToggle->SetTrayState(true);
}

// The copy is registered with the protocol, so callers may ignore the returned pointer and need
// not destroy the die.
engine::SceneObject* OperationsOverlayUS::MakeDie(std::int32_t die, KestrovanAnimationLocator* locator) {
    engine::SceneObject* copy = overlay_parts::MakeDie(GetEngine(), GetControls().m_TemplateDisplayDice, die, locator);
    m_protocol.Keep(copy);
    return copy;
}

// Looked up at each call and null when the service is not registered, so callers must test it.
GameOptions* OperationsOverlayUS::GetOptions() const {
    return GetEngine().GetServices().Find<GameOptions>();
}

} // namespace kestrovan
