/*
 * Runs the Jihadist side's operations overlay by turning operations display records into panels,
 * target rows and tokens. HandleOperationsDisplay lets the protocol accept or refuse a record and
 * hands it to one handler per step: open picks the panel and its rows, target and source fill a
 * row, result adds the die and outcome, and finish starts the close timer. FrameStep runs that
 * timer and closes through the same path as the Dismiss button. The shown type lives in
 * m_protocol, and the placeholder cells and colours set by target and source steps are cleared by
 * ResetDisplay at the latest.
 */
#include "decisions/operations/OperationsOverlayJihadist.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tracks/KestrovanAvailableUnitTrack.h"
#include "decisions/operations/OverlayParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimatePlaceholder.h"
#include "framework/localization/UILocalizedText.h"
#include "library/GameEventBuffer.h"

#include <algorithm>
#include <string>

// The overlay's life and the protocol's steps, but for the plot resolution's.

namespace kestrovan {
namespace {

using Display = GameEvent::OperationsDisplay;

constexpr std::int32_t k_cellType = 1;
constexpr std::int32_t k_plotType = 3;
constexpr std::int32_t k_cadreType = 4;
constexpr std::int32_t k_noDieTokenType = 38;
constexpr std::int32_t k_insufficientTrackMarker = 2;
// Used in two ways: as the highest governance code a Jihad result can name, and as the governance
// token shown for a major jihad success.
constexpr std::int32_t k_islamistRule = 4;
constexpr engine::Vector3 k_noDieScale{0.7f, 0.7f, 1};

/// How a recruit ended, by the result code of its row.
enum RecruitResult : std::int32_t { Recruited = 1, CadreLeft = 2, NoCellLeft = 3, Failed = 4 };

SelectionHint GetType(const Display& record) {
    return static_cast<SelectionHint>(record.operations_type);
}

using overlay_parts::SetText;

using overlay_parts::AsToken;

} // namespace

void OperationsOverlayJihadist::OnCreate() {
    // The attempts are allocated for the longest of the three lists: lists of 3, 2 and 5 rows give
    // 5.
    const std::size_t rows =
        std::max({m_OperationsTargetDisplays.size(), m_RecruitTargetDisplays.size(), m_TravelTargetDisplays.size()});
    m_rows.Allocate(rows);
    OperationsOverlayControls& controls = GetControls();
    SetShown(controls.m_UsedReservesObject, false);
    SetShown(controls.m_UsedReservesTextObject, false);
    SetShown(m_BannerRadicalization, false);
    for (const auto* root :
         {&m_RecruitRoot, &m_TravelRoot, &m_OperationsRoot, &m_PlotResolveRoot, &m_ReservesRoot, &m_AnacondaRoot})
        SetShown(*root, false);
    for (const auto* button :
         {&controls.m_ButtonUseReserves, &controls.m_ButtonCommitOperation, &controls.m_ButtonUndo,
          &controls.m_ButtonDismiss, &controls.m_ButtonPauseDismiss, &m_ButtonPlotReroll, &m_ButtonPlotContinue})
        SetShown(*button, false);
    if (controls.m_TimerImage)
        SetShown(controls.m_TimerImage->GetObject(), false);
    // The root follows the protocol's flag instead of being switched off outright, so an overlay
    // opened before this runs keeps its root.
    SetShown(controls.m_OverlayRoot, m_protocol.m_OverlayActive);
}

void OperationsOverlayJihadist::FrameStep() {
    if (m_protocol.Tick(GetEngine().GetClock().GetDeltaTime()))
        OnButtonPressedDismiss();
}

void OperationsOverlayJihadist::RegisterEventHandlers(GameEventBuffer& buffer) {
    buffer.RegisterEventHandler(*this, &OperationsOverlayJihadist::HandleOperationsDisplay);
    buffer.RegisterEventHandler(*this, &OperationsOverlayJihadist::HandleEventUsedReserves);
    buffer.RegisterEventHandler(*this, &OperationsOverlayJihadist::HandleEventMajorJihadResult);
    buffer.RegisterEventHandler(*this, &OperationsOverlayJihadist::HandleEventPlotResolutionShown);
}

bool OperationsOverlayJihadist::SetCommitOnForGameController() {
    return m_protocol.SetCommitOnForGameController(GetObject());
}

// The protocol's steps.

void OperationsOverlayJihadist::HandleOperationsDisplay(const Display& record, GameEventFeedback& feedback) {
    const std::optional<OperationStep> step = m_protocol.Accept(record);
    if (!step)
        return;
    // Hidden at each accepted step, so a step that offers the reroll has to show it again after
    // this.
    SetShown(m_ButtonPlotReroll, false);
    switch (*step) {
    case OperationStep::Open: HandleOpen(record); return;
    case OperationStep::Target: HandleTarget(record); return;
    case OperationStep::Source: HandleSource(record); return;
    case OperationStep::Result: HandleResult(record); return;
    case OperationStep::PlotReveal: HandlePlotReveal(record); return;
    case OperationStep::Finish: HandleFinish(feedback); return;
    }
}

void OperationsOverlayJihadist::HandleOpen(const Display& record) {
    const SelectionHint type = GetType(record);
    // An open step can come more than once for an operation. The first clears the attempts, stores
    // the type and picks the panel; BeginOperation makes IsShowing true, so later ones take the
    // other branch and keep the panel, title and values.
    if (!m_protocol.IsShowing()) {
        ClearOperationsAttempts(false);
        m_protocol.BeginOperation(record);
        // In an open record the roll field acts as a flag: a value other than 0 hides the
        // operation value. PlotToken and ResolvePlot hide it whatever the field holds.
        SetShown(GetControls().m_OpsValueDisplay, type != SelectionHint::PlotToken &&
                                                      type != SelectionHint::ResolvePlot &&
                                                      record.target_country_roll_value == 0);
        SetShown(m_ReserveValueDisplay, false);
        const Panel panel = ChoosePanel(record);
        m_rows.SetActive(panel.rows);
        if (type == SelectionHint::PlayForReserves) {
            // For reserves the points field is packed with three numbers, so the plain number that
            // BeginOperation wrote in the value text is replaced here by the unpacked one.
            const ReservesValue reserves = ReservesValue::Read(record.operations_points, EPlayer::JIHADIST);
            SetText(GetControls().m_OpsValueText, std::to_string(reserves.ops));
            SetText(m_ReservesBeforeAmount, std::to_string(reserves.before));
            SetText(m_ReservesAfterAmount, std::to_string(reserves.after));
        }
        // The shared panel has a help button for each of its operations.
        if (type == SelectionHint::Jihad)
            SetShown(m_PlotHelpButton, false);
        if (type == SelectionHint::Plot || type == SelectionHint::PlotToken)
            SetShown(m_JihadHelpButton, false);
        if (type == SelectionHint::ResolvePlot)
            SetShown(m_PlotResolveSchengenRoot, false);
        if (GetControls().m_TextOperationType)
            GetControls().m_TextOperationType->SetKeyText(panel.title);
        m_protocol.ShowOpenFrame(GetEngine(), record, m_BannerRadicalization.Get(), panel.root.Get(), panel.help.Get());
    } else {
        m_protocol.ShowOpenFrame(GetEngine(), record, m_BannerRadicalization.Get(), m_protocol.m_ActiveRoot.Get(),
                                 m_protocol.m_ActiveHelpButton.Get());
    }
    // In a recruit's open record a non-zero available_cells turns the warning flag on; the flag is
    // set anew by each recruit open step and cleared by ResetDisplay.
    if (type == SelectionHint::Recruit)
        m_bDisplayRecruitWarning = record.available_cells != 0;
    if (type == SelectionHint::ResolvePlot) {
        HandlePlotResolutionOpen(record);
        return;
    }
    SetTargetDisplayCount(record.operations_points, record.available_cells);
    UpdateSelectionState(true);
}

// Jihad, Plot and PlotToken share one root and one list of rows and differ in help button and
// title. Reserves have no rows, which leaves m_rows without an active list, and an unlisted type
// gets an empty panel, so no root is shown.
OperationsOverlayJihadist::Panel OperationsOverlayJihadist::ChoosePanel(const Display& record) {
    switch (GetType(record)) {
    case SelectionHint::PlayForReserves: return {m_ReservesRoot, nullptr, m_ReservesHelpButton, "Map_Reserves"};
    case SelectionHint::Recruit: return {m_RecruitRoot, &m_RecruitTargetDisplays, m_RecruitHelpButton, "AB_JH_Recruit"};
    case SelectionHint::Travel: return {m_TravelRoot, &m_TravelTargetDisplays, m_TravelHelpButton, "AB_JH_Travel"};
    case SelectionHint::Jihad: return {m_OperationsRoot, &m_OperationsTargetDisplays, m_JihadHelpButton, "AB_JH_Jihad"};
    case SelectionHint::Plot:
        // In a plot's open record target_country_index is not used as a row: a value other than 0
        // selects the first-plot title.
        return {m_OperationsRoot, &m_OperationsTargetDisplays, m_PlotHelpButton,
                record.target_country_index != 0 ? "AB_JH_FirstPlot" : "AB_JH_Plot"};
    case SelectionHint::PlotToken:
        return {m_OperationsRoot, &m_OperationsTargetDisplays, m_PlotHelpButton, "Key_WMD_Attempt"};
    case SelectionHint::ResolvePlot:
        return {m_PlotResolveRoot, &m_PlotResolveTargetDisplays, m_PlotResolveHelpButton, "Key_PlotResolution"};
    case SelectionHint::ScenarioSetup:
        return {m_AnacondaRoot, &m_AnacondaTargetDisplays, m_AnacondaHelpButton, "RB_Scenarios_Anaconda_Title"};
    default: return {};
    }
}

void OperationsOverlayJihadist::HandleTarget(const Display& record) {
    const std::int32_t row = record.target_country_index;
    KestrovanCountry* country = overlay_parts::FindCountry(m_CountryManager.Get(), record.target_country_instance_id);
    SetTargetCountry(row, country, record.target_country_roll_value);
    switch (GetType(record)) {
    case SelectionHint::Jihad:
        // With a source country the cell is left to the source step, which sets it in
        // HandleSource; an id of 0 means there is none.
        if (record.source_country_instance_id == 0)
            SetCell(row, record.target_cell_instance_id, false);
        if (OperationsTargetDisplay* display = GetRow(row))
            SetShown(display->m_initialTestObj, record.operations_points != 0);
        return;
    case SelectionHint::Plot:
    case SelectionHint::PlotToken: SetCell(row, record.target_cell_instance_id, false); return;
    case SelectionHint::Recruit: {
        // The sign is tested before the cast, since -1 as std::size_t would be a huge index. The
        // limit is k_placeholderCount, not the number of rows shown.
        if (row < 0 || static_cast<std::size_t>(row) >= k_placeholderCount || !m_TokenManager)
            return;
        // An earlier target step for the same row may have left a placeholder; removing it first
        // keeps one per row.
        DestroyPlaceholderCell(row);
        engine::SceneObject* cell = m_TokenManager->CreateTokenByType(k_cellType, 0);
        if (cell)
            cell->AddComponent<AnimatePlaceholder>();
        SetPlaceholderCell(row, cell, country);
        // The cell that the recruit would take leaves the track from its left end.
        KestrovanAvailableUnitTrack* track = GetCellTrack();
        if (KestrovanToken* leaving = track ? track->GetLeftmostAvailableCell(row) : nullptr)
            leaving->SetTravelColor(KestrovanToken::k_travelLeaving);
        return;
    }
    case SelectionHint::Travel: {
        KestrovanToken* traveller =
            m_TokenManager ? AsToken(m_TokenManager->GetTokenFromInstanceID(record.target_cell_instance_id, false))
                           : nullptr;
        if (row < 0 || static_cast<std::size_t>(row) >= k_placeholderCount || !traveller)
            return;
        // The travelling cell moves into its copy at the destination, which holds its place there until then.
        DestroyPlaceholderCell(row);
        SetPlaceholderCell(row, traveller->GenerateDuplicatePlaceholder(), country);
        return;
    }
    default: return;
    }
}

void OperationsOverlayJihadist::HandleSource(const Display& record) {
    const std::int32_t row = record.target_country_index;
    KestrovanCountry* source = overlay_parts::FindCountry(m_CountryManager.Get(), record.source_country_instance_id);
    SetSourceCountry(row, source);
    SetCell(row, record.target_cell_instance_id, false);
    if (GetType(record) != SelectionHint::Travel || !source || !m_TokenManager)
        return;
    if (KestrovanToken* traveller =
            AsToken(m_TokenManager->GetTokenFromInstanceID(record.target_cell_instance_id, false)))
        traveller->SetTravelColor(source->GetTravelColorIndexSource());
}

void OperationsOverlayJihadist::HandleResult(const Display& record) {
    // Accept also passes a record when nothing is shown, so a result without an open step is
    // dropped here.
    if (!m_protocol.IsShowing())
        return;
    const std::int32_t row = record.target_country_index;
    // In a result record the points field holds the outcome code and the roll field holds the die,
    // where 0 means that no roll was made.
    const std::int32_t code = record.operations_points;
    const std::int32_t die = record.target_country_roll_value;
    OperationsTargetDisplay* display = GetRow(row);
    OperationsAttemptEntry* entry = GetEntry(row);
    const auto autoSuccess = [&] {
        if (display && die == 0)
            SetShown(display->m_autoSuccessLabel, true);
    };
    switch (GetType(record)) {
    case SelectionHint::Recruit:
        // A cadre or the track's marker that cannot be shown ends the row's result there, die and outcome too.
        if (!HandleRecruitResult(row, record))
            return;
        autoSuccess();
        break;
    case SelectionHint::Travel:
        // A row waiting for a governance test has its test mark and roll token swapped for a token
        // of the governance the country has now. Clearing the flag first means that a repeated
        // result does not do it again.
        if (entry && display && entry->m_bGetGoveranceAfterRoll && m_KestrovanGame) {
            entry->m_bGetGoveranceAfterRoll = false;
            SetShown(display->m_initialTestObj, false);
            overlay_parts::DestroyToken(m_TokenManager.Get(), entry->m_TargetRollToken.Get());
            const KestrovanCountry* country =
                overlay_parts::FindCountry(m_CountryManager.Get(), record.target_country_instance_id);
            engine::SceneObject* token = country && m_TokenManager
                                             ? m_TokenManager->CreateTokenGovernance(country->GetCountryGovernance())
                                             : nullptr;
            entry->m_TargetRollToken = token;
            overlay_parts::Place(token, display->m_LocatorTargetRollToken.Get());
        }
        autoSuccess();
        if (display && display->m_LocatorResultCellToken && m_TokenManager) {
            engine::SceneObject* cell = m_TokenManager->CreateTokenByType(k_cellType, 0);
            if (KestrovanToken* token = AsToken(cell))
                token->SetTokenFacedown(true);
            m_protocol.PlaceKept(cell, display->m_LocatorResultCellToken.Get());
        }
        break;
    case SelectionHint::Jihad:
        if (display && display->m_LocatorResultCellToken && m_TokenManager) {
            // Code 0 shows a cell, and 1 to 4 show the governance token of that number: 3 gives
            // CreateTokenGovernance(3), while 7 or -1 gives null, which PlaceKept ignores.
            engine::SceneObject* token = code == 0 ? m_TokenManager->CreateTokenByType(k_cellType, 0)
                                         : code >= 1 && code <= k_islamistRule
                                             ? m_TokenManager->CreateTokenGovernance(code)
                                             : nullptr;
            if (code == 0)
                if (KestrovanToken* cell = AsToken(token))
                    cell->SetTokenFacedown(false);
            m_protocol.PlaceKept(token, display->m_LocatorResultCellToken.Get());
        }
        break;
    case SelectionHint::Plot:
        if (display && display->m_LocatorResultCellToken && m_TokenManager) {
            // A code other than 0 shows a plot token face down, so its face is not revealed; 0
            // shows a cell face up.
            engine::SceneObject* token = m_TokenManager->CreateTokenByType(code != 0 ? k_plotType : k_cellType, 0);
            if (KestrovanToken* piece = AsToken(token))
                piece->SetTokenFacedown(code != 0);
            m_protocol.PlaceKept(token, display->m_LocatorResultCellToken.Get());
        }
        break;
    case SelectionHint::PlotToken:
        if (display && display->m_LocatorResultCellToken && m_TokenManager) {
            engine::SceneObject* token = m_TokenManager->CreateTokenByType(code != 0 ? k_plotType : k_cellType, 0);
            if (KestrovanToken* piece = AsToken(token)) {
                // Unlike an ordinary plot, this token is turned up with the face that the code
                // names. For code 0 the piece is a cell, and its face is left alone.
                if (code != 0)
                    piece->SetTokenVisibleFace(code);
                piece->SetTokenFacedown(false);
            }
            m_protocol.PlaceKept(token, display->m_LocatorResultCellToken.Get());
        }
        // Without a roll, a token of type 38 takes the die's place and the outcome is set here,
        // because the common ending would call SetResultDie with 0.
        if (die == 0 && display) {
            engine::SceneObject* token =
                m_TokenManager ? m_TokenManager->CreateTokenByType(k_noDieTokenType, 0) : nullptr;
            if (!token) {
                GetEngine().GetLog().Error("Unable to create token type 38!");
                return;
            }
            m_protocol.Keep(token);
            SetShown(display->m_RollResult, true);
            overlay_parts::Place(token, display->m_LocatorDieRollToken.Get());
            token->GetTransform().SetLocalScale(k_noDieScale);
            SetSuccessResult(row, code);
            return;
        }
        break;
    default: break;
    }
    SetResultDie(row, die);
    SetSuccessResult(row, code);
}

// Shows what became of the row's cell and returns whether the die and outcome may follow. It works
// in two stages: the cell display changes first, then the placeholder is either given to the
// recruited cell or destroyed. A Failed code skips the first stage.
bool OperationsOverlayJihadist::HandleRecruitResult(std::int32_t row, const Display& record) {
    OperationsTargetDisplay* display = GetRow(row);
    OperationsAttemptEntry* entry = GetEntry(row);
    const std::int32_t code = record.operations_points;
    if (code == NoCellLeft || code == CadreLeft) {
        if (!display || !entry || !m_TokenManager)
            return false;
        overlay_parts::DestroyToken(m_TokenManager.Get(), entry->m_CellToken.Get());
        engine::SceneObject* token = code == NoCellLeft ? m_TokenManager->CreateTokenTrack(k_insufficientTrackMarker)
                                                        : m_TokenManager->CreateTokenByType(k_cadreType, 0);
        entry->m_CellToken = token;
        if (!token) {
            SetShown(display->m_DisplayCell, false);
            return false;
        }
        if (code == NoCellLeft)
            SetShown(display->m_resultInsufficentObj, true);
        SetShown(display->m_DisplayCell, true);
        overlay_parts::Place(token, display->m_LocatorCellToken.Get());
    } else if (code != Failed) {
        SetCell(row, 0, true);
    }
    // A row beyond the placeholders can still have a display, so true lets the die and outcome be
    // shown.
    if (row < 0 || static_cast<std::size_t>(row) >= k_placeholderCount)
        return true;
    engine::Handle<engine::SceneObject>& placeholder = m_RecruitPlaceholderCells[static_cast<std::size_t>(row)];
    // Unless a cell was recruited nothing will move into the placeholder, so it is destroyed and
    // its handle emptied at once.
    if (code != Recruited) {
        overlay_parts::DestroyToken(m_TokenManager.Get(), placeholder.Get());
        placeholder = nullptr;
        return true;
    }
    engine::SceneObject* recruit =
        m_TokenManager ? m_TokenManager->GetTokenFromInstanceID(record.target_cell_instance_id, false) : nullptr;
    // If the record's id finds no token, the leftmost cell of the track is taken instead, with 0
    // as the index and not the row.
    if (KestrovanAvailableUnitTrack* track = GetCellTrack(); !recruit && track) {
        if (KestrovanToken* leftmost = track->GetLeftmostAvailableCell(0))
            recruit = &leftmost->GetObject();
    }
    if (auto* animate = recruit ? recruit->GetComponent<AnimateObject>() : nullptr)
        animate->AssignPlaceholder(placeholder.Get());
    return true;
}

void OperationsOverlayJihadist::HandleFinish(GameEventFeedback& feedback) {
    // Whatever follows in the batch waits for the next pump, so that a following open step finds the overlay closed.
    feedback.bBreakFromUpdateLoop = true;
    if (!m_protocol.IsShowing()) {
        ResetDisplay();
        return;
    }
    // A plot resolution closes without a timer. Its type is cleared before Dismiss runs, so
    // IsShowing is already false in there and a later record of another type is no longer turned
    // away.
    if (static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType) == SelectionHint::ResolvePlot) {
        m_protocol.m_ActiveDisplayType = 0;
        OnButtonPressedDismiss();
        return;
    }
    // Placeholders and travel colours end with the operation, while the panel and the result
    // tokens stay in view until ResetDisplay.
    ResetPlaceholderCells();
    ResetTravelColors();
    StartCloseTimer();
}

