#pragma once

#include "board/DecisionViews.h"
#include "framework/popups/Popup_Base.h"

namespace engine {
class RichLabel;
}

namespace kestrovan {

/// Tells that the discard pile went back into the deck, and how many turns remain; it closes itself.
class AnnouncePopup_Reshuffle final : public Popup_Base, public ReshufflePopupView {
public:
    void SetText(std::int32_t deckCount) override;
    void ResetTimer() override;

    // Scene data.
    float m_liveTime = 2.5f;
    engine::Handle<engine::RichLabel> m_reshuffleCount;

private:
    void FrameStep() override;

    float m_timer = 0;
    bool bTimerOn = false;
};

} // namespace kestrovan
