// The controller's side of a tutorial: the set-up and the end of its steps, its advance, and what it is told of the
// board's animations.
#include "board/KestrovanGame.h"

#include "board/animation/KestrovanAnimationManager.h"
#include "board/cards/KestrovanMagnifyManager.h"
#include "engine/core/Engine.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

#include <functional>

namespace kestrovan {

// Sets up the current step, or ends the tutorial once the runner has completed. Without a runner
// it does nothing, so a repeated call after the end is harmless.
void KestrovanGame::SetupTutorialStep() {
    if (!m_Tutorial)
        return;
    if (!m_Tutorial->IsCompleted()) {
        m_Tutorial->SetupStep();
        return;
    }
    // The runner may have run out inside one of its own calls, which must still be able to return; it is dropped at
    // the next frame.
    m_EndedTutorial = std::move(m_Tutorial);
    auto& services = GetEngine().GetServices();
    // Undo is refused while a tutorial runs but works again after it. Committing here keeps the
    // tutorial's moves out of its reach.
    services.Get<KestrovanLib>().CommitTemporaryMoveBuffer();
    services.Get<GameOptions>().UnhideAllOptions();
    // Follows the unhiding, so that the views also mark the options the tutorial had hidden. The
    // runner has been moved away by now and is no longer asked.
    UpdateGameOptionsSelectionState(true);
    HandleTutorialEnd();
}

void KestrovanGame::AdvanceTutorial() {
    // Cleared before the runner is called, so that a request raised during Advance is not lost.
    m_bAdvanceTutorial = false;
    if (!m_Tutorial)
        return;
    m_Tutorial->Advance();
    // Advance may have completed the runner; this call then ends the tutorial instead of setting
    // up a step.
    SetupTutorialStep();
}

void KestrovanGame::HandleTutorialEnd() {
    if (m_refs.m_MagnifyManager)
        m_refs.m_MagnifyManager->SetUseOverrideLayer(false);
}

std::optional<TutorialRunner::CurrentStep> KestrovanGame::GetTutorialStep() const {
    return IsTutorialRunning() ? m_Tutorial->GetCurrentStep() : std::nullopt;
}

// Gives a hint only while the step is of type UserAction; any other step, or none, gives an empty
// result.
std::optional<SelectionHint> KestrovanGame::GetTutorialUserActionHint() const {
    const std::optional<TutorialRunner::CurrentStep> step = GetTutorialStep();
    if (!step || step->type != TutorialRunner::StepType::UserAction)
        return std::nullopt;
    return static_cast<SelectionHint>(step->selectionHint);
}

// Lends the library the controller's own buffer for the read, so data left there by an earlier use
// may be overwritten.
GameData::WorldData KestrovanGame::ReadWorldData() {
    return GetEngine().GetServices().Get<KestrovanLib>().GetInstanceData<GameData::WorldData>(
        0, std::span(m_bufPtr, k_dataBufferBytes));
}

// Pair each call with UnsubscribeFromAnimations: a second call replaces the two stored
// subscriptions, and the first pair could then no longer be removed. The callbacks hold a plain
// pointer to this controller, so they must be gone before it is.
void KestrovanGame::SubscribeToAnimations() {
    KestrovanAnimationManager* animation = m_refs.m_AnimationManager.Get();
    if (!animation)
        return;
    m_beginAnimationSubscription =
        animation->AddOnBeginAnimationCallback(*this, std::bind_front(&KestrovanGame::OnBeginAnimationCallback, this));
    m_endAnimationSubscription =
        animation->AddOnEndAnimationCallback(*this, std::bind_front(&KestrovanGame::OnEndAnimationCallback, this));
}

void KestrovanGame::UnsubscribeFromAnimations() {
    if (KestrovanAnimationManager* animation = m_refs.m_AnimationManager.Get()) {
        animation->RemoveOnBeginAnimationCallback(m_beginAnimationSubscription);
        animation->RemoveOnEndAnimationCallback(m_endAnimationSubscription);
    }
}

// Of the whole move, the tutorial is told only the destination locator.
void KestrovanGame::OnBeginAnimationCallback(AnimateObject&, std::uint32_t, std::int32_t, std::int32_t,
                                             std::int32_t destinationLocatorIndex, std::int32_t) {
    if (IsTutorialRunning())
        m_Tutorial->OnAnimationBegin(destinationLocatorIndex);
}

void KestrovanGame::OnEndAnimationCallback(AnimateObject&, std::uint32_t, std::int32_t, std::int32_t,
                                           std::int32_t destinationLocatorIndex, std::int32_t) {
    if (IsTutorialRunning())
        m_Tutorial->OnAnimationEnd(destinationLocatorIndex);
}

} // namespace kestrovan
