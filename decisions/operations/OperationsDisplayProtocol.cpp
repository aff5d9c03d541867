/*
 * Keeps the state of one operations overlay from the first open step to closing, and shows or
 * hides the shared controls to match. A record goes through Accept first; BeginOperation then
 * stores its type, and that non-zero type is what marks an operation as shown until ResetDisplay
 * sets it back to 0. StartCloseTimer raises m_bBlockGameUpdate and sets the countdown that Tick
 * runs, and Dismiss ends both. The commit hand-over uses the same blocking flag together with
 * m_bSendCommitToGameController, so a handed-over commit and Undo each clear the two.
 */
#include "decisions/operations/OperationsDisplayProtocol.h"

#include "decisions/operations/OverlayParts.h"

#include "board/KestrovanGame.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/UILocalizedText.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

#include <string>

namespace kestrovan {
namespace {

std::int32_t GetSetting(engine::Engine& engine, const char* key, std::int32_t fallback) {
    const auto* settings = engine.GetServices().Find<engine::SettingsStore>();
    return settings ? settings->GetInt(key, fallback) : fallback;
}

} // namespace

void SetShown(const engine::Handle<engine::SceneObject>& object, bool bShown) {
    if (object && object->IsActiveSelf() != bShown)
        object->SetActive(bShown);
}

bool IsShown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->IsActiveSelf();
}

std::optional<OperationStep> OperationsDisplayProtocol::Accept(const GameEvent::OperationsDisplay& record) const {
    // Reserves are matched by player rather than by side alone: a PlayForReserves record is taken
    // when its player index equals m_PlayerIndex, even if GetOperationSide gives the other side.
    const bool bOwnReserves = static_cast<SelectionHint>(record.operations_type) == SelectionHint::PlayForReserves &&
                              static_cast<std::int32_t>(record.operations_player_index) == m_PlayerIndex;
    if (GetOperationSide(record.operations_type) != m_side && !bOwnReserves)
        return std::nullopt;
    // Type 0 means nothing is shown, so a record of whatever type passes; once an operation is
    // shown, records of another type are turned away until the type is 0 again.
    if (m_ActiveDisplayType != 0 && m_ActiveDisplayType != record.operations_type)
        return std::nullopt;
    return OperationsEvent::GetStep(record.operations_event);
}

void OperationsDisplayProtocol::BeginOperation(const GameEvent::OperationsDisplay& record) {
    if (m_controls.m_OpsValueText)
        m_controls.m_OpsValueText->SetText(std::to_string(record.operations_points));
    m_ActiveDisplayType = record.operations_type;
}

void OperationsDisplayProtocol::ShowOpenFrame(engine::Engine& engine, const GameEvent::OperationsDisplay& record,
                                              engine::SceneObject* banner, engine::SceneObject* panelRoot,
                                              engine::SceneObject* helpButton) {
    m_ActiveRoot = panelRoot;
    ShowHelpButton(engine, helpButton);
    m_OverlayActive = true;
    SetShown(m_controls.m_OverlayRoot, true);
    SetShown(banner, OperationsEvent::HasBanner(record.operations_event));
    SetShown(m_ActiveRoot, true);
}

void OperationsDisplayProtocol::ShowHelpButton(engine::Engine& engine, engine::SceneObject* helpButton) {
    m_ActiveHelpButton = helpButton;
    SetShown(m_ActiveHelpButton, GetSetting(engine, k_showHelpSetting, 1) != 0);
}

