/*
 * Runs the US operations overlay from display records that arrive as game events. The protocol
 * object turns a record into a step, and the step's handler fills the panel that ChoosePanel
 * selected when the operation opened. ChoosePanel points m_rows and the three active-display
 * pointers at that panel's arrays, and ResetDisplay sets them back to null when the overlay
 * closes. The integer fields of a record change meaning with the operation and the step: the same
 * field may hold a row, a count or a prestige value, so read a field only as the matching handler
 * does.
 */
#include "decisions/operations/OperationsOverlayUS.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "decisions/operations/OverlayParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/cards/CardManager.h"
#include "framework/localization/UILocalizedText.h"
#include "library/GameEventBuffer.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

#include <algorithm>
#include <ranges>
#include <string>

namespace kestrovan {
namespace {

using Display = GameEvent::OperationsDisplay;

// The values from here to k_cadreType are token types: three are passed to CreateTokenByType, and
// k_cadreType is compared with GetTokenType.
constexpr std::int32_t k_cellType = 1;
constexpr std::int32_t k_troopType = 2;
constexpr std::int32_t k_plotType = 3;
constexpr std::int32_t k_cadreType = 4;
// A governance value, compared with GetCountryGovernance. It equals k_cadreType and k_wmdPlot in
// number only, so the three can't stand in for one another.
constexpr std::int32_t k_regimeChangeGovernance = 4;
constexpr std::int32_t k_wmdPlot = 4;
constexpr std::int32_t k_backlashRow = 3;
// Posture values for CreateTokenPosture: withdrawal places the soft one, regime change the hard
// one.
constexpr std::int32_t k_soft = 1;
constexpr std::int32_t k_hard = 2;

// The cast is unchecked, so a number without a matching enumerator ends up in the default branches
// of the switches below.
SelectionHint GetType(const Display& record) {
    return static_cast<SelectionHint>(record.operations_type);
}

using overlay_parts::SetText;

// Does nothing without a label, so callers can pass a handle that a panel leaves unset.
void SetKey(const engine::Handle<UILocalizedText>& text, std::string_view key) {
    if (text)
        text->SetKeyText(key);
}

} // namespace

// The header fixes the length: one entry too many fails to compile, while one too few leaves an
// empty text at the end. A new state therefore needs both places changed.
const std::array<std::string_view, OperationsOverlayUSPreview::k_failureStates>
    OperationsOverlayUS::s_warOfIdeasFailureStates = {
        "NONE",
        "${OPS_US_WoIFail_IslamRule}",
        "${OPS_US_WoIFail_Adversary}",
        "${OPS_US_WoIFail_GoodAlly}",
        "${OPS_US_WoIFail_RegimeTroops}",
        "${OPS_US_WoIFail_USA}",
        "${OPS_US_WoIFail_FixedPosture}",
        "${OPS_US_WoIFail_MoreOps}",
        "${OPS_US_WoIFail_Schengen}",
};

void OperationsOverlayUS::OnCreate() {
    // One m_rows serves several panels, so it is sized for the longest of these arrays. With
    // lengths 1, 2 and 6 it allocates 6.
    const std::size_t rows =
        std::max({m_WarOfIdeasTargetDisplays.size(), m_DeployTargetDisplays.size(), m_DisruptTargetDisplays.size(),
                  m_AlertTargetDisplays.size(), m_CorvanthTargetDisplays.size()});
    m_rows.Allocate(rows);
    ClearOperationsAttempts();
    ClearModifierDisplays();
    ClearResultDisplays();
    ClearGovernanceDisplays();
    OperationsOverlayControls& controls = GetControls();
    SetShown(controls.m_UsedReservesObject, false);
    SetShown(controls.m_UsedReservesTextObject, false);
    SetShown(m_BannerHomelandSecurity, false);
    for (const auto* root : {&m_WarOfIdeasRoot, &m_DeployRoot, &m_DisruptRoot, &m_AlertRoot, &m_ReassessmentRoot,
                             &m_CorvanthRoot, &m_ReservesRoot})
        SetShown(*root, false);
    for (const auto* button :
         {&controls.m_ButtonUseReserves, &controls.m_ButtonCommitOperation, &controls.m_ButtonUndo,
          &controls.m_ButtonDismiss, &controls.m_ButtonPauseDismiss, &m_ButtonNone, &m_ButtonInvalidTarget})
        SetShown(*button, false);
    // This handle refers to the image component, so it has to be checked before its object can be
    // asked for and hidden.
    if (controls.m_TimerImage)
        SetShown(controls.m_TimerImage->GetObject(), false);
    // The parts above are hidden outright, but the root follows the protocol's flag, which decides
    // whether the overlay is up.
    SetShown(controls.m_OverlayRoot, m_protocol.m_OverlayActive);
}

void OperationsOverlayUS::FrameStep() {
    // Tick gets the frame's elapsed time, and once it returns true the overlay closes through the
    // same path as a press on the dismiss button.
    if (m_protocol.Tick(GetEngine().GetClock().GetDeltaTime()))
        OnButtonPressedDismiss();
}

void OperationsOverlayUS::RegisterEventHandlers(GameEventBuffer& buffer) {
    buffer.RegisterEventHandler(*this, &OperationsOverlayUS::HandleOperationsDisplay);
    buffer.RegisterEventHandler(*this, &OperationsOverlayUS::HandleEventWithdrawTroops);
    buffer.RegisterEventHandler(*this, &OperationsOverlayUS::HandleEventDisruptPrestige);
    buffer.RegisterEventHandler(*this, &OperationsOverlayUS::HandleEventUsedReserves);
}

bool OperationsOverlayUS::SetCommitOnForGameController() {
    return m_protocol.SetCommitOnForGameController(GetObject());
}

// Asks the protocol which operation is open, so that events which carry no operation type, such as
// a troop withdrawal, can tell whether they concern the current panel.
bool OperationsOverlayUS::IsShowing(SelectionHint operation) const {
    return m_protocol.m_ActiveDisplayType == static_cast<std::int32_t>(operation);
}

// The protocol's steps.

void OperationsOverlayUS::HandleOperationsDisplay(const Display& record, GameEventFeedback& feedback) {
    // An empty result means that the protocol did not take the record, and the overlay stays as it
    // is.
    const std::optional<OperationStep> step = m_protocol.Accept(record);
    if (!step)
        return;
    switch (*step) {
    case OperationStep::Open: HandleOpen(record); return;
    case OperationStep::Target: HandleTarget(record); return;
    case OperationStep::Source: HandleSource(record); return;
    // War of Ideas is the one operation that draws a die from this step. Deploy and the country
    // test get theirs through HandleGovernancePostureTest.
    case OperationStep::Result:
        if (GetType(record) == SelectionHint::WarOfIdeas)
            SetResultDie(record.target_country_index, record.target_country_roll_value);
        return;
    case OperationStep::Finish:
        // Whatever follows in the batch waits for the next pump, so that a following open step finds the overlay
        // closed.
        feedback.bBreakFromUpdateLoop = true;
        HandleFinish();
        return;
    // The step is accepted but changes nothing in this overlay.
    case OperationStep::PlotReveal: return;
    }
}

void OperationsOverlayUS::HandleOpen(const Display& record) {
    // An open record can also arrive while an operation is showing. The attempts and the chosen
    // panel then stay, and the code below just refreshes the frame and clears the modifiers,
    // results and governance.
    if (!m_protocol.IsShowing()) {
        ClearOperationsAttempts();
        m_protocol.BeginOperation(record);
        ChoosePanel(record);
    }
    m_ActivePlayerIndex = static_cast<std::int32_t>(record.operations_player_index);
    // Needs the root and help button that ChoosePanel stored in the protocol, so it can't move
    // above the block that calls it.
    m_protocol.ShowOpenFrame(GetEngine(), record, m_BannerHomelandSecurity.Get(), m_protocol.m_ActiveRoot.Get(),
                             m_protocol.m_ActiveHelpButton.Get());
    // Sets how many target rows the operation starts with. A type without a case, such as
    // PlayForReserves, leaves the count unchanged.
    switch (GetType(record)) {
    case SelectionHint::WarOfIdeas:
    case SelectionHint::Deploy:
    case SelectionHint::Alert: SetTargetDisplayCount(1); break;
    case SelectionHint::Disrupt: SetTargetDisplayCount(2); break;
    case SelectionHint::Reassessment: SetTargetDisplayCount(0); break;
    case SelectionHint::TestCountry: SetTargetDisplayCount(3); break;
    default: break;
    }
    ClearModifierDisplays();
    ClearResultDisplays();
    ClearGovernanceDisplays();
    // In a country test's open record the roll field holds a posture, which goes as a token into
    // the first row's cell locator.
    if (GetType(record) == SelectionHint::TestCountry && m_TokenManager)
        if (OperationsTargetDisplay* row = GetRow(0))
            m_protocol.PlaceKept(m_TokenManager->CreateTokenPosture(record.target_country_roll_value),
                                 row->m_LocatorCellToken.Get());
    UpdateSelectionState(true);
}

void OperationsOverlayUS::ChoosePanel(const Display& record) {
    engine::Handle<engine::SceneObject> root, help;
    std::string_view title;
    // All four are cleared first, because a case sets just those its panel has. Otherwise Alert,
    // which sets rows alone, would keep writing to the modifiers and results of the panel before
    // it.
    m_rows.SetActive(nullptr);
    m_ActiveModifierDisplays = nullptr;
    m_ActiveResultDisplays = nullptr;
    m_ActiveGovernanceDisplay = nullptr;
    OperationsOverlayControls& controls = GetControls();
    switch (GetType(record)) {
    case SelectionHint::PlayForReserves: {
        root = m_ReservesRoot;
        help = m_ReservesHelpButton;
        title = "Map_Reserves";
        // The points field is packed for this operation. Read splits it, for the US side, into the
        // card's operations value and the reserves before and after.
        const ReservesValue reserves = ReservesValue::Read(record.operations_points, EPlayer::US);
        SetText(controls.m_OpsValueText, std::to_string(reserves.ops));
        SetText(m_ReservesBeforeAmount, std::to_string(reserves.before));
        SetText(m_ReservesAfterAmount, std::to_string(reserves.after));
        break;
    }
    case SelectionHint::WarOfIdeas:
        root = m_WarOfIdeasRoot;
        m_rows.SetActive(&m_WarOfIdeasTargetDisplays);
        m_ActiveModifierDisplays = &m_WarOfIdeasModifierDisplays;
        m_ActiveResultDisplays = &m_WarOfIdeasResultDisplays;
        m_ActiveGovernanceDisplay = &m_WarOfIdeasGovernanceDisplay;
        help = m_WarOfIdeasHelpButton;
        title = "AB_US_WarOfIdeas";
        break;
    case SelectionHint::Deploy:
        root = m_DeployRoot;
        m_rows.SetActive(&m_DeployTargetDisplays);
        m_ActiveResultDisplays = &m_DeployTroopDisplays;
        m_ActiveGovernanceDisplay = &m_DeployGovernanceDisplay;
        help = m_DeployHelpButton;
        title = "AB_US_Deploy";
        // Stays hidden until a regime change target or a troop withdrawal gives it a posture token
        // to show.
        SetShown(m_DeployUsPostureDisplay, false);
        break;
    case SelectionHint::Disrupt:
        root = m_DisruptRoot;
        m_rows.SetActive(&m_DisruptTargetDisplays);
        m_ActiveResultDisplays = &m_DisruptRewardDisplays;
        help = m_DisruptHelpButton;
        title = "AB_US_Disrupt";
        // The second row's die locator is switched on for the length of the operation;
        // HandleFinish switches it off again.
        if (OperationsTargetDisplay* row = GetRow(m_DisruptTargetDisplays, 1); row && row->m_LocatorDieRollToken)
            row->m_LocatorDieRollToken->GetObject().SetActive(true);
        // Here the index field holds the current prestige and not a row number.
        // ShowDisruptPrestige replaces the text when prestige is gained.
        SetText(m_DisruptPrestigeText, std::to_string(record.target_country_index));
        break;
    case SelectionHint::Alert: {
        root = m_AlertRoot;
        m_rows.SetActive(&m_AlertTargetDisplays);
        help = m_AlertHelpButton;
        title = "AB_US_Alert";
        // The starting text appears while either alert choice is selectable, and is hidden when
        // there are no options. HandleAlertTarget removes it once a target arrives.
        const GameOptions* options = GetOptions();
        SetShown(m_AlertStartingText, options && (options->IsSelectableHint(SelectionHint::AlertPlot1) ||
                                                  options->IsSelectableHint(SelectionHint::AlertPlot2)));
        break;
    }
    case SelectionHint::Reassessment:
        root = m_ReassessmentRoot;
        m_rows.SetActive(&m_ReassessmentTargetDisplays);
        help = m_ReassessmentHelpButton;
        title = "AB_US_Reassessment";
        // Drops the card ids of an earlier reassessment, so that a row without a target yet
        // doesn't refer to an old card.
        for (OperationsTargetDisplay& row : m_ReassessmentTargetDisplays | std::views::take(2))
            row.m_cardInstanceID = 0;
        // ResetDisplay shows the operations value again, since the next operation may need it.
        SetShown(controls.m_OpsValueDisplay, false);
        break;
    case SelectionHint::TestCountry:
        root = m_CorvanthRoot;
        m_rows.SetActive(&m_CorvanthTargetDisplays);
        // The country test borrows this display from War of Ideas. It must not be null, because
        // HandleGovernancePostureTest returns early without an active governance display and the
        // test's rows would then stay unfilled.
        m_ActiveGovernanceDisplay = &m_WarOfIdeasGovernanceDisplay;
        help = m_CorvanthHelpButton;
        title = "Card029_US_Title";
        SetShown(controls.m_OpsValueDisplay, false);
        for (OperationsTargetDisplay& row : m_CorvanthTargetDisplays | std::views::take(3)) {
            SetShown(row.m_SuccessResult, false);
            SetShown(row.m_TargetRoll, false);
        }
        break;
    default: break;
    }
    SetKey(controls.m_TextOperationType, title);
    // A type without a case arrives here with an empty root, help button and title. ShowOpenFrame
    // reads the first two straight after this method returns.
    m_protocol.m_ActiveRoot = root;
    m_protocol.m_ActiveHelpButton = help;
}

void OperationsOverlayUS::HandleTarget(const Display& record) {
    switch (GetType(record)) {
    case SelectionHint::WarOfIdeas:
        SelectWarOfIdeasTarget(overlay_parts::FindCountry(m_CountryManager.Get(), record.target_country_instance_id),
                               false, false, record.operations_points);
        return;
    case SelectionHint::Alert: HandleAlertTarget(record); return;
    case SelectionHint::Reassessment: HandleReassessmentTarget(record); return;
    case SelectionHint::TestCountry: {
        // A zero id means that there is no country to name. For a local US player that brings up
        // the None button in place of filling a row.
        if (m_ButtonNone && record.target_cell_instance_id == 0 &&
            GetEngine().GetServices().Get<KestrovanLib>().GetLocalPlayerFaction() == EPlayer::US) {
            SetShown(m_ButtonNone, true);
            return;
        }
        // For this operation the cell field carries a country id, and the index field picks the
        // row.
        OperationsTargetDisplay* row = GetRow(record.target_country_index);
        const KestrovanCountry* country =
            overlay_parts::FindCountry(m_CountryManager.Get(), record.target_cell_instance_id);
        // Fills the name only where it is still empty. HandleGovernancePostureTest finds its row
        // by this text, so overwriting it would send a test result to the wrong country.
        if (row && country && row->m_SourceCountryName && row->m_SourceCountryName->GetText().empty())
            SetText(row->m_SourceCountryName, overlay_parts::GetCountryName(GetEngine(), country));
        return;
    }
    case SelectionHint::Deploy: HandleDeployTarget(record); return;
    case SelectionHint::Disrupt: HandleDisruptTarget(record); return;
    default:
        SetTargetCountry(record.target_country_index,
                         overlay_parts::FindCountry(m_CountryManager.Get(), record.target_country_instance_id),
                         record.target_country_roll_value);
        return;
    }
}

void OperationsOverlayUS::HandleAlertTarget(const Display& record) {
    const std::int32_t index = record.target_country_index;
    // The second row's root is shown once a record for a second target arrives, as one alert may
    // have a single target.
    if (index == 1)
        if (OperationsTargetDisplay* row = GetRow(1))
            SetShown(row->m_TargetRoot, true);
    SetTargetCountry(index, overlay_parts::FindCountry(m_CountryManager.Get(), record.target_country_instance_id), 0);
    // Looks up the plot on the board, whose face and backlash state are read below. If it isn't
    // found, the cell is skipped but the plot row is still filled from the record.
    engine::SceneObject* board =
        m_TokenManager ? m_TokenManager->GetTokenFromInstanceID(record.target_cell_instance_id, false) : nullptr;
    const KestrovanToken* plot = board ? board->GetComponent<KestrovanToken>() : nullptr;
    if (plot)
        SetCell(index, plot->GetTokenInstanceID(), !plot->IsTokenFacedown(), plot->GetPlotBacklashVisible());
    SetShown(m_AlertStartingText, false);
    // A WMD plot has its own row further down, below the rows of ordinary plots.
    const std::int32_t plotIndex = index + (record.target_country_roll_value == k_wmdPlot ? 4 : 2);
    // An index of 0 gives row 2 for an ordinary plot and row 4 for a WMD plot; an index of 1 gives
    // rows 3 and 5. The two kinds therefore never share a row.
    OperationsTargetDisplay* plotRow = GetRow(plotIndex);
    if (!plotRow || !plotRow->m_TargetRoot)
        return;
    SetShown(plotRow->m_TargetRoot, true);
    if (!plotRow->m_LocatorCellToken || !m_TokenManager)
        return;
    // A new token stands in for the one on the board, so it can be turned face up here while the
    // board's token keeps its own side.
    engine::SceneObject* display = m_TokenManager->CreateTokenByType(k_plotType, 0);
    if (auto* token = display ? display->GetComponent<KestrovanToken>() : nullptr) {
        token->SetTokenVisibleFace(record.target_country_roll_value);
        token->SetTokenFacedown(false);
        token->SetPlotBacklashVisible(plot && plot->GetPlotBacklashVisible());
    }
    m_protocol.PlaceKept(display, plotRow->m_LocatorCellToken.Get());
}

void OperationsOverlayUS::HandleReassessmentTarget(const Display& record) {
    OperationsTargetDisplay* row = GetRow(record.target_country_index);
    if (!row)
        return;
    // Stored before the card manager is checked, so the row knows its card even when no card can
    // be drawn. The cell field holds a card id here.
    row->m_cardInstanceID = record.target_cell_instance_id;
    CardManager* cards = m_KestrovanGame ? m_KestrovanGame->GetCardManager().Get() : nullptr;
    if (!cards)
        return;
    engine::SceneObject* card = cards->CreateTemporaryCardFromInstanceID(record.target_cell_instance_id);
    if (const auto* face = card ? card->GetComponent<KestrovanCard>() : nullptr)
        SetText(row->m_SourceCountryName, overlay_parts::Localize(GetEngine(), face->GetCardName()));
    m_protocol.PlaceKept(card, row->m_LocatorCellToken.Get());
    // The row shows the card in two places, which takes two objects made from the same id. The
    // second is told to ignore magnifying.
    engine::SceneObject* copy = cards->CreateTemporaryCardFromInstanceID(record.target_cell_instance_id);
    if (auto* face = copy ? copy->GetComponent<KestrovanCard>() : nullptr)
        face->SetIgnoreMagnify(true);
    m_protocol.PlaceKept(copy, row->m_LocatorDieRollToken.Get());
}

void OperationsOverlayUS::HandleDeployTarget(const Display& record) {
    const std::int32_t index = record.target_country_index;
    KestrovanCountry* country = overlay_parts::FindCountry(m_CountryManager.Get(), record.target_country_instance_id);
    SetTargetCountry(index, country, record.target_country_roll_value);
    // Regime change follows from the country's governance or from a nonzero index. A country with
    // another governance still counts as one when its record has index 1.
    const bool bRegimeChange = (country && country->GetCountryGovernance() == k_regimeChangeGovernance) || index != 0;
    for (const std::size_t row : {3U, 4U})
        if (row < m_DeployTroopDisplays.size())
            SetShown(m_DeployTroopDisplays[row].m_ResultRoot, bRegimeChange);
    for (std::size_t line = 0; line < m_DeployWillCauseObjects.size() && line < 5; ++line)
        SetShown(m_DeployWillCauseObjects[line], line == 0 || line == 2 || line == 3);
    if (!bRegimeChange)
        return;
    // Replaces the Deploy title that ChoosePanel set, since the target is what tells a regime
    // change from an ordinary deployment.
    SetKey(GetControls().m_TextOperationType, "Key_RegimeChange");
    SetShown(m_DeployUsPostureDisplay, true);
    if (m_TokenManager)
        m_protocol.PlaceKept(m_TokenManager->CreateTokenPosture(k_hard), m_DeployUsPostureTokenLocator.Get());
    // Entries 1 and 2 must exist before the outcomes are added, as those are the indexes passed
    // last to AddResultDisplay.
    if (m_DeployTroopDisplays.size() < 3 || !m_DeployTroopDisplays[1].m_ResultRoot ||
        !m_DeployTroopDisplays[2].m_ResultRoot || !m_TokenManager)
        return;
    // The index may be nonzero here, so the country is written to the first row as well.
    SetTargetCountry(0, country, record.target_country_roll_value);
    // The two outcomes cover 1 to 4 and 5 to 6, so each face of a die falls under exactly one of
    // them.
    AddResultDisplay(m_TokenManager->CreateTokenGovernance(3), 1, 4, false, 1);
    AddResultDisplay(m_TokenManager->CreateTokenGovernance(2), 5, 6, false, 2);
    // The cell field is a count here: a value of 3 places three cell tokens, and 0 places none.
    if (m_DeployTroopDisplays.size() > 4)
        if (KestrovanAnimationLocator* cells = m_DeployTroopDisplays[4].m_ResultTokenLocator.Get())
            for (std::int32_t cell = 0; cell < record.target_cell_instance_id; ++cell)
                m_protocol.PlaceKept(m_TokenManager->CreateTokenByType(k_cellType, 0), cells);
}

void OperationsOverlayUS::HandleDisruptTarget(const Display& record) {
    const std::int32_t index = record.target_country_index;
    // The country is taken from the first target alone; a second record adds just its cell.
    if (index == 0)
        SetTargetCountry(0, overlay_parts::FindCountry(m_CountryManager.Get(), record.target_country_instance_id),
                         record.target_country_roll_value);
    OperationsTargetDisplay* row = GetRow(index);
    // For Disrupt the source country field holds the number of troops, as the loop at the end
    // shows. The roll is shown when that number isn't zero.
    if (row && index == 0)
        SetShown(row->m_TargetRoll, record.source_country_instance_id != 0);
    // A nonzero points field marks the cell as revealed, the flag that HandleAlertTarget derives
    // from the token's side.
    SetCell(index, record.target_cell_instance_id, record.operations_points != 0, false);
    OperationsAttemptEntry* entry = GetEntry(index);
    const KestrovanToken* cell =
        entry && entry->m_CellToken ? entry->m_CellToken->GetComponent<KestrovanToken>() : nullptr;
    // Gives an empty handle for an index the panel doesn't have, so the branches below needn't
    // check the array's length.
    const auto marker = [this](std::size_t which) {
        return which < m_DisruptCellResults.size() ? m_DisruptCellResults[which]
                                                   : engine::Handle<engine::SceneObject>{};
    };
    if (cell && m_DisruptTargetText) {
        // A cadre changes the target text and uses marker 3. ResetDisplay restores the text for
        // cells and hides the markers.
        if (cell->GetTokenType() == k_cadreType) {
            SetKey(m_DisruptTargetText, "OPS_US_TargetCadre");
            SetShown(marker(3), true);
        } else if (cell->IsTokenFacedown()) {
            // The revealed side of a hidden cell joins the others in the first marker's place.
            engine::SceneObject* revealed =
                m_TokenManager ? m_TokenManager->CreateTemporaryTokenFromInstanceID(record.target_cell_instance_id)
                               : nullptr;
            if (auto* token = revealed ? revealed->GetComponent<KestrovanToken>() : nullptr)
                token->SetTokenFacedown(false);
            const engine::Handle<engine::SceneObject> holder = marker(0);
            auto* locator = holder ? holder->FindInChildren<KestrovanAnimationLocator>() : nullptr;
            m_protocol.PlaceKept(revealed, locator);
            if (revealed) {
                revealed->SetActive(true);
                // The first target's token goes to the front and a later one to the end, which
                // keeps them in target order around whatever else the holder contains.
                if (index == 0)
                    revealed->SetSiblingIndex(0);
                else
                    revealed->SetAsLastSibling();
            }
        } else {
            // The first face-up cell shows marker 1. For the second that marker is already
            // visible, so marker 2 is shown beside it.
            SetShown(marker(IsShown(marker(1)) ? 2 : 1), true);
        }
    }
    // With two targets this code runs twice, and the flag keeps the same troops from being placed
    // a second time.
    if (m_bDisruptTroopsPlaced || m_DisruptRewardDisplays.empty() || !m_TokenManager)
        return;
    if (KestrovanAnimationLocator* troops = m_DisruptRewardDisplays[0].m_ResultDiceLocator.Get()) {
        // Set once the locator is known to exist, so a record that finds no locator doesn't use up
        // the single placement.
        m_bDisruptTroopsPlaced = true;
        for (std::int32_t troop = 0; troop < record.source_country_instance_id; ++troop)
            m_protocol.PlaceKept(m_TokenManager->CreateTokenByType(k_troopType, 0), troops);
    }
}

void OperationsOverlayUS::HandleSource(const Display& record) {
    // A Disrupt source record names no country: its points field is the prestige gain and its
    // index field the resulting prestige.
    if (GetType(record) == SelectionHint::Disrupt) {
        ShowDisruptPrestige(record.operations_points, record.target_country_index);
        return;
    }
    SetSourceCountry(record.target_country_index,
                     overlay_parts::FindCountry(m_CountryManager.Get(), record.source_country_instance_id));
    if (GetType(record) != SelectionHint::Deploy)
        return;
    // In Deploy the roll field serves as a switch for the first row's cell display.
    if (OperationsTargetDisplay* row = GetRow(0))
        SetShown(row->m_DisplayCell, record.target_country_roll_value != 0);
    // A cell id of zero means that no particular troop token was given, and none is added.
    if (record.target_cell_instance_id != 0 && m_TokenManager)
        AddTroopDisplay(m_TokenManager->CreateTemporaryTokenFromInstanceID(record.target_cell_instance_id));
}

void OperationsOverlayUS::ShowDisruptPrestige(std::int32_t gain, std::int32_t prestige) {
    // A gain of 1 that leads to 8 shows "+1" and "8" at once. A gain of -1 stands for a cadre
    // result instead, and 0 or a lower number changes nothing.
    if (gain >= 1 && !m_DisruptRewardDisplays.empty() && m_DisruptRewardDisplays[0].m_ResultRoot) {
        m_bDisruptNewPrestige = true;
        SetShown(m_DisruptRewardDisplays[0].m_ResultRoot, true);
        SetText(m_DisruptPrestigeChangeText, "+" + std::to_string(gain));
        SetText(m_DisruptPrestigeText, std::to_string(prestige));
    } else if (gain == -1 && m_DisruptRewardDisplays.size() > 1 && m_DisruptRewardDisplays[1].m_ResultRoot) {
        // Just noted for now; HandleFinish shows the entry when the operation ends.
        m_bDisruptCadre = true;
    }
}

void OperationsOverlayUS::HandleFinish() {
    // A finish with no operation showing clears the display and starts no close timer.
    if (!m_protocol.IsShowing()) {
        ResetDisplay();
        return;
    }
    // The entry is already visible from ShowDisruptPrestige, but its bonus part waits for the
    // finish.
    if (m_bDisruptNewPrestige && !m_DisruptRewardDisplays.empty()) {
        SetShown(m_DisruptRewardDisplays[0].m_ResultRoot, true);
        SetShown(m_DisruptRewardDisplays[0].m_ResultPrestigeBonus, true);
    }
    if (m_bDisruptCadre && m_DisruptRewardDisplays.size() > 1)
        SetShown(m_DisruptRewardDisplays[1].m_ResultRoot, true);
    // Names the Disrupt rows directly instead of the active ones, because this code runs at the
    // end of other operations too.
    if (OperationsTargetDisplay* row = GetRow(m_DisruptTargetDisplays, 1); row && row->m_LocatorDieRollToken)
        row->m_LocatorDieRollToken->GetObject().SetActive(false);
    if (!m_DisruptCellResults.empty())
        SetShown(m_DisruptCellResults[0], true);
    // The heading turns from what the operation will cause to what it did. ResetDisplay puts the
    // first wording back.
    SetKey(m_DeployRegimeChangeResultsText, "${OPS_Results}:");
    SetShown(m_DeployRegimeChangePrestige, false);
    // The timer starts first because the delay it returns decides how the finish buttons are
    // shown. FrameStep then counts it down.
    const OperationsCloseDelay delay = m_protocol.StartCloseTimer(GetEngine(), m_KestrovanGame.Get());
    m_protocol.ShowFinishButtons(delay);
    SetShown(m_ButtonNone, false);
    SetShown(m_WarOfIdeasInvalidCountryObject, false);
}

void OperationsOverlayUS::ResetDisplay() {
    m_protocol.ResetDisplay(m_TokenManager.Get(), m_BannerHomelandSecurity.Get());
    ClearOperationsAttempts();
    SetTargetDisplayCount(0);
    m_ActivePlayerIndex = 0;
    ClearModifierDisplays();
    ClearResultDisplays();
    ClearGovernanceDisplays();
    // Left set, these flags would make the next operation's finish show a reward it did not earn.
    m_bDisruptNewPrestige = false;
    m_bDisruptCadre = false;
    SetKey(m_DisruptTargetText, "OPS_US_TargetCells");
    // Undoes the hiding that ChoosePanel does for Reassessment and the country test.
    SetShown(GetControls().m_OpsValueDisplay, true);
    for (const engine::Handle<engine::SceneObject>& marker : m_DisruptCellResults)
        SetShown(marker, false);
    SetShown(m_WarOfIdeasTotalModifier, false);
    SetText(m_WarOfIdeasTotalModifierText, "0");
    SetShown(m_WarOfIdeasUntestedGovernanceObject, false);
    SetShown(m_WarOfIdeasInvalidCountryObject, false);
    SetKey(m_DeployRegimeChangeResultsText, "${OPS_WillCause}:");
    SetShown(m_DeployRegimeChangePrestige, true);
    SetShown(m_DeployUsPostureDisplay, false);
    SetShown(m_ButtonInvalidTarget, false);
    // Released last, after the clearing calls above have run on the closing panel. From here
    // HandleGovernancePostureTest returns false until ChoosePanel sets a governance display again.
    m_rows.SetActive(nullptr);
    m_ActiveModifierDisplays = nullptr;
    m_ActiveResultDisplays = nullptr;
    m_ActiveGovernanceDisplay = nullptr;
}

// The events that the overlay registers itself.

void OperationsOverlayUS::HandleEventWithdrawTroops(const GameEvent::TroopWithdrawal&, GameEventFeedback&) {
    // The event doesn't say which operation it belongs to, so it counts only while the Deploy
    // panel is up.
    if (!IsShowing(SelectionHint::Deploy))
        return;
    // Entry 3 is shown again here because HandleDeployTarget hides it for a target that isn't a
    // regime change.
    if (m_DeployTroopDisplays.size() > 5 && m_DeployTroopDisplays[5].m_ResultRoot) {
        SetShown(m_DeployTroopDisplays[5].m_ResultRoot, true);
        SetShown(m_DeployTroopDisplays[3].m_ResultRoot, true);
    }
    for (std::size_t line = 0; line < m_DeployWillCauseObjects.size() && line < 5; ++line)
        SetShown(m_DeployWillCauseObjects[line], line != 0 && line != 2);
    SetShown(m_DeployUsPostureDisplay, true);
    // A withdrawal places the soft posture, where a regime change places the hard one at the same
    // locator.
    if (m_TokenManager)
        m_protocol.PlaceKept(m_TokenManager->CreateTokenPosture(k_soft), m_DeployUsPostureTokenLocator.Get());
}

void OperationsOverlayUS::HandleEventDisruptPrestige(const GameEvent::DisruptPrestigeGained& event,
                                                     GameEventFeedback&) {
    // Shares the method that a Disrupt source record uses, so both routes set the same texts and
    // flags.
    ShowDisruptPrestige(event.prestige_gain, event.new_prestige);
}

void OperationsOverlayUS::HandleEventUsedReserves(const GameEvent::UsedReserves& event, GameEventFeedback&) {
    m_protocol.ShowUsedReserves(event.reserves_value);
}

// What the controller offers.

bool OperationsOverlayUS::HandleGovernancePostureTest(std::int32_t countryID, std::int32_t countryData,
                                                      std::int32_t newPrestige) {
    // The return value tells the caller whether the overlay took the result. Without an active
    // governance display it did not.
    if (!m_ActiveGovernanceDisplay || !m_CountryManager)
        return false;
    const CountryTestData test = CountryTestData::Read(countryData);
    // A governance test during War of Ideas matches none of the branches here and returns false,
    // which leaves it to the caller.
    if (IsShowing(SelectionHint::WarOfIdeas) && !test.IsGovernanceTest()) {
        SetResultDie(0, test.die);
        SetShown(m_WarOfIdeasGovernanceDisplay.m_NewPrestigeBanner, newPrestige != 0);
        SetText(m_WarOfIdeasGovernanceDisplay.m_NewPrestigeValue, std::to_string(newPrestige));
        return true;
    }
    if (IsShowing(SelectionHint::TestCountry)) {
        const std::string name =
            overlay_parts::GetCountryName(GetEngine(), overlay_parts::FindCountry(m_CountryManager.Get(), countryID));
        OperationsTargetDisplay* found = nullptr;
        // Takes the first row that is empty or already has this country's name. If row 0 holds
        // another country and row 1 is empty, the result goes to row 1, and a repeated result
        // finds that row again.
        for (std::int32_t index = 0; index < 3 && !found; ++index) {
            OperationsTargetDisplay* row = GetRow(index);
            if (row && row->m_SourceCountryName &&
                (row->m_SourceCountryName->GetText().empty() || row->m_SourceCountryName->GetText() == name))
                found = row;
        }
        // With all rows taken by other countries nothing is drawn, yet the result still counts as
        // handled.
        if (!found)
            return true;
        SetText(found->m_SourceCountryName, name);
        // A value outside 1 to 6 draws no die, but the posture token below is still placed.
        if (test.die >= 1 && test.die <= 6 && found->m_LocatorTargetRollToken) {
            SetShown(found->m_TargetRoll, true);
            MakeDie(test.die, found->m_LocatorTargetRollToken.Get());
        }
        if (found->m_LocatorDieRollToken && m_TokenManager)
            m_protocol.PlaceKept(m_TokenManager->CreateTokenPosture(test.newValue), found->m_LocatorDieRollToken.Get());
        SetShown(found->m_SuccessResult, newPrestige != 0);
        // Prestige is shown in the first row whichever row was tested, since the panel has one
        // place for it.
        if (newPrestige != 0)
            if (OperationsTargetDisplay* first = GetRow(0)) {
                SetText(first->m_TextResultIcon, std::to_string(newPrestige));
                SetShown(first->m_DisplayCell, true);
            }
        return true;
    }
    // Deploy takes governance and posture tests alike and shows just the die; the prestige change
    // comes through HandleEventPrestigeRoll.
    if (IsShowing(SelectionHint::Deploy)) {
        m_ResultDisplayCount = 3;
        SetResultDie(0, test.die);
        return true;
    }
    return false;
}

bool OperationsOverlayUS::HandleEventPrestigeRoll(std::int32_t prestigeData, std::int32_t, std::int32_t) {
    if (IsShowing(SelectionHint::Deploy)) {
        // The text shows the difference and not the new value: going from 5 to 3 passes -2 to the
        // prefix helper.
        const PrestigeRollData roll = PrestigeRollData::Read(prestigeData, 0);
        SetText(m_DeployRegimeChangePrestigeValue,
                OperationsOverlayUSPreview::DiceModifierPrefix(roll.after - roll.before));
    }
    // False even when the text was set, so the caller can't tell from it that the value was used.
    return false;
}

} // namespace kestrovan
