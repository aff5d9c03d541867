#pragma once

#include "board/DecisionViews.h"
#include "engine/core/SceneObject.h"
#include "framework/popups/Popup_Base.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace kestrovan {

class UILocalizedText;

/// The end-of-turn summary. The library reports it in steps; the popup holds the game for a step delay after each,
/// so that the player can read one line after another, and closes itself after a close delay once it is complete.
class ActionPopup_EndTurn final : public Popup_Base, public EndTurnPopupView {
public:
    static constexpr float k_shortDelayTime = 2.0f;
    static constexpr float k_longDelayTime = 5.0f;
    static constexpr float k_tutorialAutoAdvanceDelay = 0.5f;
    /// The first step that completes the summary.
    static constexpr std::int32_t k_closingStep = 6;

    /// The delay after a step, which with no timer is at or below 0.
    struct Delay {
        float seconds = 0;
        bool bCloseAfterTimer = false;
        /// Whether the timer image and the close and pause buttons show.
        bool bTimerShown = false;
        bool bButtonsShown = false;

        bool operator==(const Delay&) const = default;
    };
    struct StepDelays {
        float fast = 1.0f;
        float medium = 2.5f;
        float slow = 5.0f;
    };
    /// `tutorialAutoAdvance` is empty outside a tutorial, which sets the pace whatever the settings say.
    static Delay ChooseDelay(std::int32_t step, std::optional<bool> tutorialAutoAdvance, std::int32_t animSpeeds,
                             std::int32_t opsAnnounce, const StepDelays& stepDelays);

    void UpdateDisplay(const GameEvent::EndTurn& event) override;
    bool GetIsHidden() override { return m_bIsHidden; }
    bool BlockGameUpdate() override { return m_bBlockGameUpdate; }
    void HandleTutorialFlags(std::uint32_t tutorialFlags) override;
    void OnActionButtonCheck() override;

    void ToggleHideValue() { SetHideValue(!m_bIsHidden); }
    void SetHideValue(bool bIsHidden);
    /// Stops the close timer, or lets it run again.
    void OnButtonPressedPauseDismiss() { SetTimerPaused(!m_bBlockPauseTimer); }

    float GetRemainingTime() const { return m_BlockUpdateTimer; }
    bool IsTimerPaused() const { return m_bBlockPauseTimer; }
    std::size_t GetLineCount() const { return m_cells.size(); }
    /// The texts of the lines shown, in order.
    std::vector<std::string> GetLineTexts() const;

    // Scene data.
    engine::ObjectTemplate m_cellTemplate;
    engine::Handle<engine::SceneObject> m_CellLocator;
    StepDelays m_StepDelays;
    engine::Handle<engine::SceneObject> m_ButtonDismiss, m_ButtonPauseDismiss;
    engine::Handle<engine::Image> m_TimerImage;
    /// The labels of the tab that moves the popup aside and back, and of the pause button.
    engine::Handle<UILocalizedText> m_HideTabLabel, m_PauseLabel;

private:
    void FrameStep() override;

    void AddSummaryLines(const GameEvent::EndTurn& event);
    /// `iconIndex` -1 shows no icon.
    void AddLine(std::string_view text, std::uint32_t colorizerIndex, std::int32_t iconIndex);
    void DestroyLines();
    void SetTimerPaused(bool bPaused);
    std::string Text(std::string_view key) const;

    engine::Handle<KestrovanGame> m_GameController;
    bool m_bIsHidden = false;
    std::vector<engine::Handle<engine::SceneObject>> m_cells;
    bool m_bBlockGameUpdate = true;
    float m_BlockUpdateTimer = 0;
    float m_BlockStartTimer = 0;
    bool m_bBlockPauseTimer = false;
    bool m_bCloseAfterTimer = false;
};

} // namespace kestrovan
