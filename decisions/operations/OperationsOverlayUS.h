#pragma once

#include "board/DecisionViews.h"
#include "board/Forward.h"
#include "decisions/operations/OperationsDisplayProtocol.h"
#include "decisions/operations/OperationsOverlayUSPreview.h"
#include "decisions/operations/OperationsRows.h"
#include "engine/core/Component.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RichLabel;
} // namespace engine

namespace kestrovan {

class GameEventBuffer;
class GameOptions;
struct GameEventFeedback;

/// Shows the operations of the US side as the library reports them: War of Ideas, Deploy, Disrupt, Alert,
/// Reassessment, the card that tests three countries, and spending reserves. Besides drawing the library's steps it
/// previews a War of Ideas on the country that the player clicks, takes the plot that an Alert targets, and turns its
/// buttons into option selections and commits. It decides no rule.
class OperationsOverlayUS final : public engine::Component, public OperationsOverlayUSView {
public:
    static constexpr float k_shortDelayTime = OperationsDisplayProtocol::k_shortDelayTime;
    static constexpr float k_longDelayTime = OperationsDisplayProtocol::k_longDelayTime;
    /// The text keys of the reasons why a War of Ideas is refused, by the library's failure state.
    static const std::array<std::string_view, OperationsOverlayUSPreview::k_failureStates> s_warOfIdeasFailureStates;

    /// One target row: a country, a cell, plot or card, the country's token, and a die.
    struct OperationsTargetDisplay {
        engine::Handle<engine::SceneObject> m_TargetRoot;
        engine::Handle<engine::RichLabel> m_SourceCountryName, m_TargetCountryName;
        engine::Handle<engine::SceneObject> m_DisplayCell;
        engine::Handle<KestrovanAnimationLocator> m_LocatorCellToken;
        engine::Handle<engine::SceneObject> m_TargetRoll;
        engine::Handle<engine::RichLabel> m_TargetRollValue;
        engine::Handle<KestrovanAnimationLocator> m_LocatorTargetRollToken;
        engine::Handle<engine::SceneObject> m_RemoveButton, m_RollResult;
        engine::Handle<KestrovanAnimationLocator> m_LocatorDieRollToken;
        engine::Handle<engine::SceneObject> m_SuccessResult;
        engine::Handle<engine::RichLabel> m_TextResultIcon;
        /// The card of a Reassessment row.
        std::int32_t m_cardInstanceID = 0;
    };

    struct OperationsModifierDisplay {
        engine::Handle<engine::SceneObject> m_ModifierRoot;
        engine::Handle<engine::RichLabel> m_ModifierLabel, m_ModifierValue;
    };

    /// One outcome: its token, the die faces that give it, and the die when it was rolled.
    struct OperationsResultDisplay {
        /// The range of a row that holds no die, so that no die matches a row left from an earlier operation.
        static constexpr std::int32_t k_noDie = -1;

        engine::Handle<engine::SceneObject> m_ResultRoot;
        engine::Handle<KestrovanAnimationLocator> m_ResultTokenLocator;
        engine::Handle<engine::SceneObject> m_ResultPrestigeBonus;
        engine::Handle<KestrovanAnimationLocator> m_ResultDiceLocator, m_RolledDiceLocator;
        engine::Handle<engine::SceneObject> m_RolledResultGlow;
        std::int32_t m_minDieRoll = k_noDie;
        std::int32_t m_maxDieRoll = k_noDie;
    };

    /// The test of a country that the operation makes.
    class OperationsGovernanceTestDisplay {
    public:
        engine::Handle<engine::SceneObject> m_GovernanceRoot;
        engine::Handle<UILocalizedText> m_TitleLabel;
        engine::Handle<KestrovanAnimationLocator> m_ResultDiceLocator;
        engine::Handle<UILocalizedText> m_ResultLabel;
        engine::Handle<KestrovanAnimationLocator> m_ResultTokenLocator;
        engine::Handle<engine::SceneObject> m_NewPrestigeBanner;
        engine::Handle<engine::RichLabel> m_NewPrestigeValue;
        engine::Handle<engine::SceneObject> m_DieToken, m_ResultToken;
    };

