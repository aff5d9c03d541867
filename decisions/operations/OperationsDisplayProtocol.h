#pragma once

#include "board/Forward.h"
#include "decisions/operations/OperationsCloseDelay.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "library/events/GameEvent.h"
#include "library/events/PackedFields.h"
#include "library/records/BoardValues.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class Engine;
class Image;
class RichLabel;
} // namespace engine

namespace kestrovan {

class UILocalizedText;

/// The scene references that both operations overlays have. Each may be missing, and every use tests it first.
struct OperationsOverlayControls {
    engine::Handle<engine::SceneObject> m_OverlayRoot;
    engine::Handle<UILocalizedText> m_TextOperationType;
    engine::Handle<engine::SceneObject> m_OpsValueDisplay;
    engine::Handle<engine::RichLabel> m_OpsValueText;
    engine::Handle<engine::SceneObject> m_UsedReservesObject, m_UsedReservesTextObject;
    engine::Handle<engine::RichLabel> m_UsedReservesText;
    engine::Handle<engine::SceneObject> m_HelpTrayPopup;
    /// Index = die value; entry 0 and any empty entry have no template.
    std::vector<engine::ObjectTemplate> m_TemplateDisplayDice;
    engine::Handle<engine::SceneObject> m_ButtonUseReserves, m_ButtonCommitOperation, m_ButtonUndo, m_ButtonDismiss,
        m_ButtonPauseDismiss;
    engine::Handle<UILocalizedText> m_TextPauseDismiss;
    engine::Handle<engine::Image> m_TimerImage;
};

/// What both operations overlays do alike with the operations display (event 25): which records they take, the open
/// and finish frames, the auto-close timer and its pause, Dismiss, the commit hand-over and Undo. Each overlay owns one
/// and adds what is particular to its side.
class OperationsDisplayProtocol {
public:
    static constexpr float k_shortDelayTime = OperationsCloseDelay::k_shortDelayTime;
    static constexpr float k_longDelayTime = OperationsCloseDelay::k_longDelayTime;
    static constexpr const char* k_showHelpSetting = "Option_ShowHelpButton";
    static constexpr const char* k_pauseKey = "Key_Pause";
    static constexpr const char* k_resumeKey = "Key_Resume";

    explicit OperationsDisplayProtocol(EPlayer side) : m_side(side) {}

    /// The step of a record that this overlay takes, or none: another side's operation or reserves, a second
    /// operation while one is shown, or a step that neither overlay knows.
    std::optional<OperationStep> Accept(const GameEvent::OperationsDisplay& record) const;
    bool IsShowing() const { return m_ActiveDisplayType != 0; }

    /// The first open step of an operation: it becomes the one shown, with its value.
    void BeginOperation(const GameEvent::OperationsDisplay& record);
    /// The common frame of every open step: the help button by the setting, the root, the banner and the panel.
    void ShowOpenFrame(engine::Engine& engine, const GameEvent::OperationsDisplay& record, engine::SceneObject* banner,
                       engine::SceneObject* panelRoot, engine::SceneObject* helpButton);

    /// Makes the button the help of the panel in use, shown by the setting.
    void ShowHelpButton(engine::Engine& engine, engine::SceneObject* helpButton);

    /// Holds the pump and starts the auto-close timer of a finished operation, by the tutorial or the setting.
    /// Returns what it chose, so that the overlay shows its buttons to match.
    OperationsCloseDelay StartCloseTimer(engine::Engine& engine, const KestrovanGame* game);
    /// The buttons of the finish: only Dismiss, and the pause button unless the player always closes by hand.
    void ShowFinishButtons(const OperationsCloseDelay& delay);

    /// Runs the timer for a frame. True when it ran out, and the overlay must Dismiss.
    bool Tick(float deltaTime);

    void TogglePause();
    void SetPauseOn();
    void SetPauseOff();
    void SetPauseButtonText();

    /// The common part of Dismiss: the timer stops, the pump runs, the help tray closes.
    void Dismiss();

    /// The common part of closing the overlay. Destroys the display tokens it made.
    void ResetDisplay(KestrovanTokenManager* tokens, engine::SceneObject* banner);

    /// Event 60 while an operation is shown.
    void ShowUsedReserves(std::int32_t reservesValue);

    /// Takes the commit decision when the overlay's own object is active and an operation is shown.
    bool SetCommitOnForGameController(const engine::SceneObject& overlay);
    /// The Commit button with the commit handed over. False when it was not handed over, and the overlay selects its
    /// own commit option instead.
    bool CommitThroughGameController(KestrovanGame* game);
    /// Selects the first of the commit hints that is selectable and commits the library's moves.
    static bool SelectAndCommit(engine::Engine& engine, std::span<const SelectionHint> commitHints);
    /// The Undo button. It reaches the controller's Undo itself, so that no scene link can be missing.
    void Undo(KestrovanGame* game);
    /// The Commit button shows when the commit was handed over, or else by the option.
    void UpdateCommitButton(bool bSelectable);
    /// Hidden while a tutorial is unfinished; else shown while there are moves to undo and Dismiss is hidden.
    void UpdateUndoVisibility(engine::Engine& engine, const KestrovanGame* game);

    /// A display token that the overlay made, to destroy when it closes.
    void Keep(engine::SceneObject* token);
    /// Keeps the token and places it in the locator at once.
    void PlaceKept(engine::SceneObject* token, KestrovanAnimationLocator* locator);
    const std::vector<engine::Handle<engine::SceneObject>>& GetResultDisplayTokens() const {
        return m_ResultDisplayTokens;
    }
    void DestroyResultDisplayTokens(KestrovanTokenManager* tokens);

    OperationsOverlayControls m_controls;

    bool m_OverlayActive = false;
    std::int32_t m_ActiveDisplayType = 0;
    bool m_bBlockGameUpdate = false;
    float m_BlockUpdateTimer = 0;
    float m_BlockStartTimer = 0;
    bool m_bBlockPauseTimer = false;
    bool m_bSendCommitToGameController = false;
    std::int32_t m_PlayerIndex = 0;
    engine::Handle<engine::SceneObject> m_ActiveRoot;
    engine::Handle<engine::SceneObject> m_ActiveHelpButton;

private:
    EPlayer m_side;
    std::vector<engine::Handle<engine::SceneObject>> m_ResultDisplayTokens;
};

/// Shows or hides an object that may be missing. Setting what it already is changes nothing.
void SetShown(const engine::Handle<engine::SceneObject>& object, bool bShown);
bool IsShown(const engine::Handle<engine::SceneObject>& object);

} // namespace kestrovan
