#pragma once

#include "board/DecisionViews.h"
#include "board/Forward.h"
#include "decisions/operations/OperationsDisplayProtocol.h"
#include "decisions/operations/OperationsRows.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Image;
class RichLabel;
} // namespace engine

namespace kestrovan {

class GameEventBuffer;
class GameOptions;
struct GameEventFeedback;

/// Shows the operations of the Jihadist side as the library reports them: a row per attempt with its countries, cell,
/// roll and result, the placeholder cells of recruits and travellers on the map, the result of a major jihad, and the
/// resolution of plots with its dice. Its buttons select options and commit; it decides nothing itself.
class OperationsOverlayJihadist final : public engine::Component, public OperationsOverlayJihadistView {
public:
    static constexpr float k_shortDelayTime = OperationsDisplayProtocol::k_shortDelayTime;
    static constexpr float k_longDelayTime = OperationsDisplayProtocol::k_longDelayTime;
    static constexpr std::size_t k_placeholderCount = 3;

    /// One target row.
    struct OperationsTargetDisplay {
        engine::Handle<engine::SceneObject> m_TargetRoot;
        engine::Handle<engine::Image> m_TargetBackground;
        engine::Handle<engine::RichLabel> m_SourceCountryName, m_TargetCountryName;
        engine::Handle<engine::SceneObject> m_DisplayCell;
        engine::Handle<KestrovanAnimationLocator> m_LocatorCellToken;
        engine::Handle<engine::SceneObject> m_TargetRoll;
        engine::Handle<engine::RichLabel> m_TargetRollValue;
        engine::Handle<KestrovanAnimationLocator> m_LocatorTargetRollToken;
        engine::Handle<engine::Button> m_ButtonMinorJihad, m_ButtonMajorJihad;
        engine::Handle<engine::SceneObject> m_RemoveButton, m_RollResult;
        engine::Handle<KestrovanAnimationLocator> m_LocatorDieRollToken;
        engine::Handle<engine::SceneObject> m_SuccessResult;
        engine::Handle<engine::RichLabel> m_TextResultIcon;
        engine::Handle<engine::SceneObject> m_ResultSuccessObj, m_ResultFailureObj;
        engine::Handle<KestrovanAnimationLocator> m_LocatorResultCellToken;
        engine::Handle<engine::SceneObject> m_initialTestObj;
        engine::Handle<UILocalizedText> m_initialTestLabel;
        engine::Handle<engine::SceneObject> m_resultInsufficentObj, m_autoSuccessLabel;
    };

    /// What the overlay remembers of one target row.
    using OperationsAttemptEntry = kestrovan::OperationsAttemptEntry;

    // The view of the controller.
    bool IsOverlayActive() const override { return m_protocol.m_OverlayActive; }
    bool IsBlockingGameUpdate() const override { return m_protocol.m_bBlockGameUpdate; }
    void RegisterEventHandlers(GameEventBuffer& buffer) override;
    bool SetCommitOnForGameController() override;
    void ResetDisplay() override;
    void SetOperationsPlayerIndex(std::int32_t playerIndex) override { SetPlayerIndex(playerIndex); }
    void SetPlayerIndex(std::int32_t playerIndex) { m_protocol.m_PlayerIndex = playerIndex; }
    void UpdateSelectionState(bool bHighlight) override;
    bool HandleGovernancePostureTest(std::int32_t countryID, std::int32_t countryData) override;
    bool HandleEventPostureRoll(std::int32_t prestigeData, std::int32_t gwotPenalty, std::int32_t dieRolls) override;
    void HandleEventPlotResolution(const GameEvent::PlotResolution& event,
                                   const GameData::PlayerPlotResolveState& state) override;

    bool BlockGameUpdate() const { return m_protocol.m_bBlockGameUpdate; }
    std::int32_t GetActiveDisplayType() const { return m_protocol.m_ActiveDisplayType; }
    std::int32_t GetPlayerIndex() const { return m_protocol.m_PlayerIndex; }
    const OperationsDisplayProtocol& GetProtocol() const { return m_protocol; }
    std::int32_t GetPlotTokenIndex() const { return m_plotTokenIndex; }
    const std::vector<engine::Handle<engine::SceneObject>>& GetPlotDisplayTokens() const { return m_PlotDisplayTokens; }
    const std::array<engine::Handle<engine::SceneObject>, k_placeholderCount>& GetRecruitPlaceholderCells() const {
        return m_RecruitPlaceholderCells;
    }
    const std::vector<OperationsAttemptEntry>& GetOperationsAttempts() const { return m_rows.GetOperationsAttempts(); }
    /// The rows of the panel in use.
    const std::vector<OperationsTargetDisplay>* GetActiveTargetDisplays() const { return m_rows.GetActive(); }