    /// What the overlay remembers of one target row.
    using OperationsAttemptEntry = kestrovan::OperationsAttemptEntry;

    // The view of the controller.
    bool IsOverlayActive() const override { return m_protocol.m_OverlayActive; }
    bool IsBlockingGameUpdate() const override { return m_protocol.m_bBlockGameUpdate; }
    void RegisterEventHandlers(GameEventBuffer& buffer) override;
    bool SetCommitOnForGameController() override;
    void ResetDisplay() override;
    void SetOperationsPlayerIndex(std::int32_t playerIndex) override { m_protocol.m_PlayerIndex = playerIndex; }
    void UpdateSelectionState(bool bHighlight) override;
    bool HandleGovernancePostureTest(std::int32_t countryID, std::int32_t countryData,
                                     std::int32_t newPrestige) override;
    bool HandleEventPrestigeRoll(std::int32_t prestigeData, std::int32_t gwotPenalty, std::int32_t dieRolls) override;
    std::int32_t GetActiveDisplayType() const override { return m_protocol.m_ActiveDisplayType; }
    void SelectWarOfIdeasTarget(KestrovanCountry* target_country, bool bPredictive, bool bNeedReserves,
                                std::int32_t specialFlags) override;
    void SelectAlertTarget(KestrovanToken* target_plot, KestrovanCountry* target_country) override;

    bool BlockGameUpdate() const { return m_protocol.m_bBlockGameUpdate; }
    void SetPlayerIndex(std::int32_t playerIndex) { m_protocol.m_PlayerIndex = playerIndex; }
    std::int32_t GetPlayerIndex() const { return m_protocol.m_PlayerIndex; }
    std::int32_t GetActivePlayerIndex() const { return m_ActivePlayerIndex; }
    const OperationsDisplayProtocol& GetProtocol() const { return m_protocol; }
    const std::vector<OperationsAttemptEntry>& GetOperationsAttempts() const { return m_rows.GetOperationsAttempts(); }
    /// The rows of the panel in use, or none.
    const std::vector<OperationsTargetDisplay>* GetActiveTargetDisplays() const { return m_rows.GetActive(); }
    const std::vector<OperationsResultDisplay>* GetActiveResultDisplays() const { return m_ActiveResultDisplays; }
    std::int32_t GetModifierDisplayCount() const { return m_ModifierDisplayCount; }
    std::int32_t GetResultDisplayCount() const { return m_ResultDisplayCount; }

    // The buttons of the scene.
    void OnButtonPressedDismiss();
    void OnButtonPressedPauseDismiss();
    void SetPauseDismissOn();
    void SetPauseDismissOff();
    void OnButtonPressedCommitOperation();
    void OnButtonPressedUndo();
    void OnButtonPressedUseReserves();
    void OnButtonPressedNone();
    /// 0 and 1 choose the two cards, 2 the posture.
    void OnButtonPressesdReassessment(std::int32_t index);

    /// The references that both overlays share.
    OperationsOverlayControls& GetControls() { return m_protocol.m_controls; }

    // Scene references.
    engine::Handle<KestrovanGame> m_KestrovanGame;
    engine::Handle<KestrovanCountryManager> m_CountryManager;
    engine::Handle<KestrovanTokenManager> m_TokenManager;
    engine::Handle<engine::SceneObject> m_BannerHomelandSecurity;
    /// The tray that holds the overlay, where one does; a preview opens it.
    engine::Handle<TrayToggle> m_TrayToggle;

    engine::Handle<engine::SceneObject> m_WarOfIdeasRoot;
    std::vector<OperationsTargetDisplay> m_WarOfIdeasTargetDisplays;
    std::vector<OperationsModifierDisplay> m_WarOfIdeasModifierDisplays;
    std::vector<OperationsResultDisplay> m_WarOfIdeasResultDisplays;
    OperationsGovernanceTestDisplay m_WarOfIdeasGovernanceDisplay;
    engine::Handle<engine::SceneObject> m_WarOfIdeasUntestedGovernanceObject;
    engine::Handle<engine::SceneObject> m_WarOfIdeasInvalidCountryObject;
    engine::Handle<UILocalizedText> m_WarOfIdeasInvalidCountryText;
    engine::Handle<engine::SceneObject> m_WarOfIdeasTotalModifier;
    engine::Handle<engine::RichLabel> m_WarOfIdeasTotalModifierText;
    engine::Handle<engine::SceneObject> m_WarOfIdeasHelpButton;