void OperationsOverlayJihadist::StartCloseTimer() {
    const OperationsCloseDelay delay = m_protocol.StartCloseTimer(GetEngine(), m_KestrovanGame.Get());
    m_protocol.ShowFinishButtons(delay);
    SetShown(m_ButtonPlotReroll, false);
    SetShown(m_ButtonPlotContinue, false);
}

void OperationsOverlayJihadist::ResetDisplay() {
    // The protocol goes first: it destroys the kept tokens and sets the type to 0, so the clearing
    // below runs with no operation shown.
    m_protocol.ResetDisplay(m_TokenManager.Get(), m_BannerRadicalization.Get());
    ClearOperationsAttempts(false);
    // The count has to be set to 0 while the list of rows is still active, so this comes before
    // SetActive(nullptr).
    if (m_rows.GetActive())
        SetTargetDisplayCount(0, 0);
    m_rows.SetActive(nullptr);
    ResetPlaceholderCells();
    // Takes off the leaving colour that recruit targets put on cells of the track.
    if (KestrovanAvailableUnitTrack* track = GetCellTrack())
        track->ResetAllTokenColors();
    m_PlotDisplayTokens.clear();
    m_plotCurrentCountryID = 0;
    m_plotTokenIndex = 0;
    m_plotCount = 0;
    m_bPlotResolutionShown = false;
    m_bPlotRevealed = false;
    SetShown(m_PlotResolveSchengenRoot, false);
    SetShown(m_PlotResolveTroopsRoot, false);
    SetShown(m_PlotResolveVelmoraRoot, false);
    SetShown(m_RecruitWarning, false);
    m_bDisplayRecruitWarning = false;
    ReleaseGlowLockedCountry();
    for (const auto* result :
         {&m_MajorJihadFailure, &m_MajorJihadSuccess, &m_MajorJihadSuccessFunding, &m_MajorJihadPakistanArsenal})
        SetShown(*result, false);
    SetShown(m_ButtonPlotContinue, false);
}

