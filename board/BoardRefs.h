#pragma once

#include "board/DecisionViews.h"
#include "board/Forward.h"
#include "board/tutorial/TutorialPanelRefs.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class Button;
class RichLabel;
class SceneObject;
class Toggle;
} // namespace engine

namespace kestrovan {

class AnimationLocator;
class ColorByFaction;
class DragManager;
class PopupManager;
class UILocalizedText;

/// The option prompt under the status bar and the decision bar's buttons. All but the prompt's label may be missing.
struct DecisionBarRefs {
    engine::Handle<engine::SceneObject> m_OptionPrompt;
    engine::Handle<engine::RichLabel> m_OptionPromptText;
    engine::Handle<engine::SceneObject> m_ButtonUseReserves, m_ButtonReassessment, m_ButtonDeployToTroopTrack,
        m_ButtonDeployComplete, m_ButtonPostureSoft, m_ButtonPostureHard, m_ButtonHoldLastCard, m_ButtonDiscardLastCard,
        m_Button_NoAction, m_Button_EndTurn, m_Button_Commit, m_Button_Continue, m_Button_Undo;
    engine::Handle<engine::SceneObject> m_GlowDeployToTroopTrack;
};

/// The board's tracks, their copies in the popups and the popups' posture counts.
struct TrackRefs {
    engine::Handle<KestrovanTrack> m_TrackPrestige, m_TrackPrestigePopup, m_TrackJihadistFunding,
        m_TrackReservesJihadist, m_TrackReservesUS, m_TrackVictory, m_TrackVictory_Popup;
    engine::Handle<KestrovanTrack> m_TrackPostureUSSoft, m_TrackPostureUSHard, m_TrackPostureWorldSoft,
        m_TrackPostureWorldHard, m_TrackPostureUSSoftPopup, m_TrackPostureUSHardPopup, m_TrackPostureWorldSoftPopup,
        m_TrackPostureWorldHardPopup;
    engine::Handle<engine::RichLabel> m_CountWorldSoftPopup, m_CountWorldHardPopup;
    engine::Handle<KestrovanAvailableUnitTrack> m_AvailableCellTrack, m_AvailableTroopTrack;
};

/// The online game's chat.
struct ChatRefs {
    engine::Handle<engine::SceneObject> m_Popup_Chat;
    engine::Handle<TrayToggle> m_Popup_Chat_Tray;
    engine::Handle<engine::SceneObject> m_Popup_Chat_Button;
};

/// What the in-game scene's build hands to the controller: the board's components, the framework's services and the
/// scene's objects that the controller acts on. Each may be missing, and a missing one skips its steps.
struct BoardRefs {
    /// Debug switch: at creation, start the library and a default game.
    bool m_StartADefaultGameOnSceneStart = false;
    engine::Handle<KestrovanCountryManager> m_CountryManager;
    engine::Handle<KestrovanCardManager> m_CardManager;
    engine::Handle<KestrovanTokenManager> m_TokenManager;
    engine::Handle<DragManager> m_DragManager;
    engine::Handle<KestrovanAnimationManager> m_AnimationManager;
    engine::Handle<KestrovanMagnifyManager> m_MagnifyManager;
    engine::Handle<ActionBannerManager> m_ActionBannerManager;
    /// Replaced at creation by the host on the controller's own object.
    engine::Handle<PopupManager> m_PopupManager;
    engine::Handle<KestrovanAudioHandlerIngame> m_AudioManager;
    engine::Handle<KestrovanUpperHUD> m_KestrovanUpperHUD;
    engine::Handle<OperationsOverlayJihadistView> m_OperationsOverlayJihadist;
    engine::Handle<OperationsOverlayUSView> m_OperationsOverlayUS;
    TrackRefs m_Tracks;
    engine::Handle<engine::SceneObject> m_VictoryPopup_1DeckSolo, m_VictoryPopup_2DeckSolo, m_VictoryPopup_3DeckSolo,
        m_VictoryPopup_3DeckNonSolo, m_VictoryPopup_AltSolo, m_VictoryPopup_AltNonSolo;
    engine::Handle<KestrovanAnimationLocator> m_AvailablePlotBox, m_PakistanArsenalPlotBox, m_AdditionalWMDPlotBox;
    engine::Handle<KestrovanMarkEventBox> m_MarkEventTokenBox;
    engine::Handle<KestrovanAnimationLocator> m_LocatorDiscardPile;
    engine::Handle<AnimationLocator> m_DiscardedCardsTray;
    engine::Handle<KestrovanAnimationLocator> m_LocatorRemovedPile;
    engine::Handle<AnimationLocator> m_RemovedCardsTray;
    engine::Handle<KestrovanAnimationLocator> m_LocatorLocalPlayerHand, m_ResolvingCardsTray, m_RevealedCardsTray,
        m_LocatorFirstPlotCards, m_LocatorAnnounce, m_LocatorMouseOverCardMagnify;
    engine::Handle<TransformMap> m_MapRoot;
    engine::Handle<engine::SceneObject> m_PatriotActOn, m_PatriotActOff;
    engine::Handle<ReassessmentPanelView> m_ReassessmetPopup_Jihadist, m_ReassessmetPopup_Usa;
    DecisionBarRefs m_DecisionBar;
    ChatRefs m_Chat;
    engine::Handle<TrayToggle> m_Log_Tray;
    engine::Handle<engine::SceneObject> m_Popup_Forfeit;
    engine::Handle<UILocalizedText> m_Popup_Forfeit_Text;
    engine::Handle<TextLogView> m_Popup_TextLog;
    engine::Handle<engine::Button> m_PauseButton, m_ClosePauseButton;
    engine::Handle<engine::Toggle> m_HandTrayToggleButton, m_DiscardTrayToggleButton, m_RemovedCardsTrayToggleButton;
    engine::Handle<HotseatOverlayView> m_HotseatScreen;
    std::vector<engine::Handle<ColorByFaction>> m_colorizerList;
    TutorialPanelRefs m_Tutorial;
};

} // namespace kestrovan