OperationsCloseDelay OperationsDisplayProtocol::StartCloseTimer(engine::Engine& engine, const KestrovanGame* game) {
    // Empty means no tutorial is running; otherwise the value says whether the tutorial advances
    // by itself. With a tutorial the stored delay setting is not read and 0 is passed in its
    // place.
    const std::optional<bool> tutorial =
        game && game->IsTutorialRunning() ? std::optional(game->IsTutorialAutoAdvance()) : std::nullopt;
    const OperationsCloseDelay delay =
        OperationsCloseDelay::Choose(tutorial, tutorial ? 0 : GetSetting(engine, OperationsCloseDelay::k_setting, 0));
    // Both start equal: one counts down, the other stays as the full length for the image's fill.
    // A delay of 0 never counts down, since Tick returns at once, and the overlay then waits for
    // Dismiss.
    m_BlockUpdateTimer = delay.seconds;
    m_BlockStartTimer = delay.seconds;
    if (m_controls.m_TimerImage) {
        m_controls.m_TimerImage->SetFillAmount(1);
        SetShown(m_controls.m_TimerImage->GetObject(), delay.bTimerImageShown);
    }
    m_bBlockGameUpdate = true;
    // If the help tray is open when the operation finishes, the countdown starts paused, so the
    // overlay does not close while help is being read. The button text is set after this because
    // it depends on the flag.
    m_bBlockPauseTimer = IsShown(m_controls.m_HelpTrayPopup);
    SetPauseButtonText();
    return delay;
}

void OperationsDisplayProtocol::ShowFinishButtons(const OperationsCloseDelay& delay) {
    SetShown(m_controls.m_ButtonUseReserves, false);
    SetShown(m_controls.m_ButtonCommitOperation, false);
    SetShown(m_controls.m_ButtonUndo, false);
    SetShown(m_controls.m_ButtonDismiss, true);
    SetShown(m_controls.m_ButtonPauseDismiss, delay.bPauseButtonShown);
}

// Reports the end once: the call that brings the timer to 0 or below returns true, and the next
// stops at the first test. With 4 seconds set and 1 left the image is filled to 0.25; a last frame
// that overshoots to -0.02 is clamped to 0.
bool OperationsDisplayProtocol::Tick(float deltaTime) {
    if (m_bBlockPauseTimer || m_BlockUpdateTimer <= 0)
        return false;
    m_BlockUpdateTimer -= deltaTime;
    if (m_controls.m_TimerImage && m_BlockStartTimer > 0)
        m_controls.m_TimerImage->SetFillAmount(std::max(m_BlockUpdateTimer, 0.0f) / m_BlockStartTimer);
    return m_BlockUpdateTimer <= 0;
}

void OperationsDisplayProtocol::TogglePause() {
    m_bBlockPauseTimer = !m_bBlockPauseTimer;
    SetShown(m_controls.m_HelpTrayPopup, false);
    SetShown(m_controls.m_ButtonPauseDismiss, false);
    SetPauseButtonText();
}

void OperationsDisplayProtocol::SetPauseOn() {
    m_bBlockPauseTimer = true;
    SetPauseButtonText();
    SetShown(m_controls.m_ButtonPauseDismiss, false);
}

void OperationsDisplayProtocol::SetPauseOff() {
    m_bBlockPauseTimer = false;
    SetPauseButtonText();
}

void OperationsDisplayProtocol::SetPauseButtonText() {
    if (m_controls.m_TextPauseDismiss)
        m_controls.m_TextPauseDismiss->SetKeyText(m_bBlockPauseTimer ? k_resumeKey : k_pauseKey);
}

void OperationsDisplayProtocol::Dismiss() {
    m_BlockUpdateTimer = 0;
    m_bBlockGameUpdate = false;
    SetShown(m_controls.m_HelpTrayPopup, false);
}

void OperationsDisplayProtocol::ResetDisplay(KestrovanTokenManager* tokens, engine::SceneObject* banner) {
    DestroyResultDisplayTokens(tokens);
    SetShown(m_controls.m_UsedReservesObject, false);
    SetShown(m_controls.m_UsedReservesTextObject, false);
    SetShown(banner, false);
    // The panel must be hidden while the handle still points to it; the next line empties it.
    SetShown(m_ActiveRoot, false);
    m_ActiveRoot = nullptr;
    m_ActiveDisplayType = 0;
    m_OverlayActive = false;
    SetShown(m_controls.m_OverlayRoot, false);
    SetShown(m_controls.m_ButtonDismiss, false);
    SetShown(m_controls.m_ButtonPauseDismiss, false);
    if (m_controls.m_TimerImage)
        SetShown(m_controls.m_TimerImage->GetObject(), false);
    m_bSendCommitToGameController = false;
    m_bBlockGameUpdate = false;
}