    engine::Handle<engine::SceneObject> m_DeployRoot;
    std::vector<OperationsTargetDisplay> m_DeployTargetDisplays;
    std::vector<OperationsResultDisplay> m_DeployTroopDisplays;
    OperationsGovernanceTestDisplay m_DeployGovernanceDisplay;
    engine::Handle<engine::SceneObject> m_DeployHelpButton;
    std::vector<engine::Handle<engine::SceneObject>> m_DeployWillCauseObjects;
    engine::Handle<UILocalizedText> m_DeployRegimeChangeResultsText;
    engine::Handle<engine::SceneObject> m_DeployRegimeChangePrestige;
    engine::Handle<engine::RichLabel> m_DeployRegimeChangePrestigeValue;
    engine::Handle<engine::SceneObject> m_DeployUsPostureDisplay;
    engine::Handle<KestrovanAnimationLocator> m_DeployUsPostureTokenLocator;

    engine::Handle<engine::SceneObject> m_DisruptRoot;
    std::vector<OperationsTargetDisplay> m_DisruptTargetDisplays;
    std::vector<OperationsResultDisplay> m_DisruptRewardDisplays;
    engine::Handle<engine::RichLabel> m_DisruptPrestigeChangeText, m_DisruptPrestigeText;
    engine::Handle<UILocalizedText> m_DisruptTargetText;
    /// 0 holds the revealed copies of face-down cells; 1 and 2 mark a first and a second face-up cell; 3 a cadre.
    std::vector<engine::Handle<engine::SceneObject>> m_DisruptCellResults;
    engine::Handle<engine::SceneObject> m_DisruptHelpButton;

    engine::Handle<engine::SceneObject> m_AlertRoot;
    /// Row 3 is the backlash row; a plot shows two rows after its target row, a WMD plot four.
    std::vector<OperationsTargetDisplay> m_AlertTargetDisplays;
    engine::Handle<engine::SceneObject> m_AlertStartingText;
    engine::Handle<engine::SceneObject> m_AlertHelpButton;

    engine::Handle<engine::SceneObject> m_ReassessmentRoot;
    /// Rows 0 and 1 the two cards, row 2 the posture.
    std::vector<OperationsTargetDisplay> m_ReassessmentTargetDisplays;
    engine::Handle<engine::SceneObject> m_ReassessmentHelpButton;

    engine::Handle<engine::SceneObject> m_CorvanthRoot;
    std::vector<OperationsTargetDisplay> m_CorvanthTargetDisplays;
    engine::Handle<engine::SceneObject> m_CorvanthHelpButton;

    engine::Handle<engine::SceneObject> m_ReservesRoot;
    engine::Handle<engine::RichLabel> m_ReservesBeforeAmount, m_ReservesAfterAmount;
    engine::Handle<engine::SceneObject> m_ReservesHelpButton;

    engine::Handle<engine::SceneObject> m_ButtonNone, m_ButtonInvalidTarget;

private:
    void OnCreate() override;
    void FrameStep() override;

    void HandleOperationsDisplay(const GameEvent::OperationsDisplay& record, GameEventFeedback& feedback);
    void HandleEventWithdrawTroops(const GameEvent::TroopWithdrawal& event, GameEventFeedback& feedback);
    void HandleEventDisruptPrestige(const GameEvent::DisruptPrestigeGained& event, GameEventFeedback& feedback);
    void HandleEventUsedReserves(const GameEvent::UsedReserves& event, GameEventFeedback& feedback);

