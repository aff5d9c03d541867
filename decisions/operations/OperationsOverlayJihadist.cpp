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
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimatePlaceholder.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/UILocalizedText.h"
#include "library/GameEventBuffer.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kestrovan {
namespace {

using Display = GameEvent::OperationsDisplay;

constexpr std::int32_t k_cellType = 1;
constexpr std::int32_t k_plotType = 3;
constexpr std::int32_t k_cadreType = 4;
constexpr std::int32_t k_noDieTokenType = 38;
constexpr std::int32_t k_insufficientTrackMarker = 2;
constexpr std::int32_t k_islamistRule = 4;
constexpr engine::Vector3 k_noDieScale{0.7f, 0.7f, 1};
constexpr std::size_t k_schengenNeighbours = 2;

/// How a recruit ended, by the result code of its row.
enum RecruitResult : std::int32_t { Recruited = 1, CadreLeft = 2, NoCellLeft = 3, Failed = 4 };

SelectionHint GetType(const Display& record) {
    return static_cast<SelectionHint>(record.operations_type);
}

std::string Signed(std::int32_t value) {
    return (value < 0 ? " -" : " +") + std::to_string(std::abs(value));
}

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

void OperationsOverlayJihadist::OnCreate() {
    const std::size_t rows =
        std::max({m_OperationsTargetDisplays.size(), m_RecruitTargetDisplays.size(), m_TravelTargetDisplays.size()});
    m_OperationsAttempts.assign(rows, {});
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
    if (!m_protocol.IsShowing()) {
        ClearOperationsAttempts(false);
        m_protocol.BeginOperation(record);
        SetShown(GetControls().m_OpsValueDisplay, type != SelectionHint::PlotToken &&
                                                      type != SelectionHint::ResolvePlot &&
                                                      record.target_country_roll_value == 0);
        SetShown(m_ReserveValueDisplay, false);
        const Panel panel = ChoosePanel(record);
        m_ActiveTargetDisplays = panel.rows;
        if (type == SelectionHint::PlayForReserves) {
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
    if (type == SelectionHint::Recruit)
        m_bDisplayRecruitWarning = record.available_cells != 0;
    if (type == SelectionHint::ResolvePlot) {
        HandlePlotResolutionOpen(record);
        return;
    }
    SetTargetDisplayCount(record.operations_points, record.available_cells);
    UpdateSelectionState(true);
}

OperationsOverlayJihadist::Panel OperationsOverlayJihadist::ChoosePanel(const Display& record) {
    switch (GetType(record)) {
    case SelectionHint::PlayForReserves: return {m_ReservesRoot, nullptr, m_ReservesHelpButton, "Map_Reserves"};
    case SelectionHint::Recruit: return {m_RecruitRoot, &m_RecruitTargetDisplays, m_RecruitHelpButton, "AB_JH_Recruit"};
    case SelectionHint::Travel: return {m_TravelRoot, &m_TravelTargetDisplays, m_TravelHelpButton, "AB_JH_Travel"};
    case SelectionHint::Jihad: return {m_OperationsRoot, &m_OperationsTargetDisplays, m_JihadHelpButton, "AB_JH_Jihad"};
    case SelectionHint::Plot:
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

// At this step `operations_points` and `available_cells` hold the plots' faces and count, not a row count and a
// warning count: row 0 carries the plots, and rows 1 to 3 are the plot resolution's own.
void OperationsOverlayJihadist::HandlePlotResolutionOpen(const Display& record) {
    m_bPlotResolutionShown = false;
    m_bPlotRevealed = false;
    SetTargetDisplayCount(1, 0);
    if (OperationsTargetDisplay* row = GetRow(0))
        SetShown(row->m_SuccessResult, false);
    SetShown(m_PlotResolveSchengenRoot, false);
    if (record.source_country_instance_id == m_plotCurrentCountryID) {
        ClearOperationsAttempts(true);
        ++m_plotTokenIndex;
    } else {
        const PlotFaces plots{record.operations_points, record.available_cells, record.target_country_roll_value};
        ClearOperationsAttempts(false);
        m_plotTokenIndex = 0;
        ReleaseGlowLockedCountry();
        if (KestrovanCountry* country =
                overlay_parts::FindCountry(m_CountryManager.Get(), record.source_country_instance_id)) {
            country->SetMapGlowColor(1);
            country->SetMapGlowOn(true);
            country->SetMapGlowLocked(true);
            m_GlowLockedCountry = country;
        }
        m_protocol.DestroyResultDisplayTokens(m_TokenManager.Get());
        m_PlotDisplayTokens.clear();
        m_plotCount = std::clamp<std::int32_t>(plots.count, 0, PlotFaces::k_maxPlots);
        SetShown(m_PlotResolveTroopsRoot, record.target_cell_instance_id != 0);
        SetShown(m_PlotResolveVelmoraRoot, record.target_cell_instance_id == 2);
        OperationsTargetDisplay* row = GetRow(0);
        if (row && row->m_LocatorResultCellToken && m_TokenManager) {
            const auto count = std::min<std::int32_t>(plots.count, PlotFaces::k_maxPlots);
            for (std::int32_t index = 0; index < count; ++index) {
                engine::SceneObject* plot = m_TokenManager->CreateTokenByType(k_plotType, 0);
                if (KestrovanToken* token = AsToken(plot)) {
                    token->SetTokenVisibleFace(plots.GetFace(index));
                    token->SetTokenFacedown(true);
                    token->SetPlotBacklashVisible(plots.HasBacklash(index));
                }
                if (!plot)
                    continue;
                m_protocol.Keep(plot);
                m_PlotDisplayTokens.emplace_back(plot);
                overlay_parts::Place(plot, row->m_LocatorResultCellToken.Get());
            }
        }
    }
    m_plotCurrentCountryID = record.source_country_instance_id;
    for (const engine::Handle<engine::SceneObject>& plot : m_PlotDisplayTokens) {
        if (KestrovanToken* token = AsToken(plot.Get()))
            token->SetGlowOverride(false, engine::Color::White());
    }
    UpdateSelectionState(true);
}

void OperationsOverlayJihadist::HandleTarget(const Display& record) {
    const std::int32_t row = record.target_country_index;
    KestrovanCountry* country = overlay_parts::FindCountry(m_CountryManager.Get(), record.target_country_instance_id);
    SetTargetCountry(row, country, record.target_country_roll_value);
    switch (GetType(record)) {
    case SelectionHint::Jihad:
        if (record.source_country_instance_id == 0)
            SetCell(row, record.target_cell_instance_id, false);
        if (OperationsTargetDisplay* display = GetRow(row))
            SetShown(display->m_initialTestObj, record.operations_points != 0);
        return;
    case SelectionHint::Plot:
    case SelectionHint::PlotToken: SetCell(row, record.target_cell_instance_id, false); return;
    case SelectionHint::Recruit: {
        if (row < 0 || static_cast<std::size_t>(row) >= k_placeholderCount || !m_TokenManager)
            return;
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
    if (!m_protocol.IsShowing())
        return;
    const std::int32_t row = record.target_country_index;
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
                if (code != 0)
                    piece->SetTokenVisibleFace(code);
                piece->SetTokenFacedown(false);
            }
            m_protocol.PlaceKept(token, display->m_LocatorResultCellToken.Get());
        }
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
    if (row < 0 || static_cast<std::size_t>(row) >= k_placeholderCount)
        return true;
    engine::Handle<engine::SceneObject>& placeholder = m_RecruitPlaceholderCells[static_cast<std::size_t>(row)];
    if (code != Recruited) {
        overlay_parts::DestroyToken(m_TokenManager.Get(), placeholder.Get());
        placeholder = nullptr;
        return true;
    }
    engine::SceneObject* recruit =
        m_TokenManager ? m_TokenManager->GetTokenFromInstanceID(record.target_cell_instance_id, false) : nullptr;
    if (KestrovanAvailableUnitTrack* track = GetCellTrack(); !recruit && track) {
        if (KestrovanToken* leftmost = track->GetLeftmostAvailableCell(0))
            recruit = &leftmost->GetObject();
    }
    if (auto* animate = recruit ? recruit->GetComponent<AnimateObject>() : nullptr)
        animate->AssignPlaceholder(placeholder.Get());
    return true;
}

void OperationsOverlayJihadist::HandlePlotReveal(const Display& record) {
    const bool bResolving = static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType) == SelectionHint::ResolvePlot;
    // Each plot comes with an open step of its own, which counts it: a second reveal would show the last plot again.
    if (!bResolving || m_bPlotRevealed || m_plotTokenIndex >= m_plotCount) {
        GetEngine().GetLog().Error("OperationsOverlayJihadist: a plot reveal without its plot: {}",
                                   overlay_parts::Describe(record));
        if (!bResolving)
            return;
    }
    m_bPlotRevealed = true;
    for (std::size_t index = 0; index < m_PlotDisplayTokens.size(); ++index) {
        KestrovanToken* token = AsToken(m_PlotDisplayTokens[index].Get());
        if (!token)
            continue;
        const auto plot = static_cast<std::int32_t>(index);
        token->SetTokenFacedown(m_plotTokenIndex < plot);
        token->SetGlowOverride(plot == m_plotTokenIndex, engine::Color::White());
    }
}

void OperationsOverlayJihadist::HandleFinish(GameEventFeedback& feedback) {
    // Whatever follows in the batch waits for the next pump, so that a following open step finds the overlay closed.
    feedback.bBreakFromUpdateLoop = true;
    if (!m_protocol.IsShowing()) {
        ResetDisplay();
        return;
    }
    if (static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType) == SelectionHint::ResolvePlot) {
        m_protocol.m_ActiveDisplayType = 0;
        OnButtonPressedDismiss();
        return;
    }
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
    m_protocol.ResetDisplay(m_TokenManager.Get(), m_BannerRadicalization.Get());
    ClearOperationsAttempts(false);
    if (m_ActiveTargetDisplays)
        SetTargetDisplayCount(0, 0);
    m_ActiveTargetDisplays = nullptr;
    ResetPlaceholderCells();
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

void OperationsOverlayJihadist::HandleEventMajorJihadResult(const GameEvent::MajorJihadResult& event,
                                                            GameEventFeedback&) {
    switch (event.result) {
    case 2:
        SetShown(m_MajorJihadFailure, true);
        if (m_MajorJihadFailureToken && m_TokenManager)
            m_protocol.PlaceKept(m_TokenManager->CreateTokenAlignment(event.fundingChange),
                                 m_MajorJihadFailureToken.Get());
        return;
    case 1:
        SetShown(m_MajorJihadSuccess, true);
        if (m_MajorJihaSuccessToken && m_TokenManager)
            m_protocol.PlaceKept(m_TokenManager->CreateTokenGovernance(k_islamistRule), m_MajorJihaSuccessToken.Get());
        SetShown(m_MajorJihadSuccessFunding, true);
        SetText(m_MajorJihadSuccessFundingChange,
                (event.fundingChange >= 1 ? "+" : "") + std::to_string(event.fundingChange));
        SetText(m_MajorJihadSuccessFundingResult, std::to_string(event.newFunding));
        return;
    case 3: SetShown(m_MajorJihadPakistanArsenal, true); return;
    default: return;
    }
}

bool OperationsOverlayJihadist::HandleGovernancePostureTest(std::int32_t countryID, std::int32_t countryData) {
    const auto type = static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType);
    if (type == SelectionHint::ResolvePlot)
        return true;
    if (type != SelectionHint::ScenarioSetup || !m_ActiveTargetDisplays)
        return false;
    for (std::size_t index = 0; index < m_OperationsAttempts.size() && index < m_ActiveTargetDisplays->size();
         ++index) {
        const KestrovanCountry* country = m_OperationsAttempts[index].m_TargetCountry.Get();
        if (!country || country->GetCountryInstanceID() != countryID)
            continue;
        OperationsTargetDisplay& row = (*m_ActiveTargetDisplays)[index];
        if (!row.m_LocatorDieRollToken || !row.m_LocatorResultCellToken)
            return false;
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

bool OperationsOverlayJihadist::HandleEventPostureRoll(std::int32_t, std::int32_t, std::int32_t) {
    return static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType) == SelectionHint::ResolvePlot;
}

// The controller hands the plot resolution over before this runs. Whatever else its batch holds waits for the next
// pump, when the overlay holds the pump or has closed, so that a following open step is never dropped.
void OperationsOverlayJihadist::HandleEventPlotResolutionShown(const GameEvent::PlotResolution&,
                                                               GameEventFeedback& feedback) {
    feedback.bBreakFromUpdateLoop = true;
}

void OperationsOverlayJihadist::HandleEventPlotResolution(const GameEvent::PlotResolution& event,
                                                          const GameData::PlayerPlotResolveState& state) {
    m_bPlotResolutionShown = true;
    // A die of 0 is one that the plot did not roll, and its place stays empty.
    if (std::ranges::any_of(state.plotGovernanceRolls, [](std::int32_t die) { return die < 0 || die > 6; }))
        GetEngine().GetLog().Error("OperationsOverlayJihadist: the plot in country {} rolled {}, {}, {} and {}",
                                   event.countryID, state.plotGovernanceRolls[0], state.plotGovernanceRolls[1],
                                   state.plotGovernanceRolls[2], state.plotGovernanceRolls[3]);
    std::vector<OperationsTargetDisplay>& rows = m_PlotResolveTargetDisplays;
    const std::int32_t type = state.plotCountryType;
    const KestrovanCountry* country = overlay_parts::FindCountry(m_CountryManager.Get(), event.countryID);
    const bool bSchengen = country && country->GetCountryIsSchengen();
    if (!rows.empty()) {
        SetShown(rows[0].m_SuccessResult, true);
        SetText(rows[0].m_TextResultIcon,
                state.plotValue == 4 ? std::string("WMD") : "Plot " + std::to_string(state.plotValue));
    }
    SetShown(m_PlotResolveSchengenRoot, bSchengen);
    if (GetControls().m_TextOperationType)
        GetControls().m_TextOperationType->SetKeyText("Key_PlotResolution");
    m_protocol.ShowHelpButton(GetEngine(), m_PlotResolveHelpButton.Get());
    for (std::size_t index = 1; index < rows.size() && index <= 3; ++index)
        SetShown(rows[index].m_TargetRoot, static_cast<std::int32_t>(index) == type);

    const auto validDie = [&](std::int32_t die) {
        const auto& dice = GetControls().m_TemplateDisplayDice;
        return die > 0 && static_cast<std::size_t>(die) < dice.size() && dice[static_cast<std::size_t>(die)];
    };
    if (type >= 1 && type <= 3 && static_cast<std::size_t>(type) < rows.size()) {
        OperationsTargetDisplay& row = rows[static_cast<std::size_t>(type)];
        if (row.m_TargetRollValue) {
            row.m_TargetRollValue->SetText(overlay_parts::Localize(GetEngine(), "${Map_JHFunding}") +
                                           Signed(state.fundingChange) + " = " + std::to_string(state.newFunding));
        } else {
            GetEngine().GetLog().Error("Plot Resolution: unable to set funding change!");
        }
        SetShown(row.m_initialTestObj, IsShown(m_PlotResolveTroopsRoot));
        SetShown(row.m_SuccessResult, true);
        const std::int32_t prestigeChange = state.newPrestige - state.oldPrestige;
        SetText(row.m_TextResultIcon, overlay_parts::Localize(GetEngine(), "${Map_USPrestige}") +
                                          Signed(prestigeChange) + " = " + std::to_string(state.newPrestige));
        if (type == 1) {
            const std::array<std::pair<engine::Handle<engine::SceneObject>, engine::Handle<KestrovanAnimationLocator>>,
                             3>
                slots{{{row.m_DisplayCell, row.m_LocatorCellToken},
                       {row.m_TargetRoll, row.m_LocatorTargetRollToken},
                       {row.m_RollResult, row.m_LocatorDieRollToken}}};
            SetShown(row.m_ResultFailureObj, state.backlash != 0);
            for (std::size_t slot = 0; slot < slots.size(); ++slot) {
                const bool bUsed = static_cast<std::int32_t>(slot) < state.plotValue;
                SetShown(slots[slot].first, bUsed);
                if (!bUsed)
                    continue;
                const std::int32_t die = state.plotGovernanceRolls[slot];
                // An invalid die leaves its slot empty, and the rest of the display goes on.
                if (!validDie(die))
                    continue;
                if (KestrovanAnimationLocator* locator = slots[slot].second.Get())
                    for (const auto& child : locator->GetObject().GetChildren())
                        child->SetActive(false);
                engine::SceneObject* copy = MakeDie(die, slots[slot].second.Get());
                m_protocol.Keep(copy);
                if (KestrovanToken* token = AsToken(copy))
                    token->SetGlowOverride(die <= state.governanceRollTarget, engine::Color::White());
            }
            if (m_TokenManager)
                m_protocol.PlaceKept(m_TokenManager->CreateTokenGovernance(state.newGovernancePosture),
                                     row.m_LocatorResultCellToken.Get());
        } else {
            // The row's die holder was hidden with the rest of its result at the open step; the die that decides
            // the country's posture shows in it.
            const std::int32_t die = state.plotGovernanceRolls[0];
            if (row.m_LocatorDieRollToken && validDie(die)) {
                SetShown(row.m_RollResult, true);
                m_protocol.Keep(MakeDie(die, row.m_LocatorDieRollToken.Get()));
            }
            if (m_TokenManager)
                m_protocol.PlaceKept(m_TokenManager->CreateTokenPosture(state.newGovernancePosture),
                                     row.m_LocatorResultCellToken.Get());
            if (type == 3) {
                SetText(row.m_SourceCountryName, std::to_string(state.oldPrestige));
                SetText(row.m_TargetCountryName, std::to_string(state.newPrestige));
            } else if (bSchengen && m_PlotResolveSchengenTokens.size() == 2 * k_schengenNeighbours &&
                       m_PlotResolveSchengenNames.size() == k_schengenNeighbours) {
                for (std::size_t neighbour = 0; neighbour < k_schengenNeighbours; ++neighbour) {
                    const std::int32_t neighbourDie = state.plotGovernanceRolls[neighbour + 1];
                    KestrovanAnimationLocator* dieLocator = m_PlotResolveSchengenTokens[neighbour].Get();
                    KestrovanAnimationLocator* postureLocator =
                        m_PlotResolveSchengenTokens[neighbour + k_schengenNeighbours].Get();
                    if (!validDie(neighbourDie)) {
                        SetText(m_PlotResolveSchengenNames[neighbour],
                                overlay_parts::Localize(GetEngine(), "${OPS_US_CountryName}"));
                        for (KestrovanAnimationLocator* locator : {dieLocator, postureLocator})
                            if (locator)
                                for (const auto& child : locator->GetObject().GetChildren())
                                    child->SetActive(false);
                        continue;
                    }
                    SetText(
                        m_PlotResolveSchengenNames[neighbour],
                        overlay_parts::GetCountryName(
                            GetEngine(), overlay_parts::FindCountry(m_CountryManager.Get(),
                                                                    state.plotGovernanceCountryIds[neighbour + 1])));
                    m_protocol.Keep(MakeDie(neighbourDie, dieLocator));
                    if (m_TokenManager)
                        m_protocol.PlaceKept(m_TokenManager->CreateTokenPosture(neighbourDie <= 4 ? 1 : 2),
                                             postureLocator);
                }
            }
        }
    }
    PlayDiceSound();

    OperationsOverlayControls& controls = GetControls();
    if (event.displayReroll == 1 || event.displayReroll == 2) {
        m_protocol.m_BlockUpdateTimer = -1;
        m_protocol.m_BlockStartTimer = -1;
        if (controls.m_TimerImage)
            SetShown(controls.m_TimerImage->GetObject(), false);
        m_protocol.m_bBlockGameUpdate = false;
        m_protocol.m_bBlockPauseTimer = true;
        for (const auto* button : {&controls.m_ButtonUseReserves, &controls.m_ButtonCommitOperation,
                                   &controls.m_ButtonUndo, &controls.m_ButtonDismiss, &controls.m_ButtonPauseDismiss})
            SetShown(*button, false);
        SetShown(m_ButtonPlotReroll, event.displayReroll == 1);
        SetShown(m_ButtonPlotContinue, event.displayReroll == 1);
        return;
    }
    StartCloseTimer();
}

// Buttons.

void OperationsOverlayJihadist::UpdateSelectionState(bool bHighlight) {
    if (!m_protocol.m_OverlayActive)
        return;
    auto* options = GetEngine().GetServices().Find<GameOptions>();
    if (IsJihadShown() && m_ActiveTargetDisplays && options) {
        for (std::size_t index = 0; index < m_OperationsAttempts.size() && index < m_ActiveTargetDisplays->size();
             ++index) {
            const KestrovanCountry* country = m_OperationsAttempts[index].m_TargetCountry.Get();
            if (!country)
                continue;
            const auto id = static_cast<std::uint16_t>(country->GetCountryInstanceID());
            OperationsTargetDisplay& row = (*m_ActiveTargetDisplays)[index];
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
    if (m_bDisplayRecruitWarning)
        SetShown(m_RecruitWarning, IsShown(GetControls().m_ButtonCommitOperation));
    m_protocol.UpdateUndoVisibility(GetEngine(), m_KestrovanGame.Get());
    if (bHighlight && options)
        ShowOfferedPlotReroll(*options);
}

// The reroll's buttons come with the resolution's event, which the replay of a rebuild does not carry: after the
// hot-seat hand-over to the player who chooses, the replayed open step showed the plots alone, and nothing to press.
// An event that said there is no choice (a WMD plot) while the library offers the reroll all the same would leave
// nothing to press either, so an offered reroll always has its buttons.
void OperationsOverlayJihadist::ShowOfferedPlotReroll(const GameOptions& options) {
    if (static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType) != SelectionHint::ResolvePlot ||
        !options.IsSelectableHint(SelectionHint::RerollPlot))
        return;
    if (!m_bPlotResolutionShown) {
        if (const std::optional<GameData::PlayerPlotResolveState> state =
                GetEngine().GetServices().Get<KestrovanLib>().GetGamePlayerPlotResolveState(GetPlayerIndex())) {
            constexpr std::int32_t k_offerReroll = 1;
            HandleEventPlotResolution({GetPlayerIndex(), state->plotCountryInstanceID, k_offerReroll}, *state);
            return;
        }
    }
    SetShown(m_ButtonPlotReroll, true);
    SetShown(m_ButtonPlotContinue, true);
}

void OperationsOverlayJihadist::OnButtonPressedDismiss() {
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
    UpdateSelectionState(false);
    constexpr SelectionHint k_commit[] = {SelectionHint::CommitOperation};
    OperationsDisplayProtocol::SelectAndCommit(GetEngine(), k_commit);
}

void OperationsOverlayJihadist::OnButtonPressedUndo() {
    m_protocol.Undo(m_KestrovanGame.Get());
}

void OperationsOverlayJihadist::OnButtonPressedUseReserves() {
    SetShown(GetControls().m_ButtonUseReserves, false);
    if (auto* options = GetEngine().GetServices().Find<GameOptions>())
        options->SelectOptionByHint(SelectionHint::UseReserves);
}

void OperationsOverlayJihadist::OnButtonPressedSelectMinorJihad(const engine::Button* button) {
    if (!m_ActiveTargetDisplays)
        return;
    for (std::size_t row = 0; row < m_ActiveTargetDisplays->size(); ++row) {
        if (button && (*m_ActiveTargetDisplays)[row].m_ButtonMajorJihad.Get() == button)
            SelectJihad(row, SelectionHint::MajorJihad);
    }
}

void OperationsOverlayJihadist::OnButtonPressedSelectMajorJihad(const engine::Button* button) {
    if (!m_ActiveTargetDisplays)
        return;
    for (std::size_t row = 0; row < m_ActiveTargetDisplays->size(); ++row) {
        if (button && (*m_ActiveTargetDisplays)[row].m_ButtonMinorJihad.Get() == button)
            SelectJihad(row, SelectionHint::MinorJihad);
    }
}

void OperationsOverlayJihadist::SelectJihad(std::size_t row, SelectionHint hint) {
    if (!IsJihadShown() || row >= m_OperationsAttempts.size())
        return;
    const KestrovanCountry* country = m_OperationsAttempts[row].m_TargetCountry.Get();
    auto* options = GetEngine().GetServices().Find<GameOptions>();
    if (country && options)
        options->SelectOptionByInstanceIDAndHint(static_cast<std::uint16_t>(country->GetCountryInstanceID()), hint);
}

bool OperationsOverlayJihadist::IsJihadShown() const {
    return static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType) == SelectionHint::Jihad;
}

void OperationsOverlayJihadist::OnButtonPressedPlotContinue() {
    auto* options = GetEngine().GetServices().Find<GameOptions>();
    if (!options || !options->IsSelectableHint(SelectionHint::NoAction)) {
        m_protocol.m_BlockUpdateTimer = -1;
        m_protocol.m_BlockStartTimer = -1;
        OperationsOverlayControls& controls = GetControls();
        SetShown(controls.m_HelpTrayPopup, false);
        SetShown(controls.m_ButtonDismiss, false);
        SetShown(m_ButtonPlotContinue, false);
        SetShown(controls.m_ButtonPauseDismiss, false);
        if (controls.m_TimerImage)
            SetShown(controls.m_TimerImage->GetObject(), false);
        m_protocol.m_bBlockGameUpdate = false;
        m_protocol.SetPauseOff();
        return;
    }
    options->SelectOptionByHint(SelectionHint::NoAction);
    SetShown(m_ButtonPlotContinue, false);
    SetShown(m_ButtonPlotReroll, false);
    if (m_KestrovanGame)
        m_KestrovanGame->OnButtonPressedCommit();
}

void OperationsOverlayJihadist::OnButtonPressedPlotReroll() {
    SetShown(m_ButtonPlotContinue, false);
    SetShown(m_ButtonPlotReroll, false);
    if (auto* options = GetEngine().GetServices().Find<GameOptions>())
        options->SelectOptionByHint(SelectionHint::RerollPlot);
    if (m_KestrovanGame)
        m_KestrovanGame->OnButtonPressedCommit();
}

// Display operations.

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

void OperationsOverlayJihadist::ReleaseGlowLockedCountry() {
    if (KestrovanCountry* country = m_GlowLockedCountry.Get()) {
        country->SetMapGlowLocked(false);
        country->SetMapGlowOn(false);
        country->SetMapGlowColor(0);
    }
    m_GlowLockedCountry = nullptr;
}

} // namespace kestrovan