    // The buttons of the scene.
    void OnButtonPressedDismiss();
    void OnButtonPressedPauseDismiss();
    void SetPauseDismissOn();
    void SetPauseDismissOff();
    void OnButtonPressedCommitOperation();
    void OnButtonPressedUndo();
    void OnButtonPressedUseReserves();
    /// The major-jihad button of a row calls this with itself (and the minor-jihad button the other): each then
    /// selects the option that made it interactable. Both go through `SelectJihad`.
    void OnButtonPressedSelectMinorJihad(const engine::Button* button);
    void OnButtonPressedSelectMajorJihad(const engine::Button* button);
    void OnButtonPressedPlotContinue();
    void OnButtonPressedPlotReroll();

    // Scene references.
    engine::Handle<KestrovanGame> m_KestrovanGame;
    engine::Handle<KestrovanCountryManager> m_CountryManager;
    engine::Handle<KestrovanTokenManager> m_TokenManager;
    engine::Handle<engine::SceneObject> m_ReserveValueDisplay;
    engine::Handle<engine::SceneObject> m_BannerRadicalization;
    engine::Handle<engine::SceneObject> m_OperationsRoot;
    std::vector<OperationsTargetDisplay> m_OperationsTargetDisplays;
    engine::Handle<engine::SceneObject> m_MajorJihadFailure;
    engine::Handle<KestrovanAnimationLocator> m_MajorJihadFailureToken;
    engine::Handle<engine::SceneObject> m_MajorJihadSuccess;
    engine::Handle<KestrovanAnimationLocator> m_MajorJihaSuccessToken;
    engine::Handle<engine::SceneObject> m_MajorJihadSuccessFunding;
    engine::Handle<engine::RichLabel> m_MajorJihadSuccessFundingChange, m_MajorJihadSuccessFundingResult;
    engine::Handle<engine::SceneObject> m_MajorJihadPakistanArsenal;
    engine::Handle<engine::SceneObject> m_PlotHelpButton, m_JihadHelpButton;
    engine::Handle<engine::SceneObject> m_RecruitRoot;
    std::vector<OperationsTargetDisplay> m_RecruitTargetDisplays;
    engine::Color m_recruitBackgroundBaseColor = engine::Color::White();
    engine::Color m_recruitBackgroundWarningColor{1, 0.92f, 0.016f, 1};
    engine::Handle<engine::SceneObject> m_RecruitWarning;
    engine::Handle<engine::SceneObject> m_RecruitHelpButton;
    engine::Handle<engine::SceneObject> m_TravelRoot;
    std::vector<OperationsTargetDisplay> m_TravelTargetDisplays;
    engine::Handle<engine::SceneObject> m_TravelHelpButton;
    engine::Handle<engine::SceneObject> m_PlotResolveRoot;
    std::vector<OperationsTargetDisplay> m_PlotResolveTargetDisplays;
    engine::Handle<engine::SceneObject> m_PlotResolveTroopsRoot, m_PlotResolveVelmoraRoot, m_PlotResolveSchengenRoot;
    std::vector<engine::Handle<engine::RichLabel>> m_PlotResolveSchengenNames;
    std::vector<engine::Handle<KestrovanAnimationLocator>> m_PlotResolveSchengenTokens;
    engine::Handle<engine::SceneObject> m_PlotResolveHelpButton;
    engine::Handle<engine::SceneObject> m_ReservesRoot;
    engine::Handle<engine::RichLabel> m_ReservesBeforeAmount, m_ReservesAfterAmount;
    engine::Handle<engine::SceneObject> m_ReservesHelpButton;
    engine::Handle<engine::SceneObject> m_AnacondaRoot;
    std::vector<OperationsTargetDisplay> m_AnacondaTargetDisplays;
    engine::Handle<engine::SceneObject> m_AnacondaHelpButton;
    engine::Handle<engine::SceneObject> m_ButtonPlotReroll, m_ButtonPlotContinue;

    /// The references that both overlays share, with the protocol's state.
    OperationsOverlayControls& GetControls() { return m_protocol.m_controls; }

private:
    void OnCreate() override;
    void FrameStep() override;

    void HandleOperationsDisplay(const GameEvent::OperationsDisplay& record, GameEventFeedback& feedback);
    void HandleEventUsedReserves(const GameEvent::UsedReserves& event, GameEventFeedback& feedback);
    void HandleEventMajorJihadResult(const GameEvent::MajorJihadResult& event, GameEventFeedback& feedback);
    void HandleEventPlotResolutionShown(const GameEvent::PlotResolution& event, GameEventFeedback& feedback);