// Events other than the operations display.

void OperationsOverlayJihadist::HandleEventUsedReserves(const GameEvent::UsedReserves& event, GameEventFeedback&) {
    m_protocol.ShowUsedReserves(event.reserves_value);
}

// Result 2 shows failure, 1 success and 3 the arsenal; another code changes nothing. The tokens go
// through PlaceKept, so closing the overlay destroys them.
void OperationsOverlayJihadist::HandleEventMajorJihadResult(const GameEvent::MajorJihadResult& event,
                                                            GameEventFeedback&) {
    switch (event.result) {
    case 2:
        SetShown(m_MajorJihadFailure, true);
        // For a failure fundingChange is not shown as an amount: it is passed on as the alignment
        // of the token.
        if (m_MajorJihadFailureToken && m_TokenManager)
            m_protocol.PlaceKept(m_TokenManager->CreateTokenAlignment(event.fundingChange),
                                 m_MajorJihadFailureToken.Get());
        return;
    case 1:
        SetShown(m_MajorJihadSuccess, true);
        if (m_MajorJihaSuccessToken && m_TokenManager)
            m_protocol.PlaceKept(m_TokenManager->CreateTokenGovernance(k_islamistRule), m_MajorJihaSuccessToken.Get());
        SetShown(m_MajorJihadSuccessFunding, true);
        // std::to_string writes the minus sign itself but no plus: 2 becomes +2, 0 stays 0 and -1
        // stays -1.
        SetText(m_MajorJihadSuccessFundingChange,
                (event.fundingChange >= 1 ? "+" : "") + std::to_string(event.fundingChange));
        SetText(m_MajorJihadSuccessFundingResult, std::to_string(event.newFunding));
        return;
    case 3: SetShown(m_MajorJihadPakistanArsenal, true); return;
    default: return;
    }
}

