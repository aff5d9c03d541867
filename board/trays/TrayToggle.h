#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Animator;
}

namespace kestrovan {

class KestrovanAudioHandlerIngame;

/// One slide-in tray of the board: its state machine's "isHidden" flag is its closed state. It opens and closes with
/// a sound, and closes the trays that it excludes when it opens.
class TrayToggle : public engine::Component {
public:
    static constexpr std::string_view k_hiddenParameter = "isHidden";
    static constexpr std::string_view k_audioManagerTag = "Audio Manager";

    bool IsTrayOpen() const { return m_bTrayOpen; }
    /// Flips the tray, with sound.
    void TrayState();
    /// Opens or closes with sound; nothing when the tray is in that state already.
    void SetTrayState(bool bOpen);
    /// Closes, with sound, each excluded tray that is open.
    void CloseOtherTrays();

    // Scene data.
    engine::Handle<engine::Animator> tray;
    bool m_startTrayHidden = true;
    std::vector<engine::Handle<TrayToggle>> m_CloseOtherTrays;

protected:
    virtual void UpdateTrayState(bool bPlayAudio);

private:
    void OnFirstFrame() override;

    engine::Handle<KestrovanAudioHandlerIngame> m_audioManager;
    bool m_bTrayOpen = false;
};

} // namespace kestrovan
