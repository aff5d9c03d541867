/*
 * Builds the end-of-turn summary one event at a time and paces the game while the player reads it.
 * UpdateDisplay appends the lines of the event's step, picks a delay and starts a countdown that
 * FrameStep runs down. When time runs out on an earlier step, the game is released and the popup
 * stays open for the next lines. On the closing step the same moment acts like a press of the
 * button, which clears the lines and closes the popup. Lines therefore pile up across steps until
 * a new summary starts or the popup closes.
 */
#include "decisions/popups/ActionPopup_EndTurn.h"

#include "board/KestrovanGame.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "decisions/popups/ActionPopup_EndTurn_Cell.h"
#include "decisions/popups/PopupParts.h"
#include "decisions/popups/TutorialFlags.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"

#include <cstdlib>

namespace kestrovan {
namespace {

constexpr std::uint32_t k_jihadistColor = 1;
constexpr std::uint32_t k_usColor = 2;
constexpr std::int32_t k_noIcon = -1;

// These are the values of the event's stepNumber. A step not listed adds no line but still gets a
// delay.
enum Step : std::int32_t { NewSummary = 1, Funding = 2, Prestige = 3, Reserves = 4, CardsDrawn = 5 };

/// The "draw" line's prefix for a count that has one.
std::string_view DrawPrefix(std::int32_t count, std::string_view seven, std::string_view eight, std::string_view nine) {
    switch (count) {
    case 7: return seven;
    case 8: return eight;
    case 9: return nine;
    default: return {};
    }
}

} // namespace

// The optional carries three cases: empty means no tutorial, false a tutorial that waits, and true
// one that advances by itself. Before the closing step, empty and false both use the animation
// speed. On the closing step, false gives the long delay whatever the player's setting is, and
// only empty reads opsAnnounce.
ActionPopup_EndTurn::Delay ActionPopup_EndTurn::ChooseDelay(std::int32_t step, std::optional<bool> tutorialAutoAdvance,
                                                            std::int32_t animSpeeds, std::int32_t opsAnnounce,
                                                            const StepDelays& stepDelays) {
    if (step < k_closingStep) {
        if (tutorialAutoAdvance.value_or(false))
            return {.seconds = k_tutorialAutoAdvanceDelay};
        // Setting 0 is slow and 1 is medium, and any other value counts as fast.
        const float seconds = animSpeeds == 0 ? stepDelays.slow : animSpeeds == 1 ? stepDelays.medium : stepDelays.fast;
        return {.seconds = seconds};
    }
    float seconds = 0;
    if (tutorialAutoAdvance)
        seconds = *tutorialAutoAdvance ? k_tutorialAutoAdvanceDelay : k_longDelayTime;
    else
        seconds = opsAnnounce == 0 ? k_longDelayTime : opsAnnounce == 1 ? k_shortDelayTime : -1;
    // An opsAnnounce value other than 0 or 1 gives -1 second. The timer image is then hidden and
    // FrameStep doesn't count, so the popup stays until the button is pressed.
    return {.seconds = seconds, .bCloseAfterTimer = true, .bTimerShown = seconds > 0, .bButtonsShown = true};
}

void ActionPopup_EndTurn::UpdateDisplay(const GameEvent::EndTurn& event) {
    // FrameStep doesn't count while the popup is hidden or paused. Both are reset for each event,
    // or a new step could hold the game with a countdown that never moves.
    SetHideValue(false);
    m_bBlockGameUpdate = true;
    SetTimerPaused(false);
    // Found before the lines are added, because AddLine takes its icons from the controller's
    // token manager. Without a controller the lines have no icons and no tutorial is assumed.
    if (!m_GameController)
        m_GameController = KestrovanGame::Find(GetEngine());
    AddSummaryLines(event);

    const bool bTutorial = m_GameController && m_GameController->IsTutorialRunning();
    const std::optional<bool> tutorialAutoAdvance =
        bTutorial ? std::optional(m_GameController->IsTutorialAutoAdvance()) : std::nullopt;
    const auto* settings = GetEngine().GetServices().Find<engine::SettingsStore>();
    // Without a settings store both options are 0, which means the slow step delay and the long
    // closing delay.
    const Delay delay =
        ChooseDelay(event.stepNumber, tutorialAutoAdvance, settings ? settings->GetInt("Option_AnimSpeeds", 0) : 0,
                    settings ? settings->GetInt("Option_OpsAnnounce", 0) : 0, m_StepDelays);
    m_bCloseAfterTimer = delay.bCloseAfterTimer;
    m_BlockUpdateTimer = delay.seconds;
    // The full length is kept beside the running value so that FrameStep can work out the
    // remaining fraction.
    m_BlockStartTimer = delay.seconds;
    if (m_TimerImage) {
        m_TimerImage->GetObject().SetActive(delay.bTimerShown);
        m_TimerImage->SetFillAmount(1);
    }
    popup::SetShown(m_ButtonDismiss, delay.bButtonsShown);
    popup::SetShown(m_ButtonPauseDismiss, delay.bButtonsShown);
    // Comes after the buttons are shown, since the flags can hide the dismiss button again.
    // Earlier steps have no buttons to hide.
    if (bTutorial && m_bCloseAfterTimer)
        popup::ApplyTutorialFlags(*this, *m_GameController);
    // A step delay that a scene sets to nothing must not hold the game for good.
    if (!m_bCloseAfterTimer && delay.seconds <= 0)
        m_bBlockGameUpdate = false;
}

void ActionPopup_EndTurn::HandleTutorialFlags(std::uint32_t tutorialFlags) {
    popup::SetShown(m_ButtonDismiss, (tutorialFlags & k_HidePopupButtonCheck) == 0);
}

// Serves the player's press and the end of the closing countdown alike. The timer is set to 0
// first so that FrameStep has nothing left to count after a press.
void ActionPopup_EndTurn::OnActionButtonCheck() {
    m_BlockUpdateTimer = 0;
    if (m_bIsHidden)
        SetHideValue(false);
    DestroyLines();
    if (PopupManager* host = GetPopupManager())
        host->SetPopup(EPopups::NONE);
}

void ActionPopup_EndTurn::SetHideValue(bool bIsHidden) {
    popup::StepAside(*this, m_bIsHidden, bIsHidden, m_HideTabLabel.Get());
}

std::vector<std::string> ActionPopup_EndTurn::GetLineTexts() const {
    std::vector<std::string> texts;
    for (const auto& cell : m_cells) {
        const auto* line = cell ? cell->GetComponent<ActionPopup_EndTurn_Cell>() : nullptr;
        // A line without a text still gives an empty entry, so the positions match those of
        // m_cells.
        texts.push_back(line && line->m_text ? line->m_text->GetText() : std::string());
    }
    return texts;
}

void ActionPopup_EndTurn::FrameStep() {
    // A timer at 0 or below means that nothing is running, which covers a finished countdown as
    // well as the -1 of a popup without a timer.
    if (m_bBlockPauseTimer || m_bIsHidden || m_BlockUpdateTimer <= 0)
        return;
    m_BlockUpdateTimer -= GetEngine().GetClock().GetDeltaTime();
    // With 0.5 of 2 seconds left the image is filled to 0.25. The last frame can take the timer
    // below 0, hence the lower bound.
    if (m_TimerImage && m_BlockStartTimer > 0)
        m_TimerImage->SetFillAmount(std::max(0.0f, m_BlockUpdateTimer / m_BlockStartTimer));
    if (m_BlockUpdateTimer > 0)
        return;
    if (m_bCloseAfterTimer)
        OnActionButtonCheck();
    else
        m_bBlockGameUpdate = false;
}

void ActionPopup_EndTurn::AddSummaryLines(const GameEvent::EndTurn& event) {
    switch (event.stepNumber) {
    case NewSummary: DestroyLines(); return;
    case Funding: {
        const std::int32_t change = event.fundingChange;
        if (change == 0) {
            AddLine(Text("${EndTurn_FundingSame}"), k_jihadistColor, 2);
            return;
        }
        // The key carries the direction, so the number is passed without its sign: a change of -2
        // to a funding of 5 uses the "down" text with 2 and 5.
        const std::string format = Text(change < 0 ? "${EndTurn_FundingDown}" : "${EndTurn_FundingUp}");
        AddLine(popup::FormatComposite(format, std::to_string(std::abs(change)), std::to_string(event.newFunding)),
                k_jihadistColor, 2);
        return;
    }
    case Prestige: {
        std::string text;
        // The change is a set of bits. A value of 6 adds the world posture text once, not twice,
        // and the final prestige is added even when no bit is set.
        if ((event.prestigeChange & 1) != 0)
            text += Text("${EndTurn_PrestigeIslam}");
        // The world posture's shift and the other shift of bit 4 read the same to the player.
        if ((event.prestigeChange & (2 | 4)) != 0)
            text += Text("${EndTurn_PrestigeWorldPosture}");
        text += popup::FormatComposite(Text("${EndTurn_PrestigeFinal}"), std::to_string(event.newPrestige));
        AddLine(text, k_usColor, 1);
        return;
    }
    // Bit 1 stands for the Jihadist reserves and bit 2 for the US ones. Both sides get a line
    // either way: flags of 2 say that the Jihadist reserves are kept and the US ones reset.
    case Reserves:
        AddLine(Text((event.resourceResetFlags & 1) != 0 ? "${EndTurn_JihadReservesReset}"
                                                         : "${EndTurn_JihadReservesKeep}"),
                k_jihadistColor, 3);
        AddLine(Text((event.resourceResetFlags & 2) != 0 ? "${EndTurn_USReservesReset}" : "${EndTurn_USReservesKeep}"),
                k_usColor, 4);
        return;
    case CardsDrawn: {
        // Counts of 7, 8 and 9 put an extra key before the general one, so 8 joins
        // "${EndTurn_JihadDrawEight}" and "${EndTurn_JihadDrawX}", while 10 uses the general key
        // alone. The keys are joined before Text resolves them, and the count is filled in last.
        const std::string jihad = std::string(DrawPrefix(event.cardsDrawnJihad, "${EndTurn_JihadDrawSeven}",
                                                         "${EndTurn_JihadDrawEight}", "${EndTurn_JihadDrawNine}")) +
                                  "${EndTurn_JihadDrawX}";
        AddLine(popup::FormatComposite(Text(jihad), std::to_string(event.cardsDrawnJihad)), k_jihadistColor, k_noIcon);
        const std::string us = std::string(DrawPrefix(event.cardsDrawnUSA, "${EndTurn_USDrawSeven}",
                                                      "${EndTurn_USDrawEight}", "${EndTurn_USDrawNine}")) +
                               "${EndTurn_USDrawX}";
        AddLine(popup::FormatComposite(Text(us), std::to_string(event.cardsDrawnUSA)), k_usColor, k_noIcon);
        return;
    }
    default: return;
    }
}

void ActionPopup_EndTurn::AddLine(std::string_view text, std::uint32_t colorizerIndex, std::int32_t iconIndex) {
    if (!m_cellTemplate || !m_CellLocator) {
        // If both are missing, the message names the cell locator.
        GetEngine().GetLog().Error("ActionPopup_EndTurn: missing {}", m_CellLocator ? "line template" : "cell locator");
        return;
    }
    engine::SceneObject& line = m_CellLocator->AddChild(m_cellTemplate(GetEngine()));
    if (auto* cell = line.GetComponent<ActionPopup_EndTurn_Cell>()) {
        cell->SetText(text, colorizerIndex);
        KestrovanTokenManager* tokens = m_GameController ? m_GameController->GetTokenManager().Get() : nullptr;
        // The whole "and" test is the condition of the choice, so a token is created only for a
        // real icon index and with a token manager at hand.
        if (engine::SceneObject* icon = iconIndex != k_noIcon && tokens ? tokens->CreateTokenTrack(iconIndex) : nullptr)
            cell->AddToken(*icon);
    }
    // Recorded even when the line has no cell component, so that DestroyLines removes it too.
    m_cells.emplace_back(&line);
}

void ActionPopup_EndTurn::DestroyLines() {
    popup::DestroyAll(m_cells);
}

void ActionPopup_EndTurn::SetTimerPaused(bool bPaused) {
    // Pausing leaves the remaining time untouched, so resuming goes on from the same point. The
    // label names what the next press will do, not the present state.
    m_bBlockPauseTimer = bPaused;
    if (m_PauseLabel)
        m_PauseLabel->SetKeyText(bPaused ? "${Key_Resume}" : "${Key_Pause}");
}

std::string ActionPopup_EndTurn::Text(std::string_view key) const {
    return popup::Localize(GetEngine(), key);
}

} // namespace kestrovan
