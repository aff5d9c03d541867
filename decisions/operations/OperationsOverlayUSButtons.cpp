/*
 * Decides which buttons of the US operations overlay are lit and turns each press into an option
 * of the game library. UpdateSelectionState is the hub: it reads the options on offer and the
 * operation being shown, then hands War of Ideas and Reassessment to their own updaters. The press
 * handlers repeat the same option checks before they select, so a button acts on the options as
 * they stand at the press, not as they stood when it was lit. Target choices are read from attempt
 * entry 0, which has to be filled before the buttons are updated. Commit, undo, dismiss and pause
 * go through m_protocol.
 */
#include "decisions/operations/OperationsOverlayUS.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/countries/KestrovanCountry.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "engine/core/Engine.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

#include <array>

// The buttons of the overlay: which of them the current options light, and what each selects and commits.

namespace kestrovan {
namespace {

// The order matters: SelectByIDAndHint takes the first hint that matches, so a country offered
// under both hints is chosen without reserves.
constexpr std::array k_warOfIdeasTargets{SelectionHint::WarOfIdeasCountry,
                                         SelectionHint::WarOfIdeasCountryWithReserves};
constexpr std::array k_alertTargets{SelectionHint::AlertPlot1, SelectionHint::AlertPlot2};
constexpr std::array k_commitHints{SelectionHint::CommitOperation, SelectionHint::DeployComplete};
constexpr std::size_t k_postureRow = 2;

// Narrows to the 16 bits that option ids use. Larger values wrap, so 65537 would become 1 and
// match another id.
std::uint16_t ToID(std::int32_t instanceID) {
    return static_cast<std::uint16_t>(instanceID);
}

bool HasOption(const GameOptions& options, std::int32_t instanceID, std::span<const SelectionHint> hints) {
    return std::ranges::any_of(
        hints, [&](SelectionHint hint) { return options.IsSelectableInstanceIDWithHint(ToID(instanceID), hint); });
}

/// Selects the option of the id under the first of the hints that it has. Selecting by id alone would take whichever
/// option of that id comes first, which need not be the operation's.
bool SelectByIDAndHint(GameOptions& options, std::int32_t instanceID, std::span<const SelectionHint> hints) {
    // Returns false when the id has none of the hints, and SelectAndCommit then commits nothing.
    for (const SelectionHint hint : hints)
        if (options.IsSelectableInstanceIDWithHint(ToID(instanceID), hint))
            return options.SelectOptionByInstanceIDAndHint(ToID(instanceID), hint);
    return false;
}

} // namespace

// With bHighlight false, the reserves and None buttons go dark whatever the options say. Missing
// options count as nothing selectable, so the method can run before any options exist.
void OperationsOverlayUS::UpdateSelectionState(bool bHighlight) {
    if (!m_protocol.m_OverlayActive)
        return;
    const GameOptions* options = GetOptions();
    const auto selectable = [&](SelectionHint hint) { return options && options->IsSelectableHint(hint); };
    OperationsOverlayControls& controls = GetControls();
    SetShown(controls.m_ButtonUseReserves, bHighlight && selectable(SelectionHint::UseReserves));
    SetShown(m_ButtonNone, bHighlight && selectable(SelectionHint::None));
    if (IsShowing(SelectionHint::WarOfIdeas)) {
        UpdateWarOfIdeasButtons(bHighlight);
    } else if (IsShowing(SelectionHint::Alert)) {
        // The plot is read from the token in cell 0; with no entry or no token it is null, and
        // only the end of the Alert can light Commit.
        const OperationsAttemptEntry* entry = GetEntry(0);
        const auto* plot = entry && entry->m_CellToken ? entry->m_CellToken->GetComponent<KestrovanToken>() : nullptr;
        // After the first plot the library offers the next plots and the end of the Alert: Commit then also ends
        // it, else a second plot that the player cannot or will not take holds the game for good.
        m_protocol.UpdateCommitButton(bHighlight && options &&
                                      ((plot && HasOption(*options, plot->GetTokenInstanceID(), k_alertTargets)) ||
                                       selectable(SelectionHint::CommitOperation)));
        SetShown(m_ButtonInvalidTarget, false);
    } else if (IsShowing(SelectionHint::Reassessment)) {
        // TestCountry matches none of these branches, so its Commit and invalid-target buttons
        // stay as they were.
        UpdateReassessmentButtons(bHighlight);
    } else if (!IsShowing(SelectionHint::TestCountry)) {
        m_protocol.UpdateCommitButton(
            bHighlight && (selectable(SelectionHint::CommitOperation) || selectable(SelectionHint::DeployComplete)));
        SetShown(m_ButtonInvalidTarget, false);
    }
    m_protocol.UpdateUndoVisibility(GetEngine(), m_KestrovanGame.Get());
}

void OperationsOverlayUS::UpdateWarOfIdeasButtons(bool bHighlight) {
    const GameOptions* options = GetOptions();
    const OperationsAttemptEntry* entry = GetEntry(0);
    const KestrovanCountry* country = entry ? entry->m_TargetCountry.Get() : nullptr;
    bool bCommittable = false;
    bool bInvalid = false;
    // Without a chosen country or options both flags stay false: nothing to commit, and nothing to
    // call invalid.
    if (country && options) {
        bCommittable = HasOption(*options, country->GetCountryInstanceID(), k_warOfIdeasTargets);
        // The choice is invalid only if some other country could be taken right now. If only
        // country B is offered and A is chosen, the button shows; if UseReserves is offered too,
        // it does not, as the reserves question is still open.
        bInvalid = !bCommittable && !options->IsSelectableHint(SelectionHint::UseReserves) &&
                   std::ranges::any_of(k_warOfIdeasTargets,
                                       [&](SelectionHint hint) { return options->IsSelectableHint(hint); });
    }
    // A handed-over commit shows whether or not a target is chosen: the library waits on it.
    m_protocol.UpdateCommitButton(bHighlight && bCommittable);
    SetShown(m_ButtonInvalidTarget, bInvalid);
}

void OperationsOverlayUS::UpdateReassessmentButtons(bool bHighlight) {
    const GameOptions* options = GetOptions();
    // Rows 0 and 1 hold cards and k_postureRow holds the posture. A card id of 0 means that the
    // row has no card.
    for (std::size_t card = 0; card < 2 && card < m_ReassessmentTargetDisplays.size(); ++card) {
        const OperationsTargetDisplay& row = m_ReassessmentTargetDisplays[card];
        SetShown(row.m_TargetRoot, bHighlight && row.m_cardInstanceID != 0 && options &&
                                       options->IsSelectableInstanceID(ToID(row.m_cardInstanceID)));
    }
    if (m_ReassessmentTargetDisplays.size() <= k_postureRow)
        return;
    OperationsTargetDisplay& row = m_ReassessmentTargetDisplays[k_postureRow];
    // Hard (2) wins over soft (1) when both are offered, and 0 means no posture is on offer. The
    // number goes straight to CreateTokenPosture.
    const std::int32_t posture = options && options->IsSelectableHint(SelectionHint::HardPosture)   ? 2
                                 : options && options->IsSelectableHint(SelectionHint::SoftPosture) ? 1
                                                                                                    : 0;
    SetShown(row.m_TargetRoot, posture != 0);
    if (posture == 0 || !row.m_LocatorDieRollToken || !m_TokenManager)
        return;
    // This runs at every selection update, so a token is made only while the locator is empty;
    // otherwise copies would pile up.
    if (row.m_LocatorDieRollToken->GetObject().GetChildren().empty())
        m_protocol.PlaceKept(m_TokenManager->CreateTokenPosture(posture), row.m_LocatorDieRollToken.Get());
}

// Callers pass the result of the selection itself, so the option is already selected when the move
// buffer is committed. A failed selection leaves the buffer alone.
bool OperationsOverlayUS::SelectAndCommit(bool bSelected) {
    if (!bSelected)
        return false;
    if (auto* library = GetEngine().GetServices().Find<KestrovanLib>())
        library->CommitTemporaryMoveBuffer();
    return true;
}

// The buttons.

void OperationsOverlayUS::OnButtonPressedCommitOperation() {
    // The game controller gets the first chance; when it takes the commit, no option is selected
    // here.
    if (m_protocol.CommitThroughGameController(m_KestrovanGame.Get()))
        return;
    UpdateSelectionState(false);
    GameOptions* options = GetOptions();
    if (!options)
        return;
    const OperationsAttemptEntry* entry = GetEntry(0);
    if (IsShowing(SelectionHint::Alert)) {
        const auto* plot = entry && entry->m_CellToken ? entry->m_CellToken->GetComponent<KestrovanToken>() : nullptr;
        // The same test that lights Commit for an Alert: a plot still on offer is alerted, and
        // anything else falls back to ending the operation.
        if (plot && HasOption(*options, plot->GetTokenInstanceID(), k_alertTargets))
            SelectAndCommit(SelectByIDAndHint(*options, plot->GetTokenInstanceID(), k_alertTargets));
        else
            OperationsDisplayProtocol::SelectAndCommit(GetEngine(), k_commitHints);
    } else if (IsShowing(SelectionHint::WarOfIdeas)) {
        // There is no fallback to the commit hints here: without a country the press selects
        // nothing.
        if (const KestrovanCountry* country = entry ? entry->m_TargetCountry.Get() : nullptr)
            SelectAndCommit(SelectByIDAndHint(*options, country->GetCountryInstanceID(), k_warOfIdeasTargets));
    } else {
        OperationsDisplayProtocol::SelectAndCommit(GetEngine(), k_commitHints);
    }
}

void OperationsOverlayUS::OnButtonPressedUseReserves() {
    SetShown(GetControls().m_ButtonUseReserves, false);
    SetShown(m_ButtonNone, false);
    GameOptions* options = GetOptions();
    if (!options)
        return;
    // When None is offered beside it, UseReserves answers a question and is committed at once.
    // Otherwise it is only selected, and the commit is left for later.
    if (IsShowing(SelectionHint::WarOfIdeas) && options->IsSelectableHint(SelectionHint::None))
        SelectAndCommit(options->SelectOptionByHint(SelectionHint::UseReserves));
    else
        options->SelectOptionByHint(SelectionHint::UseReserves);
}

void OperationsOverlayUS::OnButtonPressedNone() {
    SetShown(GetControls().m_ButtonUseReserves, false);
    SetShown(m_ButtonNone, false);
    if (GameOptions* options = GetOptions())
        SelectAndCommit(options->SelectOptionByHint(SelectionHint::None));
}

// Selects without committing the move buffer, so several rows can be pressed before Commit.
void OperationsOverlayUS::OnButtonPressesdReassessment(std::int32_t index) {
    if (!IsShowing(SelectionHint::Reassessment)) {
        GetEngine().GetLog().Error("OpsOverlay: Reassessment button pressed when not in reassessment mode.");
        return;
    }
    GameOptions* options = GetOptions();
    OperationsTargetDisplay* row = GetRow(m_ReassessmentTargetDisplays, index);
    if (!options || !row)
        return;
    if (index == 0 || index == 1) {
        const auto card = ToID(row->m_cardInstanceID);
        // The row is hidden only after the selection succeeds, so a refused press leaves it in
        // place.
        if (options->IsSelectableInstanceID(card) && options->SelectOptionByInstanceID(card))
            SetShown(row->m_TargetRoot, false);
    } else if (index == static_cast<std::int32_t>(k_postureRow)) {
        // Hard before soft, as in UpdateReassessmentButtons, so that the press takes the posture
        // whose token is displayed.
        const bool bSelected = options->IsSelectableHint(SelectionHint::HardPosture)
                                   ? options->SelectOptionByHint(SelectionHint::HardPosture)
                               : options->IsSelectableHint(SelectionHint::SoftPosture)
                                   ? options->SelectOptionByHint(SelectionHint::SoftPosture)
                                   : false;
        if (bSelected)
            SetShown(row->m_TargetRoot, false);
    }
}

void OperationsOverlayUS::OnButtonPressedUndo() {
    m_protocol.Undo(m_KestrovanGame.Get());
}

// Unlike the pause toggle, this also resets what the panels show.
void OperationsOverlayUS::OnButtonPressedDismiss() {
    m_protocol.Dismiss();
    ResetDisplay();
}

void OperationsOverlayUS::OnButtonPressedPauseDismiss() {
    m_protocol.TogglePause();
}

void OperationsOverlayUS::SetPauseDismissOn() {
    m_protocol.SetPauseOn();
}

void OperationsOverlayUS::SetPauseDismissOff() {
    m_protocol.SetPauseOff();
}

} // namespace kestrovan