// Returns whether the overlay takes the test. During a plot resolution it is taken without showing
// anything here; in a scenario setup the row of the tested country gets the die and the new value;
// otherwise the answer is false.
bool OperationsOverlayJihadist::HandleGovernancePostureTest(std::int32_t countryID, std::int32_t countryData) {
    const auto type = static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType);
    if (type == SelectionHint::ResolvePlot)
        return true;
    if (type != SelectionHint::ScenarioSetup || !m_rows.GetActive())
        return false;
    // The attempts and the active list can differ in length, so the index is checked against both.
    for (std::size_t index = 0; index < m_rows.GetOperationsAttempts().size() && index < m_rows.GetActive()->size();
         ++index) {
        const KestrovanCountry* country = m_rows.GetOperationsAttempts()[index].m_TargetCountry.Get();
        if (!country || country->GetCountryInstanceID() != countryID)
            continue;
        OperationsTargetDisplay& row = (*m_rows.GetActive())[index];
        if (!row.m_LocatorDieRollToken || !row.m_LocatorResultCellToken)
            return false;
        // countryData is packed: Read gives the die, the new value and whether governance or
        // posture was tested.
        const CountryTestData test = CountryTestData::Read(countryData);
        if (engine::SceneObject* die = MakeDie(test.die, row.m_LocatorDieRollToken.Get()))
            m_protocol.Keep(die);
        if (m_TokenManager) {
            m_protocol.PlaceKept(test.IsGovernanceTest() ? m_TokenManager->CreateTokenGovernance(test.newValue)
                                                         : m_TokenManager->CreateTokenPosture(test.newValue),
                                 row.m_LocatorResultCellToken.Get());
        }
        return true;
    }
    return false;
}

// The roll's arguments are not needed: the answer depends on the shown type alone, and matches the
// first case of HandleGovernancePostureTest.
bool OperationsOverlayJihadist::HandleEventPostureRoll(std::int32_t, std::int32_t, std::int32_t) {
    return static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType) == SelectionHint::ResolvePlot;
}

} // namespace kestrovan