    void HandleOpen(const GameEvent::OperationsDisplay& record);
    /// Chooses the panel of the operation at its first open step.
    void ChoosePanel(const GameEvent::OperationsDisplay& record);
    void HandleTarget(const GameEvent::OperationsDisplay& record);
    void HandleAlertTarget(const GameEvent::OperationsDisplay& record);
    void HandleReassessmentTarget(const GameEvent::OperationsDisplay& record);
    void HandleDeployTarget(const GameEvent::OperationsDisplay& record);
    void HandleDisruptTarget(const GameEvent::OperationsDisplay& record);
    void HandleSource(const GameEvent::OperationsDisplay& record);
    /// A prestige reward of a Disrupt, from its source step or from event 58.
    void ShowDisruptPrestige(std::int32_t gain, std::int32_t prestige);
    void HandleFinish();
    bool IsShowing(SelectionHint operation) const;

    void UpdateWarOfIdeasButtons(bool bHighlight);
    void UpdateReassessmentButtons(bool bHighlight);
    /// Selects the option and commits the library's moves when it was selected.
    bool SelectAndCommit(bool bSelected);

    // Display operations; each stops at a row that is missing.
    void ClearOperationsAttempts();
    void ClearModifierDisplays();
    void ClearResultDisplays();
    void ClearGovernanceDisplays();
    void SetTargetDisplayCount(std::int32_t count);
    void SetTargetCountry(std::int32_t index, KestrovanCountry* country, std::int32_t rollValue);
    void SetSourceCountry(std::int32_t index, KestrovanCountry* country);
    void SetCell(std::int32_t index, std::int32_t instanceID, bool bFlipCell, bool bSetBacklashVisible);
    void AddModifierDisplay(std::string_view key, std::int32_t value);
    void AddResultDisplay(engine::SceneObject* token, std::int32_t minDie, std::int32_t maxDie, bool bPrestigeBonus,
                          std::int32_t forceUseIndex);
    void AddTroopDisplay(engine::SceneObject* token);
    void SetResultDie(std::int32_t index, std::int32_t die);
    void SetPauseButtonText() { m_protocol.SetPauseButtonText(); }
    void OpenTray();
    /// Draws a preview into the War of Ideas panel.
    void ShowPreview(KestrovanCountry& country, const OperationsOverlayUSPreview& preview);

    /// What the rows reach of the overlay, for one call.
    OperationsRowsContext GetRowsContext();
    OperationsTargetDisplay* GetRow(std::int32_t index) { return m_rows.GetRow(index); }
    OperationsAttemptEntry* GetEntry(std::int32_t index) { return m_rows.GetEntry(index); }
    static OperationsTargetDisplay* GetRow(std::vector<OperationsTargetDisplay>& rows, std::int32_t index);
    /// The token of a roll value and, for a governance with an alignment, the governance token that goes with it.
    engine::SceneObject* MakeRollToken(std::int32_t rollValue, KestrovanAnimationLocator* locator);
    engine::SceneObject* MakePreviewToken(const OperationsOverlayUSPreview::Result& result);
    /// A copy of the die's template placed in the locator, or null for a die without a template.
    engine::SceneObject* MakeDie(std::int32_t die, KestrovanAnimationLocator* locator);
    GameOptions* GetOptions() const;

    OperationsDisplayProtocol m_protocol{EPlayer::US};
    OperationsRows<OperationsTargetDisplay> m_rows;
    std::int32_t m_ActivePlayerIndex = 0;
    std::vector<OperationsModifierDisplay>* m_ActiveModifierDisplays = nullptr;
    std::vector<OperationsResultDisplay>* m_ActiveResultDisplays = nullptr;
    OperationsGovernanceTestDisplay* m_ActiveGovernanceDisplay = nullptr;
    std::int32_t m_ModifierDisplayCount = 0;
    std::int32_t m_ResultDisplayCount = 0;
    bool m_bDisruptNewPrestige = false;
    bool m_bDisruptCadre = false;
    bool m_bDisruptTroopsPlaced = false;
};

extern template class OperationsRows<OperationsOverlayUS::OperationsTargetDisplay>;

} // namespace kestrovan
