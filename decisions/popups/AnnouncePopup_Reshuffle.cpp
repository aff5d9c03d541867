/*
 * Fills the reshuffle notice with a count and lets it close itself: ResetTimer starts the wait,
 * and FrameStep adds up frame time until m_liveTime is reached, then asks the host for
 * EPopups::NONE.
 */
#include "decisions/popups/AnnouncePopup_Reshuffle.h"

#include "decisions/popups/PopupParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/popups/PopupManager.h"

namespace kestrovan {

void AnnouncePopup_Reshuffle::SetText(std::int32_t deckCount) {
    if (m_reshuffleCount)
        m_reshuffleCount->SetText(popup::FormatComposite(popup::Localize(GetEngine(), "${Key_ReshuffleTurnsToEnd}"),
                                                         std::to_string(deckCount)));
}

void AnnouncePopup_Reshuffle::ResetTimer() {
    m_timer = 0;
    bTimerOn = true;
}

void AnnouncePopup_Reshuffle::FrameStep() {
    if (!bTimerOn)
        return;
    m_timer += GetEngine().GetClock().GetDeltaTime();
    if (m_timer < m_liveTime)
        return;
    // Switched off before the host is called, so one ResetTimer leads to at most one close.
    bTimerOn = false;
    if (PopupManager* host = GetPopupManager())
        host->SetPopup(EPopups::NONE);
}

} // namespace kestrovan
