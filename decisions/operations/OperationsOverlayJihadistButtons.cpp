/*
 * Ties the options the game library offers to the overlay's buttons, and turns presses back into
 * option selections. UpdateSelectionState pulls the current options and decides which buttons show
 * or respond, while the press handlers select by hint, or by country ID and hint for a jihad row.
 * Both directions depend on the display type held in m_protocol and on the rows and attempts in
 * m_rows sharing one index. During a plot resolution, dismissing is routed to the plot's own
 * continue step.
 */
#include "decisions/operations/OperationsOverlayJihadist.h"

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountry.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/Button.h"
#include "library/GameOptions.h"

// The buttons: what the option list lets the player press, and what each press selects.

namespace kestrovan {

// bHighlight governs the reserves, commit and plot reroll buttons. The jihad buttons ignore it and
// follow the options alone, so a call with false still refreshes them.
void OperationsOverlayJihadist::UpdateSelectionState(bool bHighlight) {
    if (!m_protocol.m_OverlayActive)
        return;
    auto* options = GetEngine().GetServices().Find<GameOptions>();
    if (IsJihadShown() && m_rows.GetActive() && options) {
        // Row and attempt are paired by index, and the two lists may differ in length, so the loop
        // stops at the shorter. With 3 attempts and 2 rows, only indexes 0 and 1 are touched.
        for (std::size_t index = 0; index < m_rows.GetOperationsAttempts().size() && index < m_rows.GetActive()->size();
             ++index) {
            const KestrovanCountry* country = m_rows.GetOperationsAttempts()[index].m_TargetCountry.Get();
            if (!country)
                continue;
            const auto id = static_cast<std::uint16_t>(country->GetCountryInstanceID());
            OperationsTargetDisplay& row = (*m_rows.GetActive())[index];
            if (row.m_ButtonMinorJihad && row.m_ButtonMinorJihad->GetObject().IsActiveInHierarchy())
                row.m_ButtonMinorJihad->SetInteractable(
                    options->IsSelectableInstanceIDWithHint(id, SelectionHint::MinorJihad));
            if (row.m_ButtonMajorJihad && row.m_ButtonMajorJihad->GetObject().IsActiveInHierarchy())
                row.m_ButtonMajorJihad->SetInteractable(
                    options->IsSelectableInstanceIDWithHint(id, SelectionHint::MajorJihad));
        }
    }
    SetShown(GetControls().m_ButtonUseReserves,
             bHighlight && options && options->IsSelectableHint(SelectionHint::UseReserves));
    m_protocol.UpdateCommitButton(bHighlight && options && options->IsSelectableHint(SelectionHint::CommitOperation));
    // The warning copies the commit button's visibility, so this has to follow UpdateCommitButton;
    // before it, the warning would reflect the previous state.
    if (m_bDisplayRecruitWarning)
        SetShown(m_RecruitWarning, IsShown(GetControls().m_ButtonCommitOperation));
    m_protocol.UpdateUndoVisibility(GetEngine(), m_KestrovanGame.Get());
    if (bHighlight && options)
        ShowOfferedPlotReroll(*options);
}

void OperationsOverlayJihadist::OnButtonPressedDismiss() {
    // Dismissing a plot resolution counts as continuing it, so a pending NoAction option gets
    // selected and committed instead of the overlay merely being dismissed.
    if (static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType) == SelectionHint::ResolvePlot) {
        OnButtonPressedPlotContinue();
        return;
    }
    m_protocol.Dismiss();
    ResetDisplay();
}

void OperationsOverlayJihadist::OnButtonPressedPauseDismiss() {
    m_protocol.TogglePause();
}

void OperationsOverlayJihadist::SetPauseDismissOn() {
    m_protocol.SetPauseOn();
}

void OperationsOverlayJihadist::SetPauseDismissOff() {
    m_protocol.SetPauseOff();
}

void OperationsOverlayJihadist::OnButtonPressedCommitOperation() {
    if (m_protocol.CommitThroughGameController(m_KestrovanGame.Get()))
        return;
    // Reached only when the game controller did not take the commit. Passing false withdraws the
    // reserves and commit offers before the option is selected directly.
    UpdateSelectionState(false);
    constexpr SelectionHint k_commit[] = {SelectionHint::CommitOperation};
    OperationsDisplayProtocol::SelectAndCommit(GetEngine(), k_commit);
}

void OperationsOverlayJihadist::OnButtonPressedUndo() {
    m_protocol.Undo(m_KestrovanGame.Get());
}

void OperationsOverlayJihadist::OnButtonPressedUseReserves() {
    // Hidden before the selection, so the button is gone at once, even when no GameOptions service
    // is found.
    SetShown(GetControls().m_ButtonUseReserves, false);
    if (auto* options = GetEngine().GetServices().Find<GameOptions>())
        options->SelectOptionByHint(SelectionHint::UseReserves);
}

void OperationsOverlayJihadist::OnButtonPressedSelectMinorJihad(const engine::Button* button) {
    if (!m_rows.GetActive())
        return;
    for (std::size_t row = 0; row < m_rows.GetActive()->size(); ++row) {
        if (button && (*m_rows.GetActive())[row].m_ButtonMajorJihad.Get() == button)
            SelectJihad(row, SelectionHint::MajorJihad);
    }
}

void OperationsOverlayJihadist::OnButtonPressedSelectMajorJihad(const engine::Button* button) {
    if (!m_rows.GetActive())
        return;
    for (std::size_t row = 0; row < m_rows.GetActive()->size(); ++row) {
        if (button && (*m_rows.GetActive())[row].m_ButtonMinorJihad.Get() == button)
            SelectJihad(row, SelectionHint::MinorJihad);
    }
}

// Selects the option for the country of the attempt at this row. Nothing is selected outside a
// jihad display, for a row beyond the attempts, or for an attempt whose target country is not set.
void OperationsOverlayJihadist::SelectJihad(std::size_t row, SelectionHint hint) {
    if (!IsJihadShown() || row >= m_rows.GetOperationsAttempts().size())
        return;
    const KestrovanCountry* country = m_rows.GetOperationsAttempts()[row].m_TargetCountry.Get();
    auto* options = GetEngine().GetServices().Find<GameOptions>();
    if (country && options)
        options->SelectOptionByInstanceIDAndHint(static_cast<std::uint16_t>(country->GetCountryInstanceID()), hint);
}

bool OperationsOverlayJihadist::IsJihadShown() const {
    return static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType) == SelectionHint::Jihad;
}

} // namespace kestrovan