    /// What an operation's open step shows: its panel, rows, help button and title.
    struct Panel {
        engine::Handle<engine::SceneObject> root;
        std::vector<OperationsTargetDisplay>* rows = nullptr;
        engine::Handle<engine::SceneObject> help;
        const char* title = "";
    };
    Panel ChoosePanel(const GameEvent::OperationsDisplay& record);
    void HandleOpen(const GameEvent::OperationsDisplay& record);
    void HandlePlotResolutionOpen(const GameEvent::OperationsDisplay& record);
    void HandleTarget(const GameEvent::OperationsDisplay& record);
    void HandleSource(const GameEvent::OperationsDisplay& record);
    void HandleResult(const GameEvent::OperationsDisplay& record);
    /// False when the result stops at the row's cell, which the row cannot show.
    bool HandleRecruitResult(std::int32_t row, const GameEvent::OperationsDisplay& record);
    void HandlePlotReveal(const GameEvent::OperationsDisplay& record);
    void HandleFinish(GameEventFeedback& feedback);
    /// Shows the plot resolution again, with its choice, when the library offers the reroll but a rebuild has taken
    /// the resolution's display away.
    void ShowOfferedPlotReroll(const GameOptions& options);
    /// The finish treatment of the close timer, with the plot-resolution buttons hidden too.
    void StartCloseTimer();

    /// Selects the option of the pressed button's row, keyed by the row's country and by the hint of that button.
    void SelectJihad(std::size_t row, SelectionHint hint);
    bool IsJihadShown() const;

    // Display operations of a row; each stops at a row that is missing.
    void ClearOperationsAttempts(bool bSkipZero);
    void ResetPlaceholderCells();
    void DestroyPlaceholderCell(std::int32_t row);
    /// The row's placeholder cell: face-down, marked as arriving, in the destination country.
    void SetPlaceholderCell(std::int32_t row, engine::SceneObject* cell, KestrovanCountry* destination);
    /// Takes the travel marks off the cell track and every cell and troop.
    void ResetTravelColors();
    KestrovanAvailableUnitTrack* GetCellTrack() const;
    void SetTargetDisplayCount(std::int32_t count, std::int32_t warningCount);
    void SetTargetCountry(std::int32_t index, KestrovanCountry* country, std::int32_t rollValue);
    void SetSourceCountry(std::int32_t index, KestrovanCountry* country);
    void SetCell(std::int32_t index, std::int32_t instanceID, bool bFacedown);
    void SetResultDie(std::int32_t index, std::int32_t die);
    void SetSuccessResult(std::int32_t index, std::int32_t result);
    void SetPauseButtonText() { m_protocol.SetPauseButtonText(); }

    /// What the rows reach of the overlay, for one call.
    OperationsRowsContext GetRowsContext();
    OperationsTargetDisplay* GetRow(std::int32_t index) { return m_rows.GetRow(index); }
    OperationsAttemptEntry* GetEntry(std::int32_t index) { return m_rows.GetEntry(index); }
    void ShowJihadButtons(OperationsTargetDisplay& row, std::int32_t rollValue) const;
    static void HideResultArea(OperationsTargetDisplay& row);
    /// The token of a roll value, or null where it shows none.
    engine::SceneObject* MakeRollToken(std::int32_t rollValue);
    /// A copy of the die's template, or null for a die without one.
    engine::SceneObject* MakeDie(std::int32_t die, KestrovanAnimationLocator* locator);
    void PlayDiceSound();
    void ReleaseGlowLockedCountry();

    OperationsDisplayProtocol m_protocol{EPlayer::JIHADIST};
    OperationsRows<OperationsTargetDisplay> m_rows;
    bool m_bDisplayRecruitWarning = false;
    std::array<engine::Handle<engine::SceneObject>, k_placeholderCount> m_RecruitPlaceholderCells;
    std::vector<engine::Handle<engine::SceneObject>> m_PlotDisplayTokens;
    std::int32_t m_plotCurrentCountryID = 0;
    std::int32_t m_plotTokenIndex = 0;
    /// The plots that the country's first open step shows.
    std::int32_t m_plotCount = 0;
    /// The current plot's reveal has come.
    bool m_bPlotRevealed = false;
    /// From a plot's resolution event to the next plot's open step or the reset: what a rebuild does not replay.
    bool m_bPlotResolutionShown = false;
    engine::Handle<KestrovanCountry> m_GlowLockedCountry;
};

extern template class OperationsRows<OperationsOverlayJihadist::OperationsTargetDisplay>;

} // namespace kestrovan
