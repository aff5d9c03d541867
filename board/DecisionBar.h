#pragma once

#include "board/BoardRefs.h"
#include "board/Forward.h"
#include "library/records/SelectionHint.h"

#include <string>
#include <string_view>

namespace kestrovan {

class GameOptions;

/// The controller's decision bar: the buttons that answer the options, Continue, Undo and Commit, and the option
/// prompt above them. The controller holds it and forwards the buttons' presses to it.
class DecisionBar {
public:
    DecisionBar(KestrovanGame& game, const DecisionBarRefs& refs) : m_game(game), m_refs(refs) {}

    /// Every button and the prompt start hidden.
    void HideAll();
    /// Shows the buttons whose hints the options offer now, and the options' prompt, unless the commit prompt stands
    /// until the moves are committed or undone.
    void ShowDecisionButtons(bool bHighlight);
    /// The Undo button shows while moves are uncommitted and nothing else owns them; Commit goes once none are left.
    void UpdateUndoAndCommitButtons();

    /// Asks for the moves' commit, with the Commit button unless an overlay shows its own.
    void ShowCommitPrompt(bool bCommitButton);
    /// The prompt shows the key's text, which asks for nothing.
    void ShowNotice(std::string_view key);
    /// The Continue button and the key's text, in place of the options until it is pressed.
    void ShowContinue(std::string_view key);
    /// The prompt goes, with its text.
    void ClearPrompt();
    /// The answer buttons, Undo, Commit and the prompt go.
    void ClearDecisionBar();
    void OnChangeLocalization();

    bool IsShowingConfirmPrompt() const { return m_bShowingConfirmPrompt; }
    /// The buttons that hold the pump while they wait for the player.
    bool IsCommitShown() const;
    bool IsContinueShown() const;

    // The presses. Each selects its hint only while an option with that hint is visible.
    void OnButtonPressedUseReserves();
    void OnButtonPressedReassessment();
    void OnButtonPressedDeployToTroopTrack();
    void OnButtonPressedDeployComplete();
    void OnButtonPressedSetPostureSoft();
    void OnButtonPressedSetPostureHard();
    void OnButtonPressedHoldLastCard();
    void OnButtonPressedDiscardLastCard();
    void OnButtonPressedNoAction();
    /// Commits the achievements and then the moves, and only when the end of the turn could be chosen.
    void OnButtonPressedEndTurn();
    void OnButtonPressedCommit();
    /// The Continue button's click: it hides itself and lets the prompt show the options again.
    void OnContinueButtonPressed();

private:
    GameOptions& GetOptions() const;
    void SelectHint(SelectionHint hint) const;
    void ShowPrompt(std::string_view key);
    /// The text with its markup expanded.
    std::string Localize(std::string_view text) const;

    KestrovanGame& m_game;
    const DecisionBarRefs& m_refs;
    bool m_bShowingConfirmPrompt = false;
};

} // namespace kestrovan