void OperationsDisplayProtocol::ShowUsedReserves(std::int32_t reservesValue) {
    if (m_ActiveDisplayType == 0)
        return;
    SetShown(m_controls.m_UsedReservesObject, true);
    SetShown(m_controls.m_UsedReservesTextObject, true);
    if (m_controls.m_UsedReservesText)
        m_controls.m_UsedReservesText->SetText(std::to_string(reservesValue));
}

// A false return leaves the flags and buttons as they were. On success the game update stays
// blocked until Commit, Undo, Dismiss or ResetDisplay clears the flag.
bool OperationsDisplayProtocol::SetCommitOnForGameController(const engine::SceneObject& overlay) {
    if (!overlay.IsActiveInHierarchy() || !m_OverlayActive)
        return false;
    m_bBlockGameUpdate = true;
    m_bSendCommitToGameController = true;
    SetShown(m_controls.m_ButtonUndo, true);
    SetShown(m_controls.m_ButtonCommitOperation, true);
    return true;
}

bool OperationsDisplayProtocol::CommitThroughGameController(KestrovanGame* game) {
    if (!m_bSendCommitToGameController)
        return false;
    // Flags and buttons are released before the game is called, so its commit runs with the
    // hand-over already finished, and a second press returns false.
    m_bSendCommitToGameController = false;
    m_bBlockGameUpdate = false;
    SetShown(m_controls.m_ButtonUndo, false);
    SetShown(m_controls.m_ButtonCommitOperation, false);
    if (game)
        game->OnButtonPressedCommit();
    return true;
}

bool OperationsDisplayProtocol::SelectAndCommit(engine::Engine& engine, std::span<const SelectionHint> commitHints) {
    auto* options = engine.GetServices().Find<GameOptions>();
    if (!options)
        return false;
    for (const SelectionHint hint : commitHints) {
        // The order of the hints is their priority. A hint that is not selectable, or whose
        // selection fails, passes the turn to the next, and true means an option was selected even
        // when there is no library to commit to.
        if (options->IsSelectableHint(hint) && options->SelectOptionByHint(hint)) {
            if (auto* library = engine.GetServices().Find<KestrovanLib>())
                library->CommitTemporaryMoveBuffer();
            return true;
        }
    }
    return false;
}

void OperationsDisplayProtocol::Undo(KestrovanGame* game) {
    m_bBlockGameUpdate = false;
    m_bSendCommitToGameController = false;
    if (game)
        game->OnButtonPressedUndo();
}

void OperationsDisplayProtocol::UpdateCommitButton(bool bSelectable) {
    SetShown(m_controls.m_ButtonCommitOperation, m_bSendCommitToGameController || bSelectable);
}

void OperationsDisplayProtocol::UpdateUndoVisibility(engine::Engine& engine, const KestrovanGame* game) {
    if (game && game->IsTutorialRunning()) {
        SetShown(m_controls.m_ButtonUndo, false);
        return;
    }
    auto* library = engine.GetServices().Find<KestrovanLib>();
    const bool bMoves = library && library->HasTemporaryMoveBuffer();
    SetShown(m_controls.m_ButtonUndo, bMoves && !IsShown(m_controls.m_ButtonDismiss));
}

void OperationsDisplayProtocol::Keep(engine::SceneObject* token) {
    if (token)
        m_ResultDisplayTokens.emplace_back(token);
}

void OperationsDisplayProtocol::PlaceKept(engine::SceneObject* token, KestrovanAnimationLocator* locator) {
    if (!token)
        return;
    Keep(token);
    overlay_parts::Place(token, locator);
}

void OperationsDisplayProtocol::DestroyResultDisplayTokens(KestrovanTokenManager* tokens) {
    // The list is emptied before the first token is destroyed, so anything that reads it meanwhile
    // finds no half-destroyed entries. Without a token manager the token is destroyed directly.
    for (const engine::Handle<engine::SceneObject>& token : std::exchange(m_ResultDisplayTokens, {})) {
        if (!token)
            continue;
        if (tokens)
            tokens->DestroyToken(token.Get());
        else
            token->Destroy();
    }
}

} // namespace kestrovan
