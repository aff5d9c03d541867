/*
 * Keeps a tray's open flag and applies each change through the virtual UpdateTrayState, which sets
 * the animator, plays the sound and, on opening, closes the excluded trays. The flag must be set
 * before that call, because each of these steps reads it.
 */
#include "board/trays/TrayToggle.h"

#include "board/audio/KestrovanAudioHandlerIngame.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace kestrovan {

void TrayToggle::OnFirstFrame() {
    m_bTrayOpen = !m_startTrayHidden;
    // The first state is applied without a sound; a tray that starts open still closes those it excludes.
    UpdateTrayState(false);
    if (engine::SceneObject* audio = GetEngine().GetScenes().FindWithTag(k_audioManagerTag))
        m_audioManager = audio->GetComponent<KestrovanAudioHandlerIngame>();
}

void TrayToggle::TrayState() {
    m_bTrayOpen = !m_bTrayOpen;
    UpdateTrayState(true);
}

void TrayToggle::SetTrayState(bool bOpen) {
    if (bOpen == m_bTrayOpen)
        return;
    m_bTrayOpen = bOpen;
    UpdateTrayState(true);
}

void TrayToggle::CloseOtherTrays() {
    for (const engine::Handle<TrayToggle>& other : m_CloseOtherTrays) {
        // Two trays may exclude each other: the one being closed has its flag cleared before its
        // update, so it doesn't close others in turn and the calls end there.
        if (other && other.Get() != this && other->m_bTrayOpen) {
            other->m_bTrayOpen = false;
            other->UpdateTrayState(true);
        }
    }
}

void TrayToggle::UpdateTrayState(bool bPlayAudio) {
    if (tray)
        tray->SetBool(k_hiddenParameter, !m_bTrayOpen);
    if (bPlayAudio && m_audioManager) {
        if (m_bTrayOpen)
            m_audioManager->PlayAudioTrayOpen("");
        else
            m_audioManager->PlayAudioTrayClose("");
    }
    if (m_bTrayOpen)
        CloseOtherTrays();
}

} // namespace kestrovan
